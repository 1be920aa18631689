/*
 * Checks rounding to int, including input no int can hold.
 */
#include "core/geometry/QSRoundToInt.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

// Behaves as the floor of value + 0.5: -1.5 gives -1 and -2.6 gives -3. Values out of range stop
// at INT_MIN or INT_MAX, and NaN becomes 0.
TEST(QSRoundToInt, HalvesGoTowardPositiveInfinityAndTheEndsHold) {
    struct Case {
        double value;
        int expected;
    };
    const Case cases[] = {
        {0.5, 1},
        {-0.5, 0},
        {-1.5, -1},
        {2.5, 3},
        {-2.5, -2},
        {-2.6, -3},
        {-2.4, -2},
        {1e300, INT_MAX},
        {-1e300, INT_MIN},
        {0.0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(QSRoundToInt(c.value), c.expected);
    }
}
