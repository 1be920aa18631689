// The platform-neutral half of the track-changes popover: which tracked change lies under a
// point or in a range, what the popover shows of it, where it points, the order in which
// previous and next visit the changes, and when an open popover must close. Showing and hiding
// the popover itself is the platform's.
#pragma once

#include "core/documents/QSWriter.h"
#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRange.h"
#include "core/geometry/QSGenericRect.h"
#include "core/strings/QSString.h"
#include "engine/record/PgEngineStyles.h"

#include <functional>
#include <optional>

class QSRozavText;
class QSSPText;

// What the popover shows of one change.
struct QSTrackChangesPopoverData {
    // The style of the run the popover was asked for, with its marks and time stamps.
    style_info style{};
    // By the deletion number when there is one, else by the addition number; empty when the
    // number names no writer.
    QSWriter writer;
    QSString changeText;
    // Where the change is drawn, in the text view's coordinates.
    QSGenericRect<int> rect;
};

class QSTrackChangesPopoverController {
public:
    using Range = QSGenericRange<int>;
    // A change found by previous or next: its range in the script text (the object's range for
    // a change inside a dual dialogue) and its range in the dual dialogue's columns, counted
    // over the left column's text followed by the right's (none outside one).
    struct QSTrackedRanges {
        Range outer;
        Range inner;
    };

    QSTrackChangesPopoverController() = default;
    virtual ~QSTrackChangesPopoverController() = default;
    QSTrackChangesPopoverController(const QSTrackChangesPopoverController&) = delete;
    QSTrackChangesPopoverController& operator=(const QSTrackChangesPopoverController&) = delete;

    // --- The platform's part.
    virtual void HidePopover() = 0;
    virtual bool IsPopoverShown() = 0;
    virtual Range GetTrackedRange() const { return mOuterRange; }
    virtual Range GetInnerTrackedRange() const { return mInnerRange; }
    virtual void ScrollPositionChanged(const QSGenericPoint<int>& position) = 0;
    // Shows the popover, at once or after the platform's hover delay; answers whether it did.
    virtual bool ShowPopoverView(const QSTrackChangesPopoverData& data, bool delayed) = 0;

    // Shows the change under the view point, or in the range (with the inner range for one
    // inside a dual dialogue's columns); answers whether one was found and shown.
    bool ShowPopover(QSRozavText& text, const std::optional<QSGenericPoint<int>>& point,
                     const std::optional<Range>& range, const std::optional<Range>& inner,
                     bool delayed);
    // The change after or before the one shown (or the selection when none was), wrapping
    // round the text's ends; none values when the text holds no change. The style is not
    // filled.
    QSTrackedRanges GetNextTrackedRange(QSRozavText* text, style_info& style);
    QSTrackedRanges GetPreviousTrackedRange(QSRozavText* text, style_info& style);
    // Selects that change, scrolls to it and shows it.
    void PerformNavigation(QSRozavText& text, bool previous);
    // The popover's buttons: the change shown is accepted or rejected.
    void AcceptChange(QSRozavText& text);
    void RejectChange(QSRozavText& text);
    // A selection that leaves the change shown hides the popover.
    void SelectionChanged(const Range& selection);
    // Whether a pointer at the point has left both the change's rectangle and the funnel from
    // it toward the popover's apex (y grows downward).
    bool ShouldCloseForPointer(const QSGenericPoint<int>& point, const QSGenericRect<int>& rect,
                               const QSGenericPoint<int>& apex);

    void SetTrackedRange(const Range& range) { mOuterRange = range; }
    void SetInnerTrackedRange(const Range& range) { mInnerRange = range; }
    const QSGenericPoint<int>& GetPoint() const { return mPoint; }
    bool GetReservedFlag() const { return mReservedFlag; }
    // Set while the popover was shown on demand or a click blocks hovering; hiding clears it.
    bool IsHoverBlocked() const { return mHoverBlocked; }
    void SetHoverBlocked(bool blocked) { mHoverBlocked = blocked; }
    // The text's scroll position when the popover last looked at a change.
    const QSGenericPoint<int>& GetScrollPosition() const { return mScrollPosition; }

private:
    // Where a range of a text is drawn, in the view's coordinates.
    using RectOf = std::function<QSGenericRect<int>(const Range&)>;

    // The change of the range shown through the platform; none when nothing was shown. With
    // extend the range first grows to the whole change around its start. A column text's range
    // is placed by the function given; any other text's is its own.
    Range ShowChange(QSRozavText& script, QSRozavText& text, Range range, const style_info& style,
                     const RectOf& rectOf, bool extend, bool delayed);
    // A change inside the columns of the dual dialogue at the offset, by the inner range.
    bool ShowChangeInColumns(QSSPText& script, int at, const Range& inner, bool delayed);
    // The change drawn under the view point in the columns of the dual dialogue at the offset.
    bool ShowChangeAtPointInColumns(QSSPText& script, int at, const QSGenericPoint<int>& point,
                                    bool delayed);
    // The change at the local range of a column whose text starts at the offset of the inner
    // ranges; the inner range becomes the one shown.
    bool ShowChangeInColumn(QSSPText& script, QSRozavText& column, int offset, const Range& local,
                            const RectOf& rectOf, bool delayed);

    QSGenericPoint<int> mScrollPosition;
    QSGenericPoint<int> mPoint;
    // Set only when the popover was asked for at a point: the change must lie under it.
    std::optional<QSGenericPoint<int>> mAskedPoint;
    bool mReservedFlag = false;
    bool mHoverBlocked = false;
    Range mOuterRange;
    Range mInnerRange;
};
