/*
 * Scales and rounds the edges, then takes the size from them: x 1, width 1 at scale 1.5 gives
 * edges 2 and 3, so width 1.
 */
#include "core/geometry/QSScaleRect.h"

#include "core/geometry/QSRoundToInt.h"

#include <algorithm>
#include <cstdlib>

QSGenericRect<int> QSScaleRect(const QSGenericRect<int>& rect, double scale) {
    const int left = QSRoundToInt(rect.x * scale);
    const int top = QSRoundToInt(rect.y * scale);
    // Added as double, so that the sum cannot overflow int.
    const int right = QSRoundToInt((static_cast<double>(rect.x) + rect.width) * scale);
    const int bottom = QSRoundToInt((static_cast<double>(rect.y) + rect.height) * scale);
    // A negative scale swaps the edges; min and abs restore their order.
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left),
            std::abs(bottom - top)};
}
