// A picture set read for the board: its pictures decoded within bounds, its words and
// recordings in the player's language, and a notice for every file it could not use.
#pragma once

#include "rules/PictureSet.h"

#include <QImage>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

namespace tandoro {

struct LoadedSet {
    // The set's name, as the settings give it.
    std::string Name;
    // Index = item: the set's first pictures that could be read, at most MaxShownSide on a side.
    std::vector<QImage> Images;
    // Words and recordings, index = item, for the same pictures.
    SetInLanguage Shown;
    // Each file that is not used, and the set itself when it cannot be.
    std::vector<SetNotice> Notices;
    // The set is missing or has too few pictures for a board; the game's own pictures show.
    bool Unusable = false;
};

// The largest side a picture is kept at, in pixels: enough for the board's largest square in
// full screen on a large screen, and the size the Family pictures dialog copies a photo at.
constexpr int MaxShownSide = 512;

// The lower-case extensions of the picture formats this Qt reads, without the compressed SVG,
// whose text cannot be looked at before it is decoded.
std::vector<std::string> PictureExtensions();

// Reads the picture set of that name, for at most count items, in the language ("de", "pt_BR";
// empty for English). May run on any thread; reads every file at most once and writes none.
// A picture larger than the bounds in pixels is refused before it is decoded.
LoadedSet LoadSetPictures(const std::string& name, const std::string& language, std::size_t count);

// A picture decoded within the bounds and scaled to fit maxSide; null, with the reason, when
// it cannot be.
QImage ReadBoundedPicture(const QString& file, int maxSide, SetNotice::Why* why = nullptr);

}  // namespace tandoro
