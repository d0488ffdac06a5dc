// The clock-seeded generator the program plays with.
#include "rules/Random.h"

#include <chrono>

namespace tandoro {

ClockRandom::ClockRandom()
    : m_engine(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()))
{
}

std::int32_t ClockRandom::Next(std::int32_t n)
{
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(m_engine);
}

}  // namespace tandoro
