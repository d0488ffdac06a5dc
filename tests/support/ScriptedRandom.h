// A generator whose draws a test scripts, and which records every range it was asked for.
#pragma once

#include "rules/Random.h"

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace tandoro::test {

class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<std::int32_t> draws) : m_draws(draws) {}

    void Push(std::int32_t draw) { m_draws.push_back(draw); }
    void Push(std::initializer_list<std::int32_t> draws) { m_draws.insert(m_draws.end(), draws); }

    // Draws past the script give 0; a scripted draw outside 0..n-1 is a broken script.
    std::int32_t Next(std::int32_t n) override
    {
        asked.push_back(n);
        if (m_draws.empty())
            return 0;
        const std::int32_t r = m_draws.front();
        m_draws.pop_front();
        if (r < 0 || r >= n)
            throw std::logic_error("scripted draw outside 0..n-1");
        return r;
    }

    std::size_t Remaining() const { return m_draws.size(); }

    std::vector<std::int32_t> asked;  // the n of every draw, in order

private:
    std::deque<std::int32_t> m_draws;
};

}  // namespace tandoro::test
