// The watermark of a page: its text drawn large and light grey along the page's diagonal,
// behind the page's own text, on screen and on paper alike.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <string>

class QSGraphics;

// Draws nothing for an empty text or an empty area. The text is set in bold Arial at 288
// points, made one point smaller until the turned text lies wholly inside the area, and never
// smaller than 20 points: at 20 it is drawn even when it does not fit. Its centre is the
// area's centre.
void QSDrawWatermarkText(QSGraphics& graphics, const std::string& text,
                         const QSGenericRect<int>& area);
