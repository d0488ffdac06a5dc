// A whole game on a family's picture set, through the program's windows on a real X server: the
// set read after the first frame, a board no larger than it fills, its photos in the squares
// and the Find box, its words for the screen reader, its recordings for the voice.
#include "ModalScript.h"
#include "ProgramRig.h"
#include "SetFolder.h"
#include "XServer.h"
#include "rules/SoundCues.h"
#include "toolkit/DrawGrid.h"
#include "windows/AskName.h"
#include "windows/Scores.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <array>
#include <cstdlib>

namespace tandoro {
namespace {

constexpr std::array<const char*, 6> Names = {"a-grandma", "b-dog", "c-house", "d-ball", "e-cat", "f-tree"};
const std::array<QColor, 6> Colors = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::magenta, Qt::darkGreen};

std::string Png(const QColor& color)
{
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

bool Near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) < 8 && std::abs(a.green() - b.green()) < 8
        && std::abs(a.blue() - b.blue()) < 8;
}

// The game itself, on whatever platform the process has.
void PlayAGameOnASet()
{
    test::SetFolder folder;
    ::setenv("XDG_DATA_HOME", folder.root().c_str(), 1);
    const std::filesystem::path set = folder.root() / "Tandoro" / "pictures" / "family";
    for (std::size_t i = 0; i < Names.size(); ++i)
        folder.Write(set / (std::string(Names[i]) + ".png"), Png(Colors[i]));
    folder.Write(set / "a-grandma.txt", "grandma\n");
    const std::filesystem::path findGrandma =
        folder.Write(set / "a-grandma.wav", test::WaveBytes(16000, 8000));
    const std::filesystem::path allFound = folder.Write(set / "all-found.wav", test::WaveBytes(16000, 8000));

    test::ProgramRig rig;
    Settings stored = Settings::Defaults();
    stored.PictureSet = "family";  // a 3 × 3 board asked for, six pictures to fill it
    ASSERT_TRUE(rig.store().SaveSettings(stored).Ok);
    TGameForm& form = *rig.windows.GameForm;
    std::shared_ptr<const SetInLanguage> shown;
    std::vector<SoundCue> cues;
    QObject::connect(&form, &TGameForm::pictureSetShown,
                     [&](std::shared_ptr<const SetInLanguage> s) { shown = s; });
    QObject::connect(&form, &TGameForm::gameEvent,
                     [&](SoundEvent event, const Settings& settings, std::int32_t target) {
                         cues.push_back(CueFor(event, settings, target, {}, shown.get()));
                     });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.pictures().Set != nullptr; }, 20000))
        << "the set was never read";
    ASSERT_NE(shown, nullptr);

    // The largest board six pictures fill: two columns, three rows, dealt anew on the set.
    const BoardModel& model = rig.state.model;
    EXPECT_EQ(form.GameGrid->colCount(), 2);
    EXPECT_EQ(form.GameGrid->rowCount(), 3);
    ASSERT_EQ(model.TargetItem(), 0);
    EXPECT_TRUE(form.Target->accessibleName().endsWith(QStringLiteral("grandma")))
        << form.Target->accessibleName().toStdString();
    ASSERT_FALSE(cues.empty());
    EXPECT_EQ(cues.back().Phrase, "Find grandma.");
    EXPECT_EQ(cues.back().Recording, findGrandma.string());
    const QImage findBox = form.Target->pixmap().toImage();
    EXPECT_TRUE(Near(findBox.pixelColor(findBox.width() / 2, findBox.height() / 2), Colors[0]));

    test::ModalScript script;
    script.OnModal<TdlgAskName>([](TdlgAskName& prompt) {
        QTest::keyClicks(prompt.edName, QStringLiteral("Ann"));
        QTest::mouseClick(prompt.btnOK, Qt::LeftButton);
    });
    script.OnModal<TdlgScores>([](TdlgScores& scores) { scores.accept(); });
    for (int find = 0; find < 6; ++find) {
        const std::int32_t item = model.TargetItem();
        ASSERT_EQ(item, find);
        int col = -1;
        int row = -1;
        for (int c = 0; c < 2; ++c) {
            for (int r = 0; r < 3; ++r) {
                if (model.CellIndex(c, r) == model.TargetCell) {
                    col = c;
                    row = r;
                }
            }
        }
        ASSERT_GE(col, 0);
        const QRect square = form.GameGrid->cellRect(col, row);
        QTest::mouseClick(form.GameGrid, Qt::LeftButton, {}, square.center());
        // The uncovered square shows the set's photo of the item, drawn whole inside it.
        const QImage board = form.GameGrid->grab().toImage();
        const qreal ratio = board.devicePixelRatio();
        EXPECT_TRUE(Near(board.pixelColor(square.center() * ratio), Colors[static_cast<std::size_t>(item)]))
            << "find " << find;
        rig.Tick();
    }
    EXPECT_EQ(script.StepsMet(), 2u) << "the name prompt and the scores";
    EXPECT_EQ(rig.state.scores.Entry(6).Name, "Ann");
    const auto cheered = std::find_if(
        cues.begin(), cues.end(), [](const SoundCue& cue) { return cue.Phrase.rfind("All found!", 0) == 0; });
    ASSERT_NE(cheered, cues.end());
    // A first score is a new best, which the set has no recording of: the game's own is said.
    EXPECT_EQ(cheered->Phrase, "All found! That is a new best!");
    EXPECT_EQ(cheered->Recording, "");
    (void)allFound;
}

// Run again on an X server of its own, the game's windows then real ones on a real display.
TEST(FamilyPicturesPlayTest, AGameOnASetsPicturesIsPlayedToItsEndOnAnXServer)
{
    if (qgetenv("QT_QPA_PLATFORM") == "xcb") {
        PlayAGameOnASet();
        return;
    }
    test::XServer server(QSize(1024, 768), false);
    ASSERT_TRUE(server.ready()) << "Xvfb (Debian package xvfb) did not start";
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), server.display());
    // Under LeakSanitizer the verdict is the game's, not that of the system's libraries.
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               QStringLiteral("suppressions=%1").arg(QStringLiteral(TANDORO_LSAN_SUPPRESSIONS)));
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::MergedChannels);
    game.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral(
                   "--gtest_filter=FamilyPicturesPlayTest.AGameOnASetsPicturesIsPlayedToItsEndOnAnXServer")});
    ASSERT_TRUE(game.waitForFinished(120000));
    const std::string output = game.readAll().toStdString();
    EXPECT_EQ(game.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

}  // namespace
}  // namespace tandoro
