// Plain names for colours and fills, as a child would say them: in English, as marked for
// translation; Words("ColorNames", name) says one in the player's language.
#pragma once

#include "rules/Settings.h"

#include <cstdint>
#include <string_view>

namespace tandoro {

// Each of the 25 default item colours has a name of its own ("white", "mint green", ...); any
// other colour takes the name of the nearest named one. The top byte is ignored, as it is
// when the colour is painted.
std::string_view ColorName(TColor color);

// The form a colour's name takes where it is said: alone or after a noun ("red", "the colour
// red"), as the ground a thing is on ("on red": Polish "na czerwonym tle"), or as the colour of
// stripes ("with red stripes": Polish "w czerwone paski"). Each is its own translation context
// with the same English names, so a language that inflects its colours gives each form.
enum class ColorForm { Bare, OnGround, OfStripes };

// The translation context of a form, for Words(ColorFormContext(form), ColorName(color)).
const char* ColorFormContext(ColorForm form);

// How a brush style fills: "solid" (0), "clear" (1, which paints nothing), "hatched" (every
// other style, all of them patterns of lines).
std::string_view FillName(std::uint8_t style);

}  // namespace tandoro
