// The positions and rectangles of one engine text, as the text's Geometry(): the caret's,
// a line's and a range's rectangles, the page settings they are laid out by, what lies under a
// view point, the selection's region and the scroll values of the view's edges. View points
// and rectangles are in the coordinates the text is drawn in: scrolled and scaled.
// Defined with the display (enginetext/display/QSRozavTextHits.cpp and QSRozavTextRects.cpp).
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "engine/record/PgEngineRecord.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeSpec.h"
#include "text/regions/QSRegion.h"

#include <cstdint>

class QSRozavText;

class QSRozavTextGeometry {
public:
    explicit QSRozavTextGeometry(QSRozavText& text) : mText(text) {}
    QSRozavTextGeometry(const QSRozavTextGeometry&) = delete;
    QSRozavTextGeometry& operator=(const QSRozavTextGeometry&) = delete;

    // --- Rectangles.
    // The caret's left edge, width and bottom, as tall as the font at the position.
    QSGenericRect<int> GetCaretRect(const QSPositionSpec& position);
    // The linked text's line, when there is one.
    QSGenericRect<int> GetEffectiveLineRect(bool pageRelative, bool scaled,
                                            const QSPositionSpec& position);
    // A range longer than one unit leaves out its last unit.
    QSGenericRect<int> GetTextRect(const QSRangeSpec& range, bool scrolled, bool scaled);
    // By the engine's display scale.
    QSGenericRect<int> ToScreenRect(const QSGenericRect<int>& rect);
    page_settings GetPageInfo();
    // Changes one value of the engine's page settings when it differs, laying the text out
    // again.
    void SetPageSetting(int64_t page_settings::*field, int64_t value);

    // --- View points.
    int PositionFromPoint(const QSGenericPoint<int>& point);
    // What lies under a view point.
    enum QSHitTestResult : int {
        kHitEmbedded = 0,
        kHitSelection = 1,
        kHitText = 2,
        kHitOutside = 3
    };
    QSHitTestResult HitTest(const QSGenericPoint<int>& point);
    // The selection while it meets the visible range, else a caret at the view's middle.
    QSGenericRange<int> GetVisibleSelectionOrCentre();
    // The highlighted selection, scaled, as rectangles; the second only its visible part.
    QSRegion MakeSelectionRegion();
    QSRegion MakeVisibleSelectionRegion();

    // --- Scroll values.
    // The engine's scroll-bar values of the view's top and bottom edges.
    int GetScrollValueAtViewTop();
    int GetScrollValueAtViewBottom();
    // The engine's scroll position, vertical first.
    co_ordinate GetScrollOrigin();

private:
    QSRozavText& mText;
};
