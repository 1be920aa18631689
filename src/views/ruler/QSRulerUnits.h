// The ruler's units: pixels per inch at a display scaling, snapping a pointer to sixteenths of
// an inch, and the action ids under which ruler edits are undone.
#pragma once

#include <cstdint>

// Undo action ids of the ruler's edits; their menu titles come from the string tables.
enum QSRulerAction : std::int32_t {
    kQSRulerSetIndents = 17,
    kQSRulerAddTab = 23,
    kQSRulerRemoveTab = 24,
    kQSRulerMoveTab = 25,
};

// A scaling in per mille (1000 = 100 %) gives scaling × 72 / 1000 pixels per inch, rounded half
// away from zero.
double QSRulerPixelsPerInch(int scaling);

// Inches at a ruler x, to the nearest sixteenth; a half sixteenth rounds up.
double QSRulerSnap(int x, double ppi);
