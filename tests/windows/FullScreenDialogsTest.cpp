// Every dialog and box the game opens, opened over the game in full screen on each screen of the
// runs and in every language: the whole of it on the screen, each control inside its dialog, each
// text whole in its control, and Qt's own parts (spin arrows, check boxes, menus, tooltips) grown
// with the rest.
#include "ModalScript.h"
#include "WindowRig.h"
#include "toolkit/DesignScale.h"
#include "toolkit/DrawGrid.h"
#include "toolkit/Fit.h"
#include "toolkit/Forms.h"
#include "windows/About.h"
#include "windows/AskName.h"
#include "windows/ColorGrid.h"
#include "windows/FullScreen.h"
#include "windows/Language.h"
#include "windows/Scores.h"
#include "windows/SetupDialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QToolTip>

#include <string>
#include <vector>

namespace tandoro {
namespace {

using test::ModalScript;

const QStringList Languages = {QStringLiteral("en"), QStringLiteral("de"),   QStringLiteral("es"),
                               QStringLiteral("fr"), QStringLiteral("it"),   QStringLiteral("nl"),
                               QStringLiteral("pl"), QStringLiteral("pt_BR")};

// A name as long as the scores table shows whole in a window at scale 1, in every language.
const char* const LongName = "Maximiliane";

std::string Describe(const QWidget& widget)
{
    const QString name = widget.objectName().isEmpty() ? QString::fromLatin1(widget.metaObject()->className())
                                                       : widget.objectName();
    return name.toStdString();
}

std::string Text(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x"
        + std::to_string(r.height());
}

// What is wrong with the window as shown, one line each; empty when it is whole.
class Wholeness {
public:
    void Check(const QWidget& window, const std::string& what)
    {
        m_what = what;
        const QRect screen = window.screen()->availableGeometry();
        // A Wayland compositor places the window where it will and tells no one: there only
        // its size can be held against the screen's.
        const bool placedHere = !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
        const QRect frame = window.frameGeometry();
        if (placedHere ? !screen.contains(frame)
                       : frame.width() > screen.width() || frame.height() > screen.height())
            Add("the window at " + Text(frame) + " is not inside the screen " + Text(screen));
        for (const QWidget* control : window.findChildren<QWidget*>()) {
            if (control->window() != &window || !control->isVisibleTo(&window))
                continue;
            const QRect inWindow(control->mapTo(&window, QPoint(0, 0)), control->size());
            if (!window.rect().contains(inWindow))
                Add(Describe(*control) + " at " + Text(inWindow) + " is not inside the window");
            if (control->parentWidget() != &window
                && !control->parentWidget()->rect().contains(control->geometry()))
                Add(Describe(*control) + " is not inside " + Describe(*control->parentWidget()));
            CheckText(*control);
        }
    }

    void Add(const std::string& problem) { m_problems.push_back(m_what + ": " + problem); }
    const std::vector<std::string>& problems() const { return m_problems; }

private:
    void Fits(const QWidget& control, const QString& text, int needed, int room, int lineHeight)
    {
        if (needed > room)
            Add(Describe(control) + " \"" + text.toStdString() + "\" needs " + std::to_string(needed)
                + " pixels, has " + std::to_string(room));
        // A line's height includes its leading: a design pixel of it lost to the rounding of
        // the font's size cuts nothing.
        if (lineHeight > control.height() + qCeil(DesignScale(control)))
            Add(Describe(control) + " \"" + text.toStdString() + "\" is " + std::to_string(lineHeight)
                + " pixels high, its control " + std::to_string(control.height()));
    }

    void CheckText(const QWidget& control)
    {
        const int line = control.fontMetrics().height();
        if (const auto* label = qobject_cast<const QLabel*>(&control)) {
            if (label->text().isEmpty() || !label->pixmap().isNull())
                return;
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    Add(Describe(control) + " \"" + label->text().toStdString() + "\" is cut at the bottom");
                return;
            }
            // A caption with a buddy shows its mnemonic's mark underlined, not as a character.
            QString shown = label->text();
            if (label->buddy() != nullptr)
                shown.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
            int widest = 0;
            for (const QString& each : shown.split(QLatin1Char('\n')))
                widest = std::max(widest, label->fontMetrics().horizontalAdvance(each));
            Fits(control, label->text(), widest, label->contentsRect().width(), line);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
            if (!button->text().isEmpty())
                Fits(control, button->text(), CaptionWidth(*button), button->width(), line);
        } else if (const auto* box = qobject_cast<const QGroupBox*>(&control)) {
            if (!box->title().isEmpty())
                Fits(control, box->title(), CaptionWidth(*box), box->width(), line);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(&control)) {
            if (!edit->text().isEmpty())
                Fits(control, edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()),
                     edit->contentsRect().width() - edit->textMargins().left() - edit->textMargins().right(),
                     line);
        } else if (const auto* grid = qobject_cast<const TDrawGrid*>(&control)) {
            CheckGrid(*grid);
        }
    }

    // The scores table paints in design pixels, its texts in its own font.
    void CheckGrid(const TDrawGrid& grid)
    {
        const auto* scores = qobject_cast<const TdlgScores*>(grid.window());
        if (scores == nullptr || &grid != scores->ScoreGrid)
            return;
        const QFontMetrics metrics(grid.font());
        const qreal scale = DesignScale(grid);
        for (int col = 0; col < TdlgScores::ColCount; ++col) {
            const QRect cell = grid.cellWidgetRect(col, 0);
            // Cells inside the grid, on the screen.
            if (!grid.rect().contains(cell))
                Add("score column " + std::to_string(col) + " at " + Text(cell) + " is not inside the grid");
            for (int row = 0; row < TdlgScores::RowCount; ++row) {
                const QString& text = scores->Cells(col, row);
                if (text.isEmpty())
                    continue;
                // Text offset 2 on either side, in design pixels.
                const int needed = qCeil((metrics.horizontalAdvance(text) + 4) * scale);
                if (needed > cell.width())
                    Add("score cell \"" + text.toStdString() + "\" needs " + std::to_string(needed)
                        + " pixels, has " + std::to_string(cell.width()));
                if (qCeil((metrics.height() + 2) * scale) > cell.height())
                    Add("score cell \"" + text.toStdString() + "\" is cut at the bottom");
            }
        }
    }

    std::string m_what;
    std::vector<std::string> m_problems;
};

std::string Lines(const std::vector<std::string>& problems)
{
    std::string all;
    for (const std::string& p : problems)
        all += p + "\n";
    return all;
}

class FullScreenDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // As the program sets it, for what Qt makes on its own.
        QApplication::setFont(GameFont());
        rig.StoreBoard(5, 5);
        rig.Show();
        rig.form.fullScreen().Enter();
        const QSize screen = rig.form.screen()->geometry().size();
        ASSERT_TRUE(QTest::qWaitFor([&] { return rig.form.size() == screen; }, 5000));
        QCoreApplication::processEvents();
        scale = rig.form.fullScreen().scale();
    }
    void TearDown() override
    {
        LoadLanguage({QStringLiteral("en")});
        QApplication::setFont(QFont());
    }

    // Opens the dialog modally over the game, checks it while open, and closes it.
    void CheckOpened(QDialog& dialog, const std::string& what,
                     const std::function<void()>& alsoWhileOpen = {})
    {
        bool opened = false;
        QTimer::singleShot(0, &dialog, [&] {
            opened = true;
            whole.Check(dialog, what);
            if (alsoWhileOpen)
                alsoWhileOpen();
            dialog.done(QDialog::Rejected);
        });
        dialog.exec();
        EXPECT_TRUE(opened) << what;
    }

    test::WindowRig rig;
    qreal scale = 1.0;
    Wholeness whole;
};

TEST_F(FullScreenDialogsTest, EveryDialogAndBoxIsWholeOnTheScreenInEveryLanguage)
{
    for (const QString& language : Languages) {
        LoadLanguage({language});
        const std::string in = " (" + language.toStdString() + ")";

        TAboutBox about(&rig.form);
        CheckOpened(about, "about" + in);

        TdlgSetup setup(rig.form.pictures(), &rig.form);
        setup.Load(rig.state.settings);
        CheckOpened(setup, "setup" + in);

        TdlgAskName askName(&rig.form);
        CheckOpened(askName, "name prompt" + in, [&] {
            // Set, not typed: Qt 6.4's Wayland plugin crashes on a key sent to a line edit where
            // the compositor gives no keyboard, as a headless one does.
            askName.edName->setText(QString::fromLatin1(LongName));
            whole.Check(askName, "name prompt with a name" + in);
        });

        // Right after a new best, its holder's name in the table.
        BestScoreTable scores;
        scores.SetEntry(25, 30, LongName);
        scores.SetEntry(4, 4, LongName);
        ASSERT_TRUE(rig.state.store.SaveScores(scores).Ok);
        TdlgScores dlgScores(rig.state.store, &rig.form);
        // Twice: the first showing and a later one.
        CheckOpened(dlgScores, "scores" + in);
        CheckOpened(dlgScores, "scores again" + in);

        // The questions and notices, over the game.
        SetMessageDlgHook([&](QMessageBox& box) {
            box.show();
            QCoreApplication::processEvents();
            whole.Check(box, "box \"" + box.text().toStdString() + "\"" + in);
            box.hide();
            return mrNo;
        });
        MessageDlg(QCoreApplication::translate("tandoro::TGameForm", "Exit Tandoro?"), mtConfirmation,
                   mbYes | mbNo);
        MessageDlg(QCoreApplication::translate("tandoro::TGameForm", "All done!"), mtInformation, mbOK);
        MessageDlg(QStringLiteral("/home/someone/.config/Tandoro/Tandoro.reg: No space left on device"),
                   mtError, mbOK);
    }
    EXPECT_TRUE(whole.problems().empty()) << Lines(whole.problems());
}

// How many pixels from the left edge, along the middle row, are darker than the middle of the
// control: the width of its outline.
int OutlineWidth(QWidget& control)
{
    // The control alone, without what lies in it.
    QImage shot(control.size() * control.devicePixelRatio(), QImage::Format_ARGB32);
    shot.setDevicePixelRatio(control.devicePixelRatio());
    control.render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const int y = shot.height() / 2;
    const int face = shot.pixelColor(shot.width() / 2, y).lightness();
    int x = 0;
    while (x < shot.width() / 4 && shot.pixelColor(x, y).lightness() < face - 40)
        ++x;
    return qRound(x / control.devicePixelRatio());
}

TEST_F(FullScreenDialogsTest, QtsOwnPartsGrowWithTheDesign)
{
    TdlgSetup setup(rig.form.pictures(), &rig.form);
    setup.Load(rig.state.settings);
    QStyle& plain = *QApplication::style();
    CheckOpened(setup, "setup", [&] {
        const qreal s = DesignScale(setup);
        EXPECT_EQ(s, scale);
        // The spin arrows, the check marks and the outlines at the scale.
        QStyleOptionSpinBox spin;
        spin.initFrom(setup.seColumns);
        spin.rect = setup.seColumns->rect();
        spin.frame = true;
        spin.subControls = QStyle::SC_All;
        const int arrows =
            setup.seColumns->style()
                ->subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxUp, setup.seColumns)
                .width();
        EXPECT_GE(
            arrows,
            qFloor(plain.subControlRect(QStyle::CC_SpinBox, &spin, QStyle::SC_SpinBoxUp, nullptr).width()
                   * s));
        QStyleOptionButton mark;
        mark.initFrom(setup.cbMustWin);
        mark.rect = setup.cbMustWin->rect();
        EXPECT_GE(setup.cbMustWin->style()
                      ->subElementRect(QStyle::SE_CheckBoxIndicator, &mark, setup.cbMustWin)
                      .width(),
                  qFloor(plain.pixelMetric(QStyle::PM_IndicatorWidth) * s));
        if (s >= 2) {
            EXPECT_GE(OutlineWidth(*setup.btnCancel), 2) << "the Cancel button's outline is a hairline";
            EXPECT_GE(OutlineWidth(*setup.grpGridSize), 2) << "the group's frame is a hairline";
        }

        // The colour menu, and the colour chooser from it.
        ModalScript script;
        script.OnMenu([&](QMenu& menu) {
            EXPECT_EQ(menu.font().pixelSize(), qRound(13 * s));
            const QRect screen = menu.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(menu.geometry())) << Text(menu.geometry());
            // As wide as the same menu at scale 1, magnified, so no text is cut short.
            QMenu designed;
            designed.setFont(GameFont());
            for (QAction* action : menu.actions())
                designed.addAction(action);
            EXPECT_GE(menu.width(), qFloor(designed.sizeHint().width() * s) - 1);
            for (QAction* action : menu.actions()) {
                if (action->isSeparator())
                    continue;
                const QRect item = menu.actionGeometry(action);
                EXPECT_GE(item.height(), menu.fontMetrics().height()) << action->text().toStdString();
                EXPECT_GE(item.width(), menu.fontMetrics().horizontalAdvance(action->text()))
                    << action->text().toStdString();
            }
            menu.close();
        });
        if (!setup.cbColors->isChecked())
            QTest::mouseClick(setup.cbColors, Qt::LeftButton);
        const QRect cell = setup.ColorsGrid->cellWidgetRect(0, 0);
        QTest::mouseClick(setup.ColorsGrid, Qt::LeftButton, {}, cell.center());
        EXPECT_EQ(script.StepsMet(), 1u) << "the colour menu never opened";

        ModalScript chooserScript;
        chooserScript.OnModal<QColorDialog>([&](QColorDialog& chooser) {
            whole.Check(chooser, "colour chooser");
            chooser.reject();
        });
        setup.ColorsGrid->menuColor->trigger();
        EXPECT_EQ(chooserScript.StepsMet(), 1u) << "the colour chooser never opened";

        // A tooltip, in the font at the scale.
        const QPoint at = setup.seColumns->rect().center();
        QHelpEvent help(QEvent::ToolTip, at, setup.seColumns->mapToGlobal(at));
        QCoreApplication::sendEvent(setup.seColumns, &help);
        const QLabel* tip = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->inherits("QTipLabel") && widget->isVisible())
                tip = static_cast<QLabel*>(widget);
        }
        ASSERT_NE(tip, nullptr) << "no tooltip";
        EXPECT_GE(QFontInfo(tip->font()).pixelSize(),
                  qFloor(QFontInfo(QApplication::font()).pixelSize() * s));
        QToolTip::hideText();
    });
    EXPECT_TRUE(whole.problems().empty()) << Lines(whole.problems());
}

}  // namespace
}  // namespace tandoro
