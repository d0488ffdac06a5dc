// A family's or a school's own pictures: a folder of pictures, each with its word per language
// and the recorded sentence that asks for it, read without decoding a single picture.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandoro {

// One picture of a set, NAME.png with what lies beside it.
struct SetPicture {
    std::filesystem::path File;
    // NAME.txt's first line, or NAME itself when there is no word file.
    std::string Word;
    // The lines "de=Oma", "pt_BR=Vovó" of the word file, by language.
    std::map<std::string, std::string, std::less<>> WordsByLanguage;
    // NAME.wav or NAME.ogg; empty when there is none.
    std::filesystem::path Recording;
    // NAME_de.ogg and the like, by language.
    std::map<std::string, std::filesystem::path, std::less<>> RecordingsByLanguage;
};

// The game's own sentences a set may hold in a family's voice, each a recording named so in the
// set's folder ("all-found.ogg", "new-best_de.wav").
enum class SetPhrase { AllFound, NewBest, PlayAgain };
constexpr std::size_t SetPhraseCount = 3;

// A file the set holds that the game does not use, and why: each one is named to the player.
struct SetNotice {
    std::filesystem::path File;
    // The last two are of the whole set, File its name.
    enum class Why {
        Unreadable,
        TooLarge,
        ReachesOutside,
        NotSound,
        TooMany,
        NoSuchSet,
        TooFewPictures
    } Reason = Why::Unreadable;
};

struct PictureSetContent {
    std::filesystem::path Folder;
    // In the order of their file names, so that a family decides which come first; at most
    // MaxSetPictures.
    std::vector<SetPicture> Pictures;
    // Per SetPhrase: the recording for no language in particular, and those by language.
    std::array<std::filesystem::path, SetPhraseCount> Phrases;
    std::array<std::map<std::string, std::filesystem::path, std::less<>>, SetPhraseCount> PhrasesByLanguage;
    std::vector<SetNotice> Notices;
};

// The most pictures of a set that are read; a folder holding more keeps the first by name.
constexpr std::size_t MaxSetPictures = 1000;
// Files larger than these are not opened at all, in bytes: a picture that big is no family's
// photo, a word file that big holds no words, a recording that big is no sentence.
constexpr std::uintmax_t MaxPictureBytes = 64u * 1024 * 1024;
constexpr std::uintmax_t MaxWordFileBytes = 64u * 1024;
constexpr std::uintmax_t MaxRecordingBytes = 16u * 1024 * 1024;
// The most pixels a picture may have before it is decoded (a 12,000 × 8,000 photo), and the
// most on a side, so that one file can never take the memory of the game.
constexpr std::int64_t MaxPicturePixels = 96'000'000;
constexpr std::int32_t MaxPictureSide = 16384;

// A set's name as the store keeps it ("family"): a plain folder name, never a path, so that no
// stored or given name reaches outside the pictures folders. Empty is the game's own pictures.
bool IsSetName(std::string_view name);

// Where sets are looked for, the first holding a set of a name winning: the family's own
// (XDG_DATA_HOME, else ~/.local/share, then Tandoro/pictures), then each of XDG_DATA_DIRS
// (else /usr/local/share and /usr/share, then tandoro/pictures) for a school's.
std::vector<std::filesystem::path> PictureSetFolders();
// The family's own folder of sets, the only one the game writes into.
std::filesystem::path FamilySetsFolder();

// Every set's name in these folders, sorted, each once.
std::vector<std::string> PictureSetNames(const std::vector<std::filesystem::path>& folders);
// The folder of the set of that name, the first found; none for a name that is no set name or
// no folder of them holds.
std::optional<std::filesystem::path> FindPictureSet(std::string_view name,
                                                    const std::vector<std::filesystem::path>& folders);

// Reads the set's folder: every file whose extension (lower case, without the dot) is among
// pictureExtensions is a picture, with its word and recordings beside it. Pictures are not
// decoded here; an SVG is read as text and refused when it refers to anything outside itself,
// a recording is refused unless it opens as a RIFF WAVE of PCM samples or an Ogg stream, and
// every file refused is in Notices. Never writes anything.
PictureSetContent ReadPictureSet(const std::filesystem::path& folder,
                                 const std::vector<std::string>& pictureExtensions);

// Whether an SVG document refers to nothing outside itself: no href, xlink:href, src or url()
// that is not "#fragment" or "data:", no entity declarations, no processing instruction but
// the XML declaration.
bool SvgIsSelfContained(std::string_view svg);
// Whether the bytes open as a recording the game can play: a RIFF WAVE file of 8- or 16-bit
// PCM samples with a data chunk, or an Ogg Vorbis stream.
bool IsRecording(std::string_view head);

// A set as one language has it, ready for the board, the screen reader and the voice. Index =
// item, for the first pictures of the set.
struct SetInLanguage {
    std::vector<std::string> Words;
    // Empty where a picture has no recording.
    std::vector<std::filesystem::path> Recordings;
    std::array<std::filesystem::path, SetPhraseCount> Phrases;
};

// The word and the recording in the language ("pt_BR" takes pt_BR, then pt, then the
// picture's own), for at most count pictures.
SetInLanguage InLanguage(const PictureSetContent& set, std::string_view language, std::size_t count);

// The largest board, as Cols and Rows less one, that pictures can fill without going past the
// board asked for: the side that is longer gives way first. A set of fewer than 4 pictures
// fills no board; the board asked for is then kept.
struct BoardSides {
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
};
BoardSides FitBoardToPictures(std::int32_t cols, std::int32_t rows, std::size_t pictures);

}  // namespace tandoro
