// A clock a test moves by hand, for the rules that wait.
#pragma once

#include "rules/Clock.h"

#include <cstdint>

namespace tandoro::test {

class FakeClock final : public Clock {
public:
    std::int64_t Milliseconds() const override { return Now; }
    void Advance(std::int64_t ms) { Now += ms; }

    std::int64_t Now = 1000;
};

}  // namespace tandoro::test
