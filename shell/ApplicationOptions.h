// The application-wide options set once at start-up: title, icon and the look of hints.
#pragma once

class QApplication;

namespace tandoro {

// Hints stay up for 10 seconds (Qt's own time for a short text) and show 500 ms after the
// pointer comes to rest, in an aqua box. Call once, before any window is made.
void SetApplicationOptions(QApplication& app);

// Milliseconds before a hint is shown.
constexpr int HintPause = 500;

}  // namespace tandoro
