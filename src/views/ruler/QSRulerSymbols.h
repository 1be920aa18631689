// The small shapes a ruler draws: the tab kinds' symbols and the indent markers' houses, and the
// colours they share.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/prefs/QSColor.h"

#include <cstdint>

class QSGraphics;

// A tab drawn as the source of a drag, and a marker's fill while it is one.
QSColor QSRulerHighlightColor();

// The symbol of a tab kind (1 Left, 2 Center, 3 Right, 4 Decimal) with its stem at x, from y + 1
// down to y + 7.
void QSRulerDrawTabSymbol(QSGraphics& graphics, int32_t kind, QSGenericPoint<int> at,
                          const QSColor& color);

// An indent marker 9 pixels wide with its top left at the point: the first-line marker narrows
// to a point at its bottom, the other two widen from a point at their top, and the left one
// stands on a 9 by 6 handle.
void QSRulerDrawMarker(QSGraphics& graphics, int32_t kind, QSGenericPoint<int> topLeft,
                       bool highlighted);
