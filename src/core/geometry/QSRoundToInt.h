// Rounding of a length or coordinate in floating point to the whole units a rectangle holds.
#pragma once

// Rounds to the nearest int, halves toward positive infinity (2.5 gives 3, -2.5 gives -2).
// Values beyond the int range give the nearest end of it; NaN gives 0.
int QSRoundToInt(double value);
