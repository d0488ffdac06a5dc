// The clock the rules that wait are given: scanning's steps, dwell's wait and the playtime limit.
#pragma once

#include <cstdint>

namespace tandoro {

// Milliseconds on a clock that never goes back; only differences of its readings mean anything.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t Milliseconds() const = 0;
};

// The program's: the system's monotonic clock.
class SteadyClock final : public Clock {
public:
    std::int64_t Milliseconds() const override;
};

}  // namespace tandoro
