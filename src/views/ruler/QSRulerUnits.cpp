/*
 * Works out ruler distances by plain floating-point arithmetic, without state.
 */
#include "views/ruler/QSRulerUnits.h"

#include <cmath>

double QSRulerPixelsPerInch(int scaling) {
    return std::round(static_cast<double>(scaling) * 72.0 / 1000.0);
}

double QSRulerSnap(int x, double ppi) {
    constexpr double kSixteenth = 0.0625;
    const double inches = x / ppi;
    // At 72 pixels per inch, x = 7 is 0.0972 inches; the rest, 0.0347, exceeds 0.03125, so the
    // result is 0.125.
    const double rest = std::fmod(inches, kSixteenth);
    return rest < kSixteenth / 2 ? std::floor(inches * 16) / 16 : std::ceil(inches * 16) / 16;
}
