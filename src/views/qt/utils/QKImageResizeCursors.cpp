/*
 * Walks the embedded objects in the visible range of an engine text and registers a cursor
 * rectangle over the resize handle of each image. The rectangles go into the list that
 * QKCursorRects holds, and entries added outside its rebuild callback are lost at the next
 * rebuild.
 */
#include "views/qt/utils/QKImageResizeCursors.h"

#include "engine/embed/PgEngineEmbed.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavText.h"
#include "views/qt/utils/QKCursorRects.h"
#include "views/qt/utils/QKResizeCursors.h"
#include "views/qt/utils/QKViewGeometry.h"

#include <cmath>

namespace QKRozavUtils {

namespace {
constexpr int kHandleSize = 5;

int Unscaled(int value, double scale) { return static_cast<int>(std::lround(value / scale)); }
} // namespace

// Works back to 100 % first, so that the handle grows with the zoom. At 1500 per mille an engine
// rectangle of x 30, y 60, 150 by 75 becomes 20, 40, 100 by 50; the handle starts at 115, 85 and
// scales to 172, 127, 7 by 7. Unscaling rounds, while the final casts cut off the fraction.
QSGenericRect<int> ResizeHandleRect(const QSGenericRect<int>& engineRect, int scaling) {
    // A text reports a positive scaling; anything else is taken as 100 %, never divided by.
    const double scale = scaling > 0 ? scaling / 1000.0 : 1.0;
    const int x = Unscaled(engineRect.x, scale);
    const int y = Unscaled(engineRect.y, scale);
    const int width = Unscaled(engineRect.width, scale);
    const int height = Unscaled(engineRect.height, scale);
    const double handleX = x + width - kHandleSize;
    const double handleY = y + height - kHandleSize;
    return {static_cast<int>(handleX * scale), static_cast<int>(handleY * scale),
            static_cast<int>(kHandleSize * scale), static_cast<int>(kHandleSize * scale)};
}

void AddResizeCursorsToView(QWidget* view, QSRozavText& text) {
    QKCursorRects* rects = QKCursorRects::Of(view);
    if (rects == nullptr)
        return;
    // For an image at offset 10, a selection from 10 to 12 or wider drops the handle, while a
    // caret at 10 keeps it.
    const QSGenericRange<int> selection = text.GetSelection();
    const int scaling = text.GetScaling();
    text.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, text.GetVisibleRange(),
        [&](const QSRozavEmbeddedRef& object, int offset) {
            if (object.GetKind() != QSEmbeddedRef::kEmbeddedData)
                return;
            // An image is two characters; one that the selection covers whole is not resized.
            if (selection.start <= offset && selection.end >= offset + 2)
                return;
            rectangle engineRect{};
            PgEngineGetEmbedRect(text.GetRozavRef(), object.GetEmbedRecord(), offset,
                                 &engineRect);
            const QSGenericRect<int> handle =
                ResizeHandleRect(FromRozavRect(engineRect), scaling);
            rects->Add(QKViewGeometry::ToQRect(handle),
                       QKCoreUtils::NorthEastCursor());
        });
}

} // namespace QKRozavUtils
