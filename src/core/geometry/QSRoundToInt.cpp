/*
 * Settles NaN and out-of-range values first, because casting them to int is undefined, then shifts
 * by a half and truncates.
 */
#include "core/geometry/QSRoundToInt.h"

#include <climits>
#include <cmath>

int QSRoundToInt(double value) {
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    if (value >= 0)
        return static_cast<int>(value + 0.5);
    double y = value - 0.5;
    // -2.5 becomes -3.0, already whole, so 1 is added to give -2; -2.6 becomes -3.1 and truncates
    // to -3.
    if (y == std::trunc(y))
        y += 1;
    return static_cast<int>(y);
}
