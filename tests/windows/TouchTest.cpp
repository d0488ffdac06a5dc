// A child's fingers on the game window, through a touch screen the test makes: a tap is a click,
// a slide is not, and a palm beside the finger turns nothing over.
#include "WindowRig.h"

#include <gtest/gtest.h>

#include <QPointingDevice>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <sstream>
#include <string>

namespace tandoro {
namespace {

// A touch script: frames separated by '|', each a list of points, each point an action, a
// finger and a place: "p0A" presses finger 0 on square A, "m0A+6,8" moves it to 6, 8 window
// pixels from A's centre, "r0A" lifts it there, "c" cancels. A finger held still is written as
// moved to where it is ("m1B"), as touch screens report it.
// Places: A, B, C the squares 0, 4 and 8 of the 3 × 3 board, N the New game button.
struct TouchCase {
    const char* what;
    const char* script;
    const char* states;  // the board afterwards, as BoardFixture writes it
    int tries;
    bool newGame = false;  // the New game button was pressed
};

QPoint Place(const test::WindowRig& rig, char name)
{
    if (name == 'N')
        return rig.form.btnNewGame->geometry().center();
    const int cell = name == 'A' ? 0 : name == 'B' ? 4 : 8;
    return rig.form.GameGrid->mapTo(&rig.form, rig.CellPoint(cell / rig.Rows(), cell % rig.Rows()));
}

void Play(test::WindowRig& rig, QPointingDevice* device, const std::string& script)
{
    std::istringstream frames(script);
    std::string frame;
    while (std::getline(frames, frame, '|')) {
        auto touch = QTest::touchEvent(&rig.form, device, false);
        std::istringstream points(frame);
        std::string point;
        bool cancelled = false;
        while (points >> point) {
            if (point == "c") {
                cancelled = true;
                continue;
            }
            const int id = point[1] - '0';
            QPoint at = Place(rig, point[2]);
            if (const std::size_t plus = point.find('+'); plus != std::string::npos) {
                const std::string offset = point.substr(plus + 1);
                const std::size_t comma = offset.find(',');
                at += QPoint(std::stoi(offset.substr(0, comma)), std::stoi(offset.substr(comma + 1)));
            }
            switch (point[0]) {
            case 'p': touch.press(id, at); break;
            case 'm': touch.move(id, at); break;
            case 'r': touch.release(id, at); break;
            default: FAIL() << "unknown touch " << point;
            }
        }
        if (cancelled) {
            QTouchEvent cancel(QEvent::TouchCancel, device);
            QCoreApplication::sendEvent(rig.form.GameGrid, &cancel);
        } else {
            touch.commit();
        }
    }
}

TEST(TouchTest, ATapIsAClickAndNothingElseIs)
{
    const TouchCase cases[] = {
        {"a tap", "p0A | r0A", "S........", 1},
        {"a tap on another square", "p0B | r0B", "....S....", 1},
        {"a tap that slides 10 pixels", "p0A | m0A+6,8 | r0A+6,8", "S........", 1},
        {"a tap that slides 10 pixels and back", "p0A | m0A+0,10 | r0A", "S........", 1},
        {"a slide of 11 pixels", "p0A | m0A+0,11 | r0A+0,11", ".........", 0},
        {"a slide away and back", "p0A | m0A+30,0 | r0A", ".........", 0},
        {"a slide onto the next square", "p0A | m0B | r0B", ".........", 0},
        {"a palm beside the finger", "p0A p1B p2C | r0A m1B m2C | r1B r2C", "S........", 1},
        {"a palm down first, lifted last", "p0B | p1A m0B | r1A m0B | r0B", "S........", 1},
        {"a palm down first and a tap beside it, twice", "p0B | p1A m0B | r1A m0B | p1C m0B | r1C m0B",
         "........S", 2},
        {"two quick taps of one finger", "p0A | r0A | p0B | r0B", "....S....", 2},
        {"a touch the system cancels", "p0A | c", ".........", 0},
        {"a tap of the New game button", "p0A | r0A | p0N | r0N", ".........", 0, true},
        {"a finger on the board and a palm on a button", "p0A p1N | m0A r1N | r0A", "S........", 1},
    };
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    for (const TouchCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::WindowRig rig;
        rig.StoreBoard(3, 3);
        rig.Show();
        int dealt = 0;
        QObject::connect(rig.form.btnNewGame, &QPushButton::clicked, [&dealt] { ++dealt; });
        Play(rig, screen.get(), c.script);
        EXPECT_EQ(rig.States(), c.states);
        EXPECT_EQ(rig.state.model.Tries, c.tries);
        EXPECT_EQ(dealt, c.newGame ? 1 : 0);
    }
}

}  // namespace
}  // namespace tandoro
