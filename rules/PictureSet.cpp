// Reading a picture set's folder: its pictures, words and recordings, and the checks that need
// no picture decoded.
#include "rules/PictureSet.h"

#include "rules/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>

namespace tandoro {

namespace {

namespace fs = std::filesystem;

// A phrase's place here is its index in Phrases and PhrasesByLanguage, so the order is part of the
// meaning. The names are the file names of the recordings, without extension.
constexpr std::array<std::string_view, SetPhraseCount> PhraseNames = {"all-found", "new-best", "play-again"};
// A word longer than this, in bytes, is cut at a character's end: it has to fit a square's
// name and a sentence.
constexpr std::size_t MaxWordBytes = 120;
// How much of a recording is looked at to tell whether it is sound.
constexpr std::size_t RecordingHeadBytes = 4096;

// Changes only A to Z, whatever the locale. Bytes of longer UTF-8 characters stay as they are, and
// so does the length.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower;
}

// "de", "pt_BR", "nds": two or three small letters, then an optional region of two capitals.
bool IsLanguageName(std::string_view name)
{
    const std::size_t base = name.find('_');
    // Without an underscore base is npos, and substr then takes the whole name.
    const std::string_view language = name.substr(0, base);
    if (language.size() < 2 || language.size() > 3
        || !std::all_of(language.begin(), language.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    if (base == std::string_view::npos)
        return true;
    const std::string_view region = name.substr(base + 1);
    return region.size() == 2
        && std::all_of(region.begin(), region.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// None for a missing file, for a folder and for a file whose size cannot be read. The error_code
// forms are used so that none of these throws.
std::optional<std::uintmax_t> RegularFileSize(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error)
        return std::nullopt;
    return size;
}

// At most limit bytes from the start of the file; none when it cannot be opened.
std::optional<std::string> ReadHead(const fs::path& file, std::size_t limit)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // The whole limit is allocated before reading, so callers that pass a file's size check it
    // against a maximum first.
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    // A file shorter than the limit makes read fail, which is no error here: gcount tells how much
    // came. An empty file gives an empty string, not none.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// The text as valid UTF-8 with its line ends and surrounding spaces gone, cut to MaxWordBytes
// at a character's end; a character that is no UTF-8 stands as the replacement character.
std::string CleanWord(std::string_view text)
{
    std::string word;
    while (!text.empty()) {
        const Utf8Char c = DecodeUtf8Char(text);
        // The loop ends only if every decoded character takes at least one byte off the text.
        text.remove_prefix(c.Length);
        // Control characters have no place in a word that is shown and said.
        if (c.Char < 0x20 || c.Char == 0x7F)
            continue;
        std::string one;
        AppendUtf8(one, c.Char);
        // Checked before the character is added, so it goes in whole or not at all: after 119
        // bytes a character of two bytes would make 121, and the word ends at 119.
        if (word.size() + one.size() > MaxWordBytes)
            break;
        word += one;
    }
    // Trimmed after the cut, so a word cut just behind a space does not end in one. Tabs and line
    // ends went with the control characters.
    const std::size_t first = word.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return word.substr(first, word.find_last_not_of(' ') - first + 1);
}

// NAME.txt: the first line that names no language is the word, each "language=word" line the
// word in that language.
void ReadWords(const fs::path& file, SetPicture& picture)
{
    const std::optional<std::uintmax_t> size = RegularFileSize(file);
    // A picture without a text file is ordinary: it keeps the word taken from its own name. So
    // does one whose text file is too large.
    if (!size || *size > MaxWordFileBytes)
        return;
    const std::optional<std::string> text = ReadHead(file, static_cast<std::size_t>(*size));
    if (!text)
        return;
    std::string_view rest = *text;
    // A byte order mark would otherwise become part of the first line, and a "de=" there would not
    // be recognised as a language.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF")
        rest.remove_prefix(3);
    bool wordSeen = false;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t equals = line.find('=');
        // A line with an equals sign but no language before it is an ordinary line: "2=two" is
        // taken whole as a word.
        if (equals != std::string_view::npos && IsLanguageName(line.substr(0, equals))) {
            std::string word = CleanWord(line.substr(equals + 1));
            // emplace leaves an entry that is already there, so the first line for a language
            // stands.
            if (!word.empty())
                picture.WordsByLanguage.emplace(std::string(line.substr(0, equals)), std::move(word));
            continue;
        }
        std::string word = CleanWord(line);
        // Blank lines are passed over until a line gives a word. Later lines without a language
        // are ignored.
        if (!wordSeen && !word.empty()) {
            picture.Word = std::move(word);
            wordSeen = true;
        }
    }
}

// A recording's name split into what it belongs to and its language: "grandma_de" is grandma
// in German, "grandma" grandma in no language in particular.
struct RecordingName {
    std::string Owner;
    std::string Language;
};

RecordingName SplitRecordingName(const std::string& stem, const std::set<std::string>& owners)
{
    // The whole name comes first: with a picture "my_de.png", the recording "my_de.wav" is that
    // picture's in no particular language, even if there is a picture "my" too.
    if (owners.count(stem) != 0)
        return {stem, {}};
    // The language is the last part, or the last two for a region ("pt_BR").
    for (const std::size_t parts : {2u, 1u}) {
        std::size_t at = stem.size();
        // Steps back over one underscore per part. In "cat_pt_BR" two steps go from 6 to 3,
        // leaving "cat" and "pt_BR". The test for 0 keeps at - 1 from wrapping round.
        for (std::size_t k = 0; k < parts && at != std::string::npos; ++k)
            at = at == 0 ? std::string::npos : stem.rfind('_', at - 1);
        if (at == std::string::npos || at == 0)
            continue;
        const std::string language = stem.substr(at + 1);
        // Both halves must fit: a name with a good language but an unknown owner is returned
        // whole, and ReadPictureSet then passes over it.
        if (IsLanguageName(language) && owners.count(stem.substr(0, at)) != 0)
            return {stem.substr(0, at), language};
    }
    return {stem, {}};
}

// Reads an unsigned number stored lowest byte first, starting from its last byte: 0x40 0x1F
// becomes 0x1F40, which is 8000. The caller makes sure that the bytes are there, and count is at
// most 4.
std::uint32_t Little(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// A relative path in either variable is treated as if it were not set. With neither usable the
// result is empty, and FamilySetsFolder passes that on.
std::filesystem::path DataHome()
{
    if (const char* home = std::getenv("XDG_DATA_HOME"); home != nullptr && home[0] == '/')
        return home;
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
        return fs::path(home) / ".local" / "share";
    return {};
}

}  // namespace

// The name becomes one folder directly inside a sets folder, so it may hold no separator. Names
// that begin with a dot are refused too, and with them "." and "..".
bool IsSetName(std::string_view name)
{
    if (name.empty() || name.size() > 255 || name == "." || name == ".." || name.front() == '.')
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20; });
}

std::filesystem::path FamilySetsFolder()
{
    const fs::path home = DataHome();
    return home.empty() ? fs::path() : home / "Tandoro" / "pictures";
}

// The order is the order of preference: FindPictureSet takes the first match, so a family's set
// hides a system one of the same name.
std::vector<std::filesystem::path> PictureSetFolders()
{
    std::vector<fs::path> folders;
    if (const fs::path family = FamilySetsFolder(); !family.empty())
        folders.push_back(family);
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // The fallback is the default of the XDG base directory rules; an empty variable counts as
    // unset.
    std::string_view list = dirs != nullptr && dirs[0] != '\0' ? dirs : "/usr/local/share:/usr/share";
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view dir = list.substr(0, colon);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
        // A relative entry is no folder of this computer's.
        if (!dir.empty() && dir.front() == '/')
            folders.push_back(fs::path(dir) / "tandoro" / "pictures");
    }
    return folders;
}

std::vector<std::string> PictureSetNames(const std::vector<std::filesystem::path>& folders)
{
    // The set sorts the names and keeps each once, even when several folders hold a set of that
    // name.
    std::set<std::string> names;
    for (const fs::path& folder : folders) {
        std::error_code error;
        // A folder that does not exist gives an error at once and adds nothing. The is_directory
        // call below writes to the same error, but increment sets it anew before it is tested
        // again.
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (IsSetName(name) && it->is_directory(error))
                names.insert(name);
        }
    }
    return {names.begin(), names.end()};
}

std::optional<std::filesystem::path> FindPictureSet(std::string_view name,
                                                    const std::vector<std::filesystem::path>& folders)
{
    // Checked before the name is joined to a folder, so a name with separators never reaches the
    // file system.
    if (!IsSetName(name))
        return std::nullopt;
    for (const fs::path& folder : folders) {
        std::error_code error;
        const fs::path set = folder / fs::path(std::string(name));
        if (fs::is_directory(set, error))
            return set;
    }
    return std::nullopt;
}

// Searches the text and parses no XML, so a match inside a comment or a title counts as well.
// Lower-casing first makes the searches ignore case.
bool SvgIsSelfContained(std::string_view svg)
{
    const std::string text = Lower(svg);
    if (text.find("<!entity") != std::string::npos || text.find("@import") != std::string::npos)
        return false;
    for (std::size_t at = text.find("<?"); at != std::string::npos; at = text.find("<?", at + 2)) {
        // Only an XML declaration at the very start is let through, after blanks or a byte order
        // mark. The space in "<?xml " matters: without it "<?xml-stylesheet" would pass too.
        if (text.compare(at, 6, "<?xml ") != 0 || at != text.find_first_not_of(" \t\r\n\xEF\xBB\xBF"))
            return false;
    }
    // What a reference may lead to: a fragment of this document, or data written in it.
    const auto inside = [&text](std::size_t at) {
        at = text.find_first_not_of(" \t\r\n\"'", at);
        return at != std::string::npos
            && (text.compare(at, 1, "#") == 0 || text.compare(at, 5, "data:") == 0);
    };
    // Searching for "href" finds "xlink:href" as well.
    for (const std::string_view key : {"href", "src"}) {
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1)) {
            const std::size_t equals = text.find_first_not_of(" \t\r\n", at + key.size());
            // Without an equals sign the word is no attribute and is passed over. href = "#a" is
            // accepted, href="other.svg" is not.
            if (equals != std::string::npos && text[equals] == '=' && !inside(equals + 1))
                return false;
        }
    }
    for (std::size_t at = text.find("url("); at != std::string::npos; at = text.find("url(", at + 1)) {
        if (!inside(at + 4))
            return false;
    }
    return true;
}

// Judges by the first bytes alone, not by the file's name or length. For a WAVE file it walks the
// chunks until it meets the sound data.
bool IsRecording(std::string_view head)
{
    // The marker opens a Vorbis stream's first header, so an Ogg file with only some other kind of
    // sound in it is refused.
    if (head.size() >= 35 && head.substr(0, 4) == "OggS")
        return head.find("\x01vorbis") != std::string_view::npos;
    if (head.size() < 12 || head.substr(0, 4) != "RIFF" || head.substr(8, 4) != "WAVE")
        return false;
    bool format = false;
    // Eight bytes are a chunk's name and size. If the head ends before a data chunk begins, the
    // answer is false.
    for (std::size_t at = 12; at + 8 <= head.size();) {
        const std::string_view id = head.substr(at, 4);
        const std::uint32_t size = Little(head, at + 4, 4);
        // The fields read below end at offset 24, so a format chunk cut off by the end of the head
        // is not read.
        if (id == "fmt " && at + 24 <= head.size()) {
            const std::uint32_t tag = Little(head, at + 8, 2);
            const std::uint32_t channels = Little(head, at + 10, 2);
            const std::uint32_t rate = Little(head, at + 12, 4);
            const std::uint32_t bits = Little(head, at + 22, 2);
            // Format tag 1 is plain PCM. One or two channels of 8 or 16 bits are accepted.
            format = tag == 1 && channels >= 1 && channels <= 2 && rate >= 8000 && rate <= 192000
                && (bits == 8 || bits == 16);
        } else if (id == "data") {
            // The format has to come before the data, since it is still false otherwise. A
            // recording without any sound data is refused.
            return format && size > 0;
        }
        // Chunks are padded to an even length: one of 17 bytes moves on by 8 + 17 + 1 = 26.
        at += 8 + std::size_t{size} + (size & 1);
    }
    return false;
}

// Goes over the files twice: pictures first, then recordings, because a recording's name can be
// split only when all picture names are known. A file that is refused gets a notice, and reading
// goes on with the next.
PictureSetContent ReadPictureSet(const std::filesystem::path& folder,
                                 const std::vector<std::string>& pictureExtensions)
{
    PictureSetContent set;
    set.Folder = folder;
    // Every file of the folder by its lower-case extension, in the order of their names.
    std::map<std::string, std::vector<fs::path>> byExtension;
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // An error code of its own, so that one entry that cannot be examined does not end the
        // loop.
        std::error_code kind;
        if (it->is_regular_file(kind))
            files.push_back(it->path());
    }
    // A folder is listed in no particular order. Sorting fixes which picture gets which index and
    // which ones are left out when there are too many.
    std::sort(files.begin(), files.end());
    std::set<std::string> owners;
    std::vector<fs::path> recordings;
    for (const fs::path& file : files) {
        // extension() includes the dot, which substr takes off: ".PNG" becomes "png".
        const std::string extension = Lower(file.extension().string().substr(file.has_extension() ? 1 : 0));
        if (std::find(pictureExtensions.begin(), pictureExtensions.end(), extension)
            != pictureExtensions.end()) {
            // Only accepted pictures count towards the limit, so a refused one does not use up a
            // place.
            if (set.Pictures.size() >= MaxSetPictures) {
                set.Notices.push_back({file, SetNotice::Why::TooMany});
                continue;
            }
            const std::optional<std::uintmax_t> size = RegularFileSize(file);
            if (!size) {
                set.Notices.push_back({file, SetNotice::Why::Unreadable});
                continue;
            }
            if (*size > MaxPictureBytes) {
                set.Notices.push_back({file, SetNotice::Why::TooLarge});
                continue;
            }
            if (extension == "svg") {
                // Read whole, not just its head, since a reference may stand anywhere in it.
                const std::optional<std::string> svg = ReadHead(file, static_cast<std::size_t>(*size));
                if (!svg) {
                    set.Notices.push_back({file, SetNotice::Why::Unreadable});
                    continue;
                }
                if (!SvgIsSelfContained(*svg)) {
                    set.Notices.push_back({file, SetNotice::Why::ReachesOutside});
                    continue;
                }
            }
            SetPicture picture;
            picture.File = file;
            // Set before ReadWords, which replaces it only when the text file gives a word.
            picture.Word = CleanWord(file.stem().string());
            ReadWords(fs::path(file).replace_extension(".txt"), picture);
            // Added only for an accepted picture, so the recordings of a refused one find no owner
            // and are passed over below without a notice.
            owners.insert(file.stem().string());
            set.Pictures.push_back(std::move(picture));
        } else if (extension == "wav" || extension == "ogg") {
            recordings.push_back(file);
        }
    }
    for (const std::string_view phrase : PhraseNames)
        owners.insert(std::string(phrase));
    for (const fs::path& file : recordings) {
        const RecordingName name = SplitRecordingName(file.stem().string(), owners);
        const auto phrase = std::find(PhraseNames.begin(), PhraseNames.end(), name.Owner);
        // When two pictures share a name, as cat.png and cat.svg do, the first gets the
        // recordings.
        const auto picture = std::find_if(set.Pictures.begin(), set.Pictures.end(), [&](const SetPicture& p) {
            return p.File.stem().string() == name.Owner;
        });
        if (phrase == PhraseNames.end() && picture == set.Pictures.end())
            continue;
        const std::optional<std::uintmax_t> size = RegularFileSize(file);
        // The head is read only when the size is within the limit. An oversized file therefore has
        // no head either, and the next check must not take it for unreadable.
        const std::optional<std::string> head =
            size && *size <= MaxRecordingBytes ? ReadHead(file, RecordingHeadBytes) : std::nullopt;
        if (!size || (*size <= MaxRecordingBytes && !head)) {
            set.Notices.push_back({file, SetNotice::Why::Unreadable});
            continue;
        }
        if (*size > MaxRecordingBytes) {
            set.Notices.push_back({file, SetNotice::Why::TooLarge});
            continue;
        }
        // The two checks above leave only files whose head was read, so it can be used without
        // another test.
        if (!IsRecording(*head)) {
            set.Notices.push_back({file, SetNotice::Why::NotSound});
            continue;
        }
        // Tested before the picture, so a recording named after a phrase goes to the phrase even
        // if a picture has the same name.
        if (phrase != PhraseNames.end()) {
            const auto index = static_cast<std::size_t>(phrase - PhraseNames.begin());
            if (name.Language.empty())
                set.Phrases[index] = file;
            else
                set.PhrasesByLanguage[index].emplace(name.Language, file);
        } else if (name.Language.empty()) {
            // NAME.wav and NAME.ogg both: the first by name stands.
            if (picture->Recording.empty())
                picture->Recording = file;
        } else {
            picture->RecordingsByLanguage.emplace(name.Language, file);
        }
    }
    return set;
}

namespace {

// The language's own entry, then its base language's ("pt" for "pt_BR"), then English's for
// the game's English (an empty language), else none.
template <typename T>
const T* InLanguageOf(const std::map<std::string, T, std::less<>>& entries, std::string_view language)
{
    const std::string_view name = language.empty() ? std::string_view("en") : language;
    // The maps compare with std::less<>, so a string_view is looked up without making a string of
    // it.
    if (const auto it = entries.find(name); it != entries.end())
        return &it->second;
    if (const std::size_t base = name.find('_'); base != std::string_view::npos) {
        if (const auto it = entries.find(name.substr(0, base)); it != entries.end())
            return &it->second;
    }
    return nullptr;
}

}  // namespace

// Words and Recordings get one entry for each picture, at the same index. What has no entry for
// the language falls back to the one without a language, which for a recording may be an empty
// path.
SetInLanguage InLanguage(const PictureSetContent& set, std::string_view language, std::size_t count)
{
    SetInLanguage shown;
    // A count above the number of pictures is brought down, so the result may be shorter than
    // asked for.
    count = std::min(count, set.Pictures.size());
    for (std::size_t i = 0; i < count; ++i) {
        const SetPicture& picture = set.Pictures[i];
        const std::string* word = InLanguageOf(picture.WordsByLanguage, language);
        shown.Words.push_back(word != nullptr ? *word : picture.Word);
        const fs::path* recording = InLanguageOf(picture.RecordingsByLanguage, language);
        shown.Recordings.push_back(recording != nullptr ? *recording : picture.Recording);
    }
    for (std::size_t p = 0; p < SetPhraseCount; ++p) {
        const fs::path* recording = InLanguageOf(set.PhrasesByLanguage[p], language);
        shown.Phrases[p] = recording != nullptr ? *recording : set.Phrases[p];
    }
    return shown;
}

// cols and rows are one less than the squares across and down, so the smallest board, 1 and 1, has
// 2 x 2 = 4 squares. With fewer than 4 pictures no board fits, and the sides are returned
// unchanged.
BoardSides FitBoardToPictures(std::int32_t cols, std::int32_t rows, std::size_t pictures)
{
    BoardSides sides{cols, rows};
    // A side out of the board's range is the new game's to bring in; it is left as it is.
    if (pictures < 4 || cols < 1 || rows < 1 || cols > 4 || rows > 4)
        return sides;
    // Ends with both sides at least 1, since 4 squares never exceed the pictures here.
    while (static_cast<std::size_t>(sides.Cols + 1) * static_cast<std::size_t>(sides.Rows + 1) > pictures) {
        // The longer side shrinks first, the columns on a tie, which keeps the board near square.
        // 4 and 4 with 12 pictures go from 25 squares to 20, 16 and 12, ending at 2 and 3.
        if (sides.Cols >= sides.Rows)
            --sides.Cols;
        else
            --sides.Rows;
    }
    return sides;
}

}  // namespace tandoro
