// The resize cursor over the embedded images of an engine text shown in a view.
#pragma once

#include "core/geometry/QSGenericRect.h"

class QSRozavText;
class QWidget;

namespace QKRozavUtils {

// Adds a north-east resize cursor rectangle over the handle of every visible image that the
// selection does not cover whole, to the view's cursor rectangles (QKCursorRects); nothing for
// a view without them.
void AddResizeCursorsToView(QWidget* view, QSRozavText& text);

// The handle of an image whose engine rectangle is given at the scaling (per mille), in view
// coordinates: the 5 by 5 square in the bottom-right corner of the unscaled image, scaled.
QSGenericRect<int> ResizeHandleRect(const QSGenericRect<int>& engineRect, int scaling);

} // namespace QKRozavUtils
