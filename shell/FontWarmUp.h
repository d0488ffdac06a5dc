// The font configuration read on a thread of its own while the program starts.
#pragma once

#include <thread>

namespace tandoro {

// Fontconfig reading its configuration and font caches is about a third of the work before the
// first frame, and it does not need Qt. Made before Qt starts, this reads them on a thread of
// its own; Qt's font database, made where the first text is measured, then finds them read.
// Fontconfig is looked up in the process, not linked: Qt loads it where it uses it, and where
// it is not loaded no thread is started. Join() must come before anything measures or draws
// text (in practice, before the first widget is made), so that Qt never reads fontconfig's
// state while the thread may still be writing it.
class FontWarmUp {
public:
    FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;
    ~FontWarmUp() { Join(); }

    // Waits for the reading to end; at once when there is none, or it has ended or was joined.
    void Join();

private:
    std::thread m_thread;
};

}  // namespace tandoro
