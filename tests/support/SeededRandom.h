// A generator with a fixed seed: random-looking draws that repeat from run to run.
#pragma once

#include "rules/Random.h"

#include <cstdint>
#include <random>

namespace tandoro::test {

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : m_engine(seed) {}
    std::int32_t Next(std::int32_t n) override
    {
        return std::uniform_int_distribution<std::int32_t>(0, n - 1)(m_engine);
    }

private:
    std::mt19937 m_engine;
};

}  // namespace tandoro::test
