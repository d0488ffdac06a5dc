// The icons the board draws: the logo on face-down squares and the pictures of the 25 items.
#pragma once

#include "rules/Settings.h"
#include "toolkit/Icon.h"

#include <array>

namespace tandoro {

struct BoardPictures {
    TIcon LogoIcon;
    // Index = item: Pictures[i] is the resource PICICON(i + 1).
    std::array<TIcon, ItemCount> Pictures;
};

// LOGOICON and PICICON1 .. PICICON25, each read when it is first drawn or looked at. A missing
// picture is an empty icon.
BoardPictures LoadBoardPictures();

}  // namespace tandoro
