#pragma once

#include <cmath>

// Whole numbers the way the bar's values are rounded: halves go to the even
// neighbour (2.5 gives 2, 3.5 gives 4).
inline double roundHalfEven(double x)
{
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return std::round(x);
}
