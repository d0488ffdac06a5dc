// The player's settings: board size, search choices, item colours and fills, the must-win rule.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tandoro {

// A colour value 0x00BBGGRR (R + 256 × G + 65536 × B). Signed, as a hand-edited store may hold
// any 32-bit pattern (-1 is every bit set).
using TColor = std::int32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clMaroon = 0x00000080;
constexpr TColor clGreen = 0x00008000;
constexpr TColor clOlive = 0x00008080;
constexpr TColor clNavy = 0x00800000;
constexpr TColor clPurple = 0x00800080;
constexpr TColor clTeal = 0x00808000;
constexpr TColor clGray = 0x00808080;
constexpr TColor clSilver = 0x00C0C0C0;
constexpr TColor clRed = 0x000000FF;
constexpr TColor clLime = 0x0000FF00;
constexpr TColor clYellow = 0x0000FFFF;
constexpr TColor clBlue = 0x00FF0000;
constexpr TColor clFuchsia = 0x00FF00FF;
constexpr TColor clAqua = 0x00FFFF00;
constexpr TColor clWhite = 0x00FFFFFF;

constexpr TColor RGB(int r, int g, int b)
{
    return r + 256 * g + 65536 * b;
}

// Brush-style ordinals. Only solid and hatched are produced; the store may hand over any
// 0..255, among them the clear fill, which paints nothing.
constexpr std::uint8_t bsSolid = 0;
constexpr std::uint8_t bsClear = 1;
constexpr std::uint8_t bsBDiagonal = 5;

// Number of items; an item is an index 0..ItemCount-1.
constexpr int ItemCount = 25;

// The colour each item takes when the store holds none.
extern const std::array<TColor, ItemCount> DefaultColors;

struct Settings {
    // Board columns and rows, each minus one: 1..4 from the setup dialog, anything from a
    // hand-edited store until NewGame brings it into range.
    std::int32_t Cols = 3;
    std::int32_t Rows = 3;
    bool ShowColors = false;
    bool ShowNumbers = false;
    bool ShowLetters = false;
    bool ShowPictures = false;
    bool MustWin = false;
    // The game's sound effects, and its voice saying what to find. Off until the store is read,
    // so nothing is heard before; on by default.
    bool Sounds = false;
    bool Voice = false;
    // The game window opens full screen, its design scaled to fill the screen (F11 toggles).
    bool FullScreen = false;
    // Read at start only: the child lock for the run, and the language the game speaks (a
    // translation's name, "de", "pt_BR"; empty for the desktop's).
    bool ChildLock = false;
    std::string Language;
    std::array<TColor, ItemCount> Colors{};
    std::array<std::uint8_t, ItemCount> Styles{};
    // Playing by switch and by looking, and playtime's limit, as stored: each brought into its
    // range where it is used (SwitchScan.h, Dwell.h, PlayLimit.h). Scanning is a ScanMode
    // (0 off, 1 one switch, 2 two switches); the times are in milliseconds; a limit of 0 is none.
    std::int32_t Scanning = 0;
    std::int32_t ScanTime = 1500;
    bool Dwell = false;
    std::int32_t DwellTime = 1500;
    std::int32_t GameLimit = 0;  // games
    std::int32_t TimeLimit = 0;  // minutes
    // The picture set the squares show, a folder's name among the picture sets ("family");
    // empty for the game's own 25 pictures.
    std::string PictureSet;

    // The values the store loader falls back on when it holds nothing, the table's defaults:
    // what a first run shows (a 3 × 3 board, pictures only, the default colours, all solid). A
    // default-constructed record holds the program's start values instead, which no game is
    // ever played with.
    static Settings Defaults();

    // (Cols + 1) × (Rows + 1): the board's square count.
    std::int32_t SquareCount() const { return (Cols + 1) * (Rows + 1); }
};

}  // namespace tandoro
