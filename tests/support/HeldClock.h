// The game window's clock held still for a test that ticks the game itself.
#pragma once

#include <QTimer>

namespace tandoro::test {

// The tests tick the game themselves, by calling TimerTimer. The window's clock keeps running,
// as the window expects, but so slowly that it never ticks during a test: a tick of its own,
// in a test slowed down by the sanitizers, would judge a square before the test does.
inline void HoldTheClock(QTimer& timer)
{
    timer.setInterval(24 * 60 * 60 * 1000);
}

}  // namespace tandoro::test
