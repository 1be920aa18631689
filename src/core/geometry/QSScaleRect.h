// Scaling of integer rectangles from document units to a zoomed device.
#pragma once

#include "core/geometry/QSGenericRect.h"

// Both corners multiplied by the scale and rounded with QSRoundToInt, so that neighbouring
// rectangles stay neighbours; the result is normalised so that width and height are not negative.
QSGenericRect<int> QSScaleRect(const QSGenericRect<int>& rect, double scale);
