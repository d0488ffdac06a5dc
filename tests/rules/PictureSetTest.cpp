// Reading a picture set's folder: pictures, words per language, recordings, and what is refused.
#include "rules/PictureSet.h"

#include "SetFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace tandoro {
namespace {

namespace fs = std::filesystem;

// Writes small picture folders to disk, has ReadPictureSet() read them and checks what became of
// the files. FamilySet builds one rich folder and reads it before each of its tests, so these
// start from the same content and differ in what they look at: the pictures, the refusals, the
// choice by language or the files' times. The tests outside the fixture cover single rules, such
// as which folder names are accepted, what counts as a self-contained drawing or a recording, and
// which board a short set can fill.
const std::vector<std::string> Extensions = {"png", "jpg", "jpeg", "svg"};

// The addresses in the xmlns attributes are only names of namespaces, and #g points within the
// file, so nothing here reaches outside; a check that merely looked for http would refuse it
// wrongly.
const std::string SelfContainedSvg =
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
    "xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
    "width=\"10\" height=\"10\"><defs><linearGradient id=\"g\"/></defs>"
    "<rect fill=\"url(#g)\" width=\"10\" height=\"10\"/><use xlink:href=\"#g\"/></svg>";

// Turns the notices into one line such as "cat.wav:3 ", the number being the reason's value in its
// enum. Renumbering the reasons would change the expected text.
std::string Notices(const PictureSetContent& set)
{
    std::string text;
    for (const SetNotice& notice : set.Notices)
        text += notice.File.filename().string() + ":" + std::to_string(static_cast<int>(notice.Reason)) + " ";
    return text;
}

// The result points into set and is good only while set lives unchanged. The stem is the name
// without its extension.
const SetPicture* PictureNamed(const PictureSetContent& set, const std::string& stem)
{
    const auto it = std::find_if(set.Pictures.begin(), set.Pictures.end(),
                                 [&](const SetPicture& p) { return p.File.stem() == stem; });
    return it == set.Pictures.end() ? nullptr : &*it;
}

// A family's set as a parent makes it: the word files, recordings per language, the game's own
// phrases, and among them each kind of file that is refused, named in a notice.
class FamilySet : public ::testing::Test {
protected:
    // The files must be written before the last line reads the folder. GoogleTest makes a new
    // fixture for each test, so a test cannot spoil the set of another.
    FamilySet()
    {
        const std::string wave = test::WaveBytes(16000, 1600);
        folder.Write("family/grandma.png", "not decoded here");
        // Starts with a UTF-8 byte order mark and ends its lines with CR LF, as some editors write
        // it; neither may end up in a word.
        folder.Write("family/grandma.txt", "\xEF\xBB\xBFgrandma\r\nde=Oma\r\npt_BR=Vov\xC3\xB3\r\n");
        folder.Write("family/grandma.wav", wave);
        // The Vorbis header begins at byte 28, after 4 letters and 24 zero bytes, which fill the
        // room of an Ogg page header of 27 bytes and a one-byte segment table.
        folder.Write("family/grandma_de.ogg",
                     std::string("OggS") + std::string(24, '\0') + "\x01vorbis" + std::string(16, '\0'));
        folder.Write("family/grandma_pt_BR.wav", wave);
        folder.Write("family/Dog.JPG", "x");
        folder.Write("family/cat.png", "x");
        folder.Write("family/cat.wav", "this is a word, not a recording");
        folder.Write("family/drawing.svg", SelfContainedSvg);
        folder.Write("family/outside.svg",
                     "<svg xmlns=\"http://www.w3.org/2000/svg\"><image href=\"file:///etc/passwd\"/></svg>");
        folder.Write("family/all-found.wav", wave);
        folder.Write("family/new-best_de.wav", wave);
        // Neither this nor song.wav shares its name with a picture, so both are passed over
        // without a notice.
        folder.Write("family/notes.txt", "not a picture's");
        folder.Write("family/song.wav", wave);
        set = ReadPictureSet(folder.root() / "family", Extensions);
    }

    test::SetFolder folder;
    PictureSetContent set;
};

TEST_F(FamilySet, ReadsEachPictureWithItsWordsAndRecordingsInTheOrderOfTheirNames)
{
    std::vector<std::string> names;
    for (const SetPicture& picture : set.Pictures)
        names.push_back(picture.File.filename().string());
    // Plain byte order, in which capitals come before small letters: Dog stands ahead of cat.
    EXPECT_EQ(names, (std::vector<std::string>{"Dog.JPG", "cat.png", "drawing.svg", "grandma.png"}));

    const SetPicture* grandma = PictureNamed(set, "grandma");
    ASSERT_NE(grandma, nullptr);
    EXPECT_EQ(grandma->Word, "grandma");
    EXPECT_EQ(grandma->WordsByLanguage.at("de"), "Oma");
    EXPECT_EQ(grandma->WordsByLanguage.at("pt_BR"), "Vov\xC3\xB3");
    EXPECT_EQ(grandma->Recording.filename(), "grandma.wav");
    EXPECT_EQ(grandma->RecordingsByLanguage.at("de").filename(), "grandma_de.ogg");
    EXPECT_EQ(grandma->RecordingsByLanguage.at("pt_BR").filename(), "grandma_pt_BR.wav");
    // Without a word file the file's name is the word.
    EXPECT_EQ(PictureNamed(set, "Dog")->Word, "Dog");
    EXPECT_EQ(set.Phrases[static_cast<std::size_t>(SetPhrase::AllFound)].filename(), "all-found.wav");
    EXPECT_EQ(set.PhrasesByLanguage[static_cast<std::size_t>(SetPhrase::NewBest)].at("de").filename(),
              "new-best_de.wav");
    EXPECT_TRUE(set.Phrases[static_cast<std::size_t>(SetPhrase::PlayAgain)].empty());
}

TEST_F(FamilySet, RefusesAnSvgThatReachesOutsideAndARecordingThatIsNoSoundNamingEach)
{
    EXPECT_EQ(PictureNamed(set, "outside"), nullptr);
    // The bad recording costs the cat its sound but not its place in the set.
    EXPECT_TRUE(PictureNamed(set, "cat")->Recording.empty());
    EXPECT_EQ(Notices(set), "outside.svg:2 cat.wav:3 ") << "a recording of nothing the set has is no notice";
}

// What each language hears and reads: its own, its base language's, else the picture's own.
TEST_F(FamilySet, EachLanguageTakesItsOwnWordAndRecordingThenThePicturesOwn)
{
    struct Case {
        std::string Language, Word, Recording, NewBest;
    };
    // de_AT falls back to de. pt_BR has a word and a recording but no new-best phrase, and since
    // the only one is German it gets none.
    for (const Case& c : std::vector<Case>{{"", "grandma", "grandma.wav", ""},
                                           {"de", "Oma", "grandma_de.ogg", "new-best_de.wav"},
                                           {"de_AT", "Oma", "grandma_de.ogg", "new-best_de.wav"},
                                           {"pt_BR", "Vov\xC3\xB3", "grandma_pt_BR.wav", ""},
                                           {"fr", "grandma", "grandma.wav", ""}}) {
        // 25 is the most pictures wanted; the set has four, so four come back. Index 3 is grandma
        // and index 0 is Dog.JPG, from the order of the names.
        const SetInLanguage shown = InLanguage(set, c.Language, 25);
        ASSERT_EQ(shown.Words.size(), 4u) << c.Language;
        EXPECT_EQ(shown.Words[3], c.Word) << c.Language;
        EXPECT_EQ(shown.Recordings[3].filename(), c.Recording) << c.Language;
        EXPECT_TRUE(shown.Recordings[0].empty()) << c.Language;
        EXPECT_EQ(shown.Phrases[static_cast<std::size_t>(SetPhrase::NewBest)].filename(), c.NewBest)
            << c.Language;
        EXPECT_EQ(shown.Phrases[static_cast<std::size_t>(SetPhrase::AllFound)].filename(), "all-found.wav");
    }
    EXPECT_EQ(InLanguage(set, "de", 2).Words.size(), 2u);
}

TEST_F(FamilySet, ReadingWritesNothing)
{
    // Comparing paths together with their times catches a file that was added, removed or
    // rewritten.
    std::map<fs::path, fs::file_time_type> before;
    for (const auto& entry : fs::recursive_directory_iterator(folder.root()))
        before[entry.path()] = entry.last_write_time();
    (void)ReadPictureSet(folder.root() / "family", Extensions);
    std::map<fs::path, fs::file_time_type> after;
    for (const auto& entry : fs::recursive_directory_iterator(folder.root()))
        after[entry.path()] = entry.last_write_time();
    EXPECT_EQ(before, after);
}

TEST(PictureSetTest, AWordFileKeepsOneLineOfTextAndDropsWhatIsNoText)
{
    test::SetFolder folder;
    folder.Write("s/a.png", "");
    // The literal is split after \x07 because b and a are hex digits and would be taken into the
    // escape. The empty first line is skipped, the control characters vanish and the spaces at
    // both ends go.
    folder.Write("s/a.txt",
                 "\n  big\x01 red \x07"
                 "ball  \nsecond line\nxx_yy=not a language\n");
    folder.Write("s/b.png", "");
    // Longer than a word may be: the 400 letters are cut to 120.
    folder.Write("s/b.txt", std::string(400, 'w'));
    const PictureSetContent set = ReadPictureSet(folder.root() / "s", Extensions);
    ASSERT_EQ(set.Pictures.size(), 2u);
    EXPECT_EQ(set.Pictures[0].Word, "big red ball");
    EXPECT_TRUE(set.Pictures[0].WordsByLanguage.empty());
    EXPECT_EQ(set.Pictures[1].Word.size(), 120u);
}

TEST(PictureSetTest, OnlyAPlainFolderNameNamesASet)
{
    test::SetFolder folder;
    folder.Write("school/pictures/animals/cow.png", "");
    folder.Write("home/pictures/family/mum.png", "");
    folder.Write("home/secret/x.png", "");
    const std::vector<fs::path> folders = {folder.root() / "home/pictures",
                                           folder.root() / "school/pictures"};
    EXPECT_EQ(PictureSetNames(folders), (std::vector<std::string>{"animals", "family"}));
    EXPECT_EQ(FindPictureSet("animals", folders), folder.root() / "school/pictures/animals");
    // From home/pictures both ../secret and family/../../secret lead to a folder that exists, so
    // it is the name that is refused and not a missing folder.
    for (const std::string_view name : {"", ".", "..", "../secret", "family/../../secret", "/etc", ".hidden"})
        EXPECT_FALSE(FindPictureSet(name, folders).has_value()) << name;
}

TEST(PictureSetTest, SetsAreLookedForInTheFamilysFolderThenTheComputers)
{
    ::setenv("XDG_DATA_HOME", "/home/ann/.local/share", 1);
    ::setenv("XDG_DATA_DIRS", "/usr/share:relative:/opt/share", 1);
    // The entry named relative is dropped, as the XDG rules ask for absolute paths.
    EXPECT_EQ(PictureSetFolders(),
              (std::vector<fs::path>{"/home/ann/.local/share/Tandoro/pictures", "/usr/share/tandoro/pictures",
                                     "/opt/share/tandoro/pictures"}));
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/bo", 1);
    ::unsetenv("XDG_DATA_DIRS");
    // Without the two variables the XDG defaults apply: .local/share under HOME, then
    // /usr/local/share and /usr/share.
    EXPECT_EQ(PictureSetFolders(),
              (std::vector<fs::path>{"/home/bo/.local/share/Tandoro/pictures",
                                     "/usr/local/share/tandoro/pictures", "/usr/share/tandoro/pictures"}));
}

TEST(PictureSetTest, AnSvgIsUsedOnlyWhenItRefersToNothingOutsideItself)
{
    // A data: address carries its content with it and is accepted; a relative file name is refused
    // just like a full address.
    const std::vector<std::pair<std::string, bool>> cases = {
        {SelfContainedSvg, true},
        {"<svg><image href=\"data:image/png;base64,AAAA\"/></svg>", true},
        {"<svg><image xlink:href=\"photo.png\"/></svg>", false},
        {"<svg><image href = 'http://example.org/a.png'/></svg>", false},
        {"<svg><rect style=\"fill:url(other.svg#g)\"/></svg>", false},
        {"<svg><style>@import 'x.css';</style></svg>", false},
        {"<?xml version=\"1.0\"?><!DOCTYPE svg [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><svg>&e;</svg>",
         false},
        {"<?xml-stylesheet href=\"a.css\"?><svg/>", false},
        {"<svg><script src=\"a.js\"/></svg>", false},
    };
    for (const auto& [svg, inside] : cases)
        EXPECT_EQ(SvgIsSelfContained(svg), inside) << svg;
}

TEST(PictureSetTest, ARecordingIsAWaveOfPcmSamplesOrAnOggVorbisStream)
{
    // In the usual wave header byte 20 is the low byte of the format tag, 1 for PCM, and the first
    // 36 bytes end just before the data chunk.
    std::string float32 = test::WaveBytes(16000, 10);
    float32[20] = 3;  // IEEE float
    std::string noData = test::WaveBytes(16000, 10).substr(0, 36);
    const std::vector<std::pair<std::string, bool>> cases = {
        {test::WaveBytes(16000, 10), true},
        {test::WaveBytes(44100, 10, 440.0, 2), true},
        {float32, false},
        {noData, false},
        {test::WaveBytes(16000, 0), false},
        {"OggS" + std::string(24, '\0') + "\x01vorbis" + std::string(8, '\0'), true},
        {"OggS" + std::string(24, '\0') + "OpusHead" + std::string(8, '\0'), false},
        {"ID3 an mp3", false},
        {"", false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(IsRecording(cases[i].first), cases[i].second) << "case " << i;
}

TEST(PictureSetTest, ASetShorterThanTheBoardKeepsTheLargestBoardItFills)
{
    struct Case {
        std::int32_t Cols, Rows;
        std::size_t Pictures;
        std::int32_t FitCols, FitRows;
    };
    // The sides are one less than the counts: {4, 4} is 5 × 5 and needs 25 pictures. With 20 the
    // answer is 4 × 5, with 6 it is 2 × 3. Three pictures cannot fill even 2 × 2, and there, as
    // with sides out of range, the values come back as given.
    for (const Case& c : std::vector<Case>{{4, 4, 25, 4, 4},
                                           {4, 4, 1000, 4, 4},
                                           {4, 4, 20, 3, 4},
                                           {4, 4, 6, 1, 2},
                                           {4, 1, 6, 2, 1},
                                           {2, 2, 4, 1, 1},
                                           {2, 2, 3, 2, 2},
                                           {-3, 9, 5, -3, 9}}) {
        const BoardSides sides = FitBoardToPictures(c.Cols, c.Rows, c.Pictures);
        EXPECT_EQ(sides.Cols, c.FitCols) << c.Cols << "x" << c.Rows << " with " << c.Pictures;
        EXPECT_EQ(sides.Rows, c.FitRows) << c.Cols << "x" << c.Rows << " with " << c.Pictures;
    }
}

}  // namespace
}  // namespace tandoro
