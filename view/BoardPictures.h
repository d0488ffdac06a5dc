// The icons the board draws: the logo on face-down squares and the pictures of the 25 items.
#pragma once

#include "rules/Settings.h"
#include "toolkit/Icon.h"

#include <QImage>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace tandoro {

struct LoadedSet;

struct BoardPictures {
    TIcon LogoIcon;
    // Index = item: Pictures[i] is the resource PICICON(i + 1).
    std::array<TIcon, ItemCount> Pictures;
    // The picture set in play, once it has been read: its pictures stand for the items it has.
    std::shared_ptr<const LoadedSet> Set;

    // The set's picture of the item, or null where the game's own shows.
    const QImage* SetPicture(std::int32_t item) const;
    // The set's word for the item's picture, or null where the game's own subject is said.
    const std::string* SetWord(std::int32_t item) const;
    // The set's words, index = item, or null while the game's own pictures show.
    const std::vector<std::string>* SetWords() const;
};

// LOGOICON and PICICON1 .. PICICON25, each read when it is first drawn or looked at. A missing
// picture is an empty icon.
BoardPictures LoadBoardPictures();

}  // namespace tandoro
