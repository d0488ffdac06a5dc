// The program's one pseudo-random generator, passed in so tests can script its draws.
#pragma once

#include <cstdint>
#include <random>

namespace tandoro {

class Random {
public:
    virtual ~Random() = default;
    // A number drawn uniformly from 0..n-1. Precondition: n >= 1.
    virtual std::int32_t Next(std::int32_t n) = 0;
};

// Seeded once from the clock when constructed.
class ClockRandom final : public Random {
public:
    ClockRandom();
    std::int32_t Next(std::int32_t n) override;

private:
    std::mt19937 m_engine;
};

}  // namespace tandoro
