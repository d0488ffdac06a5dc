// What the setup dialog shows of the picture set chosen: its first pictures as the pictures
// choice's sample, and what a set too small for the board does to it.
#pragma once

#include <QImage>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace tandoro {

struct SetSamples {
    // Null images where the set has none, or for the game's own pictures.
    std::array<QImage, 3> Images;
    std::array<QString, 3> Words;
    // The pictures the set holds; 0 for the game's own.
    std::size_t Count = 0;
};

// The set's first three pictures and words, in the player's language; none for an empty name
// or a set that is not there.
SetSamples ReadSetSamples(const std::string& name);

// What the board becomes on the set: empty when the set fills the board asked for (cols and
// rows each less one), else the sentence that says the board it plays instead.
QString BoardFitNote(const std::string& name, std::int32_t cols, std::int32_t rows);

}  // namespace tandoro
