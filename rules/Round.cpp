// Rounding with halves to even, independent of the floating-point rounding mode in force.
#include "rules/Round.h"

#include <cmath>

namespace tandoro {

std::int32_t Round(double x)
{
    double nearest = std::round(x);  // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5)
        nearest = 2.0 * std::round(x / 2.0);
    return static_cast<std::int32_t>(nearest);
}

}  // namespace tandoro
