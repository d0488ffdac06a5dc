// The Family pictures dialog on a family's own set: a photo copied in small and without its
// metadata, its word kept beside it, a picture removed with its recordings, the choice of set
// given back to the setup dialog, and nothing ever written outside the set's folder.
#include "SetFolder.h"
#include "toolkit/MessageDlg.h"
#include "windows/FamilyPictures.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace tandoro {
namespace {

namespace fs = std::filesystem;

// Read as binary, so line ends are compared as they are on disk. A file that cannot be opened
// gives an empty string.
std::string Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Full paths of files and folders alike, so a new empty folder shows up too. It tells names apart,
// not contents, and throws if the root does not exist.
std::set<fs::path> FilesUnder(const fs::path& root)
{
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        files.insert(entry.path());
    return files;
}

class FamilyPicturesDialogTest : public ::testing::Test {
protected:
    FamilyPicturesDialogTest()
    {
        ::setenv("XDG_DATA_HOME", (folder.root() / "data").c_str(), 1);
        ::setenv("XDG_DATA_DIRS", (folder.root() / "school").c_str(), 1);
        // Only the path is set here. The folder itself is made by NewSet in one test and by hand
        // in another.
        family = folder.root() / "data" / "Tandoro" / "pictures" / "family";
    }

    test::SetFolder folder;
    fs::path family;
    TdlgFamilyPictures dialog;
};

TEST_F(FamilyPicturesDialogTest, APhotoIsCopiedInSmallWithItsWordAndNoneOfItsMetadata)
{
    // NewSet and AddPicture return the text of the error, so an empty string means success.
    ASSERT_EQ(dialog.NewSet(QStringLiteral("family")), QString());
    EXPECT_EQ(dialog.chosen(), "family");
    QImage photo(2000, 1000, QImage::Format_RGB32);
    photo.fill(Qt::red);
    // Saved into the PNG as text entries, so the source really has metadata for the copy to lose.
    photo.setText(QStringLiteral("Location"), QStringLiteral("52.52 N, 13.40 E"));
    photo.setText(QStringLiteral("Author"), QStringLiteral("Mum"));
    const QString source = QString::fromStdString((folder.root() / "camera" / "IMG 0001.png").string());
    fs::create_directories(folder.root() / "camera");
    ASSERT_TRUE(photo.save(source));

    ASSERT_EQ(dialog.AddPicture(source, QStringLiteral("grandma")), QString());
    // The space of "IMG 0001.png" has become an underscore in the copy's name.
    const fs::path copied = family / "IMG_0001.png";
    ASSERT_TRUE(fs::exists(copied));
    QImageReader reader(QString::fromStdString(copied.string()));
    // The longer side is brought down to 512 with the proportions kept: 2000 x 1000 times 0.256 is
    // 512 x 256.
    EXPECT_EQ(reader.size(), QSize(512, 256));
    EXPECT_TRUE(reader.textKeys().isEmpty()) << reader.textKeys().join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(Read(family / "IMG_0001.txt"), "grandma\n");
    // The same photo again takes a name of its own; the first stays as it was.
    ASSERT_EQ(dialog.AddPicture(source, QString()), QString());
    EXPECT_TRUE(fs::exists(family / "IMG_0001-2.png"));
    // Given no word, the picture takes the source's name without its extension: the space stays,
    // and the "-2" of the copy is not part of it.
    EXPECT_EQ(Read(family / "IMG_0001-2.txt"), "IMG 0001\n");
    ASSERT_EQ(dialog.lstPictures->count(), 2);

    // A word typed is kept beside its picture, the word file's other languages with it.
    std::ofstream(family / "IMG_0001.txt") << "grandma\nde=Oma\n";
    // In the order of the file names: IMG_0001-2 first.
    dialog.lstPictures->setCurrentRow(1);
    // Row 1 is IMG_0001.png, because "-" sorts before "." and puts IMG_0001-2.png first.
    dialog.edtWord->setText(QStringLiteral("Grandma Ann"));
    // setText does not send this signal, so it is sent by hand, as leaving the field would.
    emit dialog.edtWord->editingFinished();
    // Only the first line, the word without a language, is replaced; the "de=" line stays.
    EXPECT_EQ(Read(family / "IMG_0001.txt"), "Grandma Ann\nde=Oma\n");
    EXPECT_EQ(dialog.lstPictures->item(1)->text(), QStringLiteral("Grandma Ann"));
    EXPECT_EQ(dialog.AddPicture(QString::fromStdString((folder.root() / "none.png").string()), QString()),
              QStringLiteral("\"%1\" cannot be read as a picture.")
                  .arg(QString::fromStdString((folder.root() / "none.png").string())));
}

TEST_F(FamilyPicturesDialogTest, RemoveTakesThePictureAndItsRecordingsAndNothingElse)
{
    fs::create_directories(family);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(QString::fromStdString((family / "dog.png").string())));
    // Its name begins with "dog" too, so a removal that went by the bare prefix would take it
    // along.
    ASSERT_TRUE(picture.save(QString::fromStdString((family / "dogfish.png").string())));
    const std::string wave = test::WaveBytes(16000, 160);
    folder.Write("data/Tandoro/pictures/family/dog.txt", "dog\n");
    folder.Write("data/Tandoro/pictures/family/dog.wav", wave);
    folder.Write("data/Tandoro/pictures/family/dog_de.wav", wave);
    // A recording that goes with no picture of the set, so removing one must leave it.
    folder.Write("data/Tandoro/pictures/family/all-found.wav", wave);
    folder.Write("data/outside.txt", "not the set's");
    dialog.LoadSets("family");
    ASSERT_EQ(dialog.lstPictures->count(), 2);
    // Row 0 is dog.png, as "." sorts before the "f" of dogfish.png.
    dialog.lstPictures->setCurrentRow(0);
    // Answers the question that Remove asks. It must be in place before the click, or the box
    // would wait for a person.
    const MessageDlgHook before = SetMessageDlgHook([](QMessageBox&) { return mrYes; });
    QTest::mouseClick(dialog.btnRemove, Qt::LeftButton);
    SetMessageDlgHook(before);
    std::set<fs::path> left;
    for (const fs::path& file : FilesUnder(family))
        left.insert(file.filename());
    // Four of the six files are gone: dog.png, its word file and its two recordings.
    EXPECT_EQ(left, (std::set<fs::path>{"dogfish.png", "all-found.wav"}));
    EXPECT_TRUE(fs::exists(folder.root() / "data" / "outside.txt"));
    EXPECT_EQ(dialog.lstPictures->count(), 1);
}

TEST_F(FamilyPicturesDialogTest, ASchoolsSetIsShownAndChosenButNeverChangedNorANameThatLeavesTheFolder)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::green);
    const fs::path school = folder.root() / "school" / "tandoro" / "pictures" / "animals";
    fs::create_directories(school);
    ASSERT_TRUE(picture.save(QString::fromStdString((school / "cow.png").string())));
    // Taken before the dialog is used and over the whole root, so a file or folder added or lost
    // anywhere below it shows in the comparison at the end.
    const std::set<fs::path> before = FilesUnder(folder.root());

    dialog.LoadSets("animals");
    EXPECT_EQ(dialog.chosen(), "animals");
    EXPECT_EQ(dialog.lstPictures->count(), 1);
    // No family folder means that the set shown is not the family's to change, and the controls
    // that would change it are off.
    EXPECT_FALSE(dialog.familyFolder().has_value());
    EXPECT_FALSE(dialog.btnAdd->isEnabled());
    EXPECT_FALSE(dialog.btnRemove->isEnabled());
    EXPECT_FALSE(dialog.btnRecord->isEnabled());
    EXPECT_FALSE(dialog.edtWord->isEnabled());
    // Called directly, past the disabled button, adding is still refused with an error text.
    EXPECT_FALSE(
        dialog.AddPicture(QString::fromStdString((school / "cow.png").string()), QString()).isEmpty());
    // Names that climb to the parent folder, start with a dot or contain a separator: each must
    // give an error and create nothing.
    for (const char* name : {"../evil", "..", ".hidden", "a/b"})
        EXPECT_FALSE(dialog.NewSet(QString::fromLatin1(name)).isEmpty()) << name;
    EXPECT_EQ(FilesUnder(folder.root()), before);

    // The choice is the setup dialog's to keep: given back as chosen, or as it was when fixed.
    QTimer::singleShot(0, &dialog, [this] {
        dialog.cbSet->setCurrentIndex(0);
        dialog.accept();
    });
    // Edit blocks until the dialog closes, so the timer is set first and fires once the dialog is
    // running. Entry 0 of the list stands for the empty name, which replaces "animals".
    EXPECT_EQ(dialog.Edit("animals", false), "");
    QTimer::singleShot(0, &dialog, [this] {
        EXPECT_FALSE(dialog.cbSet->isEnabled());
        dialog.accept();
    });
    // With the second argument true the list is locked, and the name passed in comes back
    // unchanged.
    EXPECT_EQ(dialog.Edit("animals", true), "animals");
}

}  // namespace
}  // namespace tandoro
