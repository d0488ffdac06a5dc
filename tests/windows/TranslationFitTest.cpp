// Every window in every shipped language: each caption fits its control on one line, inside its
// window, clear of its neighbours; and the words a screen reader hears are the language's own.
#include "ScriptedRandom.h"
#include "rules/ColorNames.h"
#include "rules/ItemWords.h"
#include "rules/PictureWords.h"
#include "rules/Words.h"
#include "store/SettingsStore.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/Fit.h"
#include "toolkit/GlyphButton.h"
#include "toolkit/GroupBox.h"
#include "windows/About.h"
#include "windows/AskName.h"
#include "windows/GameForm.h"
#include "windows/Language.h"
#include "windows/Scores.h"
#include "windows/SetupDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// The language's name in a failure's message.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << text.toStdString();
}

namespace tandoro {
namespace {

// What the program ships, beside English; every window is looked at in each and in English.
const QStringList Shipped = {QStringLiteral("de"),   QStringLiteral("es"), QStringLiteral("fr"),
                             QStringLiteral("it"),   QStringLiteral("nl"), QStringLiteral("pl"),
                             QStringLiteral("pt_BR")};

// Every window of the program, made in the language loaded when the set is made.
struct Windows {
    QTemporaryDir home;
    SettingsStore store{(home.path() + QStringLiteral("/Tandoro.reg")).toStdString()};
    TGameForm form{std::make_unique<test::ScriptedRandom>()};
    TdlgSetup setup{form.pictures()};
    TdlgScores scores{store};
    TdlgAskName askName;
    TAboutBox about;
};

// A caption's control, the width its caption needs, and the controls it must not overlap.
struct Caption {
    const char* name;
    const QWidget* control;
    int needed;
    std::vector<const QWidget*> neighbours;
};

std::vector<Caption> CaptionsOf(Windows& w)
{
    const TGameForm& f = w.form;
    const TdlgSetup& s = w.setup;
    const TdlgAskName& a = w.askName;
    const TAboutBox& b = w.about;
    return {
        {"game: Find box", f.grpFind, CaptionWidth(*f.grpFind), {}},
        {"game: Score box", f.grpScore, CaptionWidth(*f.grpScore), {}},
        {"game: Found", f.lblFoundCaption, CaptionWidth(*f.lblFoundCaption), {f.lblFound}},
        {"game: Tries", f.lblTriesCaption, CaptionWidth(*f.lblTriesCaption), {f.lblTries}},
        {"game: Best score", f.lblBestScoreCaption, CaptionWidth(*f.lblBestScoreCaption), {f.lblBestScore}},
        {"game: New game", f.btnNewGame, CaptionWidth(*f.btnNewGame), {}},
        {"game: About", f.btnAbout, CaptionWidth(*f.btnAbout), {}},
        {"game: Setup", f.btnSetup, CaptionWidth(*f.btnSetup), {}},
        {"game: Scores", f.btnScores, CaptionWidth(*f.btnScores), {}},
        {"game: Exit", f.btnExit, CaptionWidth(*f.btnExit), {}},
        {"setup: Grid size", s.grpGridSize, CaptionWidth(*s.grpGridSize), {s.grpSearchFor}},
        {"setup: Search for", s.grpSearchFor, CaptionWidth(*s.grpSearchFor), {s.grpGridSize}},
        {"setup: OK", s.btnOK, CaptionWidth(*s.btnOK), {}},
        {"setup: Cancel", s.btnCancel, CaptionWidth(*s.btnCancel), {}},
        {"setup: must win", s.cbMustWin, CaptionWidth(*s.cbMustWin), {s.grpGridSize, s.btnCancel, s.btnOK}},
        {"setup: Sounds", s.cbSounds, CaptionWidth(*s.cbSounds), {s.cbMustWin, s.cbVoice, s.btnCancel}},
        {"setup: Say what to find",
         s.cbVoice,
         CaptionWidth(*s.cbVoice),
         {s.cbMustWin, s.cbSounds, s.btnCancel}},
        {"scores: OK", w.scores.btnOK, CaptionWidth(*w.scores.btnOK), {w.scores.btnClearScores}},
        {"scores: Reset", w.scores.btnClearScores, CaptionWidth(*w.scores.btnClearScores), {w.scores.btnOK}},
        {"name: message", a.lblBestMessage, CaptionWidth(*a.lblBestMessage), {a.lblEnterName, a.edName}},
        {"name: Enter your name",
         a.lblEnterName,
         CaptionWidth(*a.lblEnterName),
         {a.edName, a.lblBestMessage}},
        {"name: OK", a.btnOK, CaptionWidth(*a.btnOK), {}},
        {"about: name", b.ProductName, CaptionWidth(*b.ProductName), {b.ProgramIcon, b.Version}},
        {"about: version", b.Version, CaptionWidth(*b.Version), {b.ProgramIcon, b.ProductName}},
        {"about: Close", b.OKButton, CaptionWidth(*b.OKButton), {}},
    };
}

// The room a control may use in its parent: inside a frame's border, or the whole window.
QRect RoomIn(const QWidget& parent)
{
    if (const auto* frame = qobject_cast<const QFrame*>(&parent))
        return frame->contentsRect();
    return parent.rect();
}

class TranslationFitTest : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override { loaded = LoadLanguage({GetParam()}); }
    void TearDown() override { LoadLanguage({QStringLiteral("en")}); }
    QString loaded;
};

TEST(TranslationFitTestLanguages, EveryShippedLanguageIsBuiltIn)
{
    EXPECT_EQ(TranslatedLanguages(), Shipped);
}

// The first language in the desktop's list that the program speaks, English included.
TEST(TranslationFitTestLanguages, TheFirstLanguageOfTheListThatIsSpokenIsLoaded)
{
    struct Case {
        QStringList uiLanguages;
        QString loaded;
    };
    const std::vector<Case> cases = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"pt-BR", "pt"}, "pt_BR"},
        // Portugal's Portuguese is not Brazil's, and nothing else is asked for.
        {{"pt-PT", "pt"}, ""},
        {{"ru-RU", "ru", "fr-CA"}, "fr"},
        // English before a translated language keeps the program in English.
        {{"en-GB", "de"}, ""},
        {{"C"}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LoadLanguage(c.uiLanguages), c.loaded) << c.uiLanguages.join(' ').toStdString();
        // Loaded, the window's words are the language's; otherwise the English.
        EXPECT_EQ(QCoreApplication::translate("tandoro::TGameForm", "Tries:") == QLatin1String("Tries:"),
                  c.loaded.isEmpty())
            << c.uiLanguages.join(' ').toStdString();
        // Qt's standard buttons come in the same language.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel") == QLatin1String("Cancel"),
                  c.loaded.isEmpty())
            << c.uiLanguages.join(' ').toStdString();
    }
    LoadLanguage({QStringLiteral("de")});
    EXPECT_EQ(Words("PictureWords", "cheese"), "Käse");
    LoadLanguage({QStringLiteral("fr")});
    EXPECT_EQ(Words("PictureWords", "cheese"), "fromage");
    EXPECT_EQ(QCoreApplication::translate("tandoro::TGameForm", "All found in %n tries.", nullptr, 2),
              QStringLiteral("Tout trouvé en 2 essais."));
    LoadLanguage({QStringLiteral("pl")});
    EXPECT_EQ(QCoreApplication::translate("tandoro::TGameForm", "All found in %n tries.", nullptr, 5),
              QStringLiteral("Wszystko znalezione w 5 próbach."));
    LoadLanguage({});
    EXPECT_EQ(Words("PictureWords", "cheese"), "cheese");
}

// The store's messages, whole sentences with the file and the reason filled in, in the language
// loaded: a store that is a folder cannot be read, and a store inside a file cannot be saved.
TEST(TranslationFitTestLanguages, TheStoresMessagesAreInTheLanguageLoaded)
{
    QTemporaryDir home;
    const std::string folder = (home.path() + QStringLiteral("/Tandoro.reg")).toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    QFile plain(home.path() + QStringLiteral("/plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const std::string inFile = (plain.fileName() + QStringLiteral("/Tandoro.reg")).toStdString();
    struct Case {
        QString language;
        std::string unreadable;
        std::string notSaved;
        std::string scoresNotSaved;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("de"),
         "Die Einstellungen und Rekorde in „" + folder
             + "“ ließen sich nicht lesen (das ist keine gewöhnliche Datei), darum gelten die "
               "Standardwerte. Die Datei bleibt, wie sie ist.",
         "Die Einstellungen ließen sich nicht in „" + inFile
             + "“ speichern: die Datei ließ sich nicht sperren (",
         "Die Rekorde ließen sich nicht in „" + inFile + "“ speichern: "},
        {QStringLiteral("en"),
         "The settings and best scores in \"" + folder
             + "\" could not be read (it is not a regular file), so the defaults are used. The file is "
               "left as it is.",
         "Could not save the settings to \"" + inFile + "\": the file could not be locked (",
         "Could not save the best scores to \"" + inFile + "\": "},
    };
    for (const Case& c : cases) {
        LoadLanguage({c.language});
        SettingsStore unreadable(folder);
        Settings settings = Settings::Defaults();
        BestScoreTable scores;
        unreadable.LoadSettings(settings, scores);
        EXPECT_EQ(unreadable.LoadNotice(), c.unreadable);
        SettingsStore unsaved(inFile);
        const StoreSaveResult saved = unsaved.SaveSettings(settings);
        EXPECT_FALSE(saved.Ok);
        EXPECT_TRUE(saved.Message.starts_with(c.notSaved)) << saved.Message;
        EXPECT_TRUE(unsaved.SaveScores(scores).Message.starts_with(c.scoresNotSaved));
    }
}

TEST_P(TranslationFitTest, EveryCaptionFitsItsControlInsideItsWindowClearOfItsNeighbours)
{
    ASSERT_EQ(loaded, GetParam() == QLatin1String("en") ? QString() : GetParam());
    Windows windows;
    for (const Caption& caption : CaptionsOf(windows)) {
        const QWidget& control = *caption.control;
        const QRect place = control.geometry();
        EXPECT_LE(caption.needed, control.width()) << caption.name << ": the caption is cut";
        EXPECT_TRUE(RoomIn(*control.parentWidget()).contains(place))
            << caption.name << ": lies outside its window or box";
        for (const QWidget* neighbour : caption.neighbours) {
            // The about box's labels lie in its panel, the rest beside one another.
            const QRect other = neighbour->parentWidget() == control.parentWidget()
                ? neighbour->geometry()
                : QRect(neighbour->parentWidget()->mapTo(control.parentWidget(), neighbour->pos()),
                        neighbour->size());
            EXPECT_FALSE(place.intersects(other))
                << caption.name << ": overlaps " << neighbour->objectName().toStdString()
                << neighbour->metaObject()->className();
        }
    }
    // The name prompt's lines lie inside its frame.
    const TdlgAskName& prompt = windows.askName;
    for (const QLabel* line : {prompt.lblBestMessage, prompt.lblEnterName})
        EXPECT_TRUE(prompt.bvlPrompt->geometry().adjusted(2, 2, -2, -2).contains(line->geometry()))
            << line->text().toStdString();
    // The scores table's headings fit their columns, the grid drawing each two pixels in and
    // keeping two more clear of the heading's shadow line on the right.
    windows.scores.show();
    for (int col = 0; col < TdlgScores::ColCount; ++col) {
        const QString heading = windows.scores.Cells(col, 0);
        EXPECT_FALSE(heading.isEmpty());
        EXPECT_LE(windows.scores.fontMetrics().horizontalAdvance(heading) + 5,
                  windows.scores.ScoreGrid->colWidth(col))
            << heading.toStdString();
    }
    windows.scores.hide();
    // No window grows for its words.
    EXPECT_EQ(windows.form.size(), QSize(600, 450));
    EXPECT_EQ(windows.setup.size(), QSize(442, 369));
    EXPECT_EQ(windows.scores.size(), QSize(353, 345));
    EXPECT_EQ(windows.askName.size(), QSize(313, 139));
    EXPECT_EQ(windows.about.size(), QSize(329, 215));
}

// A child tells the items apart by their words, in every language.
TEST_P(TranslationFitTest, EveryItemHasWordsOfItsOwnInTheLanguage)
{
    std::set<std::string> colors;
    std::set<std::string> subjects;
    for (int item = 0; item < ItemCount; ++item) {
        colors.insert(Words("ColorNames", ColorName(DefaultColors[static_cast<std::size_t>(item)])));
        subjects.insert(Words("PictureWords", PictureSubject(item)));
    }
    EXPECT_EQ(colors.size(), 25u);
    EXPECT_EQ(subjects.size(), 25u);
    const bool english = GetParam() == QLatin1String("en");
    EXPECT_EQ(Words("PictureWords", PictureSubject(0)) == "cheese", english);
    EXPECT_EQ(Words("ColorNames", ColorName(clRed)) == "red", english);
    // What a reader hears of the board's squares and the controls is in the language too.
    Windows windows;
    EXPECT_EQ(windows.form.GameGrid->cellName(0, 0) == QLatin1String("column 1, row 1, face down"), english)
        << windows.form.GameGrid->cellName(0, 0).toStdString();
    EXPECT_EQ(windows.setup.seColumns->accessibleName() == QLatin1String("Columns"), english);
    EXPECT_EQ(windows.setup.imgPicture1->accessibleName() == QLatin1String("cheese"), english);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationFitTest,
                         ::testing::ValuesIn(QStringList{QStringLiteral("en")} + Shipped),
                         [](const ::testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

}  // namespace
}  // namespace tandoro
