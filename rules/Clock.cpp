// The program's clock.
#include "rules/Clock.h"

#include <chrono>

namespace tandoro {

std::int64_t SteadyClock::Milliseconds() const
{
    // Counted from an unspecified start and never set back, so only differences between readings
    // mean anything.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace tandoro
