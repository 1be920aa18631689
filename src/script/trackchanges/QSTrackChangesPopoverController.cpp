/*
 * Finds the tracked change under a view point or in a given range, gathers its style, writer, text
 * and rectangle, and hands them to the platform's ShowPopoverView. ShowPopover sorts a request
 * into a dual dialogue tracked whole, a change inside a dual dialogue's columns, or marked plain
 * text, and these paths meet in ShowChange. mOuterRange and mInnerRange remember the change, and
 * accept, reject, previous, next and SelectionChanged all start from them. Navigation searches
 * from the remembered change, moves the selection, then comes back through ShowPopover with a
 * range instead of a point.
 */
#include "script/trackchanges/QSTrackChangesPopoverController.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSException.h"
#include "core/base/QSUsageEvents.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "engine/geometry/PgEngineGeometry.h"
#include "engine/record/PgEngineRecord.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "script/embedded/QSDualDialogueLayout.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSDualDialogueCache.h"
#include "script/text/QSEmbeddedQSSPTextMsgHandler.h"
#include "script/text/QSSPText.h"
#include "script/trackchanges/QSTrackChangesPopoverSearch.h"
#include "text/textinterface/QSTextInterface.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using Range = QSGenericRange<int>;

// Length of a dual dialogue object in the script text. The return before it is not counted, which
// is why some ranges below are one unit longer.
constexpr int kObjectUnits = QSSPTextDualDialogues::kObjectUnits;
constexpr int kAdded = QSStyleEntries::kTrackedAddition;
constexpr int kDeleted = QSStyleEntries::kTrackedDeletion;
// The scroll mode that brings a selection into view.
constexpr int kScrollSelectionIntoView = 2;

// A mark is a writer number, and 0 means the run carries no mark of that kind.
bool IsMarked(const style_info& style) {
    return style.styles[kAdded] != 0 || style.styles[kDeleted] != 0;
}

// A run read at an offset: its range, its style and whether it stands for an object.
struct RunAt {
    Range range;
    style_info style{};
    int objectKind = QSEmbeddedRef::kNone;
};

// Reads the run by walking just the one unit at the offset. The style is copied into the result,
// so it can be used after the walker is gone. An offset equal to the text length has no unit to
// read and gives none, as a negative one does.
std::optional<RunAt> ReadRunAt(QSRozavText& text, int offset) {
    if (offset < 0 || offset >= text.GetTextLength())
        return std::nullopt;
    QSRozavStyleWalker walker(text, QSRangeSpec(offset, offset + 1), false);
    const QSRozavStyleRun run = walker.NextRun();
    if (!run.IsValid())
        return std::nullopt;
    RunAt read{run.GetRunRange(), *run.GetStyleInfo(), QSEmbeddedRef::kNone};
    if (const QSEmbeddedRef* object = run.GetEmbedRef())
        read.objectKind = object->GetKind();
    return read;
}

// The unit drawn under the view point: the boundary nearest the point, or the unit before it
// when the point lies in that unit's right half.
int UnitAtPoint(QSRozavText& text, const QSGenericPoint<int>& point) {
    const int offset = text.Geometry().PositionFromPoint(point);
    // With a unit drawn from x 100 to 110 as offset 4, a point at 107 is nearest to boundary 5,
    // whose unit starts at 110; 107 < 110, so the answer steps back to 4. A point at 103 gives
    // boundary 4 at once and is kept.
    if (offset > 0 && point.x < text.GetCharRect(true, true, QSPositionSpec(offset)).x)
        return offset - 1;
    return offset;
}

// Takes the writer number from the marks and looks it up in the script's own writer list. The
// deletion is tested first, so a run added by writer 3 and deleted by writer 5 answers writer 5.
// Without a tracker, a manager or a mark the writer is empty.
QSWriter WriterOf(QSRozavText& script, const style_info& style) {
    QSChangeTracker* tracker = script.Changes().GetChangeTracker();
    QSWriterManager* writers = tracker ? tracker->GetWriterManager() : nullptr;
    if (!writers)
        return {};
    const int16_t number =
        style.styles[kDeleted] != 0 ? style.styles[kDeleted] : style.styles[kAdded];
    return number == 0 ? QSWriter() : writers->GetWriter(number);
}

bool IsReturn(QSRozavText& text, int offset) {
    const std::u16string unit = text.GetText16(QSRangeSpec(offset, offset + 1), 0);
    return !unit.empty() && (unit[0] == u'\r' || unit[0] == u'\n');
}

// What the popover reads of the change: a dual dialogue inserted or deleted whole is its left
// column's text; leading tabs, returns and spaces are left out.
std::string ChangeTextOf(QSRozavText& text, Range range) {
    std::string shown;
    bool read = false;
    if (auto* script = dynamic_cast<QSSPText*>(&text)) {
        // The range may begin at the return before the object. IsEntirelyTrackedDD and
        // GetEmbedRecordAt are asked about the object itself, so the return is stepped over first.
        if (range.GetLength() == kObjectUnits + 1 && IsReturn(text, range.start))
            ++range.start;
        if (script->DualDialogues().IsEntirelyTrackedDD(range, nullptr)) {
            try {
                const auto dualDialogue = script->DualDialogues().GetCache().Get(
                    *script, script->Embedded().GetEmbedRecordAt(range.start));
                QSRozavText& left = *dualDialogue->GetLeftText();
                shown = left.GetText(QSRangeSpec(0, left.GetTextLength()), 0);
                // Set only after the whole left column has been read, so an exception on the way
                // leads to the plain text fallback, which overwrites the string.
                read = true;
            } catch (const QSException&) {
                // Read as plain text below.
            }
        }
    }
    if (!read)
        shown = text.GetText(QSRangeSpec(range.start, range.end),
                             QSTextInterface::kApplyCase | QSTextInterface::kRemovePlaceholders);
    // Only leading characters go: "\t\tHello " becomes "Hello ". Text made of nothing else becomes
    // empty.
    const std::size_t first = shown.find_first_not_of("\t\r ");
    return first == std::string::npos ? std::string() : shown.substr(first);
}

// Turns an object that cannot be read into a null pointer, which the callers answer with "no
// change found" instead of letting the exception reach the event that asked.
std::shared_ptr<QSEmbeddedDualDialogue> DualDialogueAt(QSSPText& script, int at) {
    try {
        return script.DualDialogues().GetCache().Get(script,
                                                     script.Embedded().GetEmbedRecordAt(at));
    } catch (const QSException&) {
        return nullptr;
    }
}

// The layout is reachable only through the script's own message handler. With another handler, or
// none, the result is a default one, so callers test mLayout before using it.
QSEmbeddedQSSPTextMsgHandler::QSPlacedLayout PlacedLayoutOf(QSSPText& script, int at) {
    auto* handler =
        dynamic_cast<QSEmbeddedQSSPTextMsgHandler*>(script.Embedded().GetEmbeddedMsgHandler());
    return handler ? handler->PlaceLayout(at) : QSEmbeddedQSSPTextMsgHandler::QSPlacedLayout{};
}

// A view point in the text's document coordinates, as the engine finds the offset under it.
co_ordinate DocumentPointOf(QSRozavText& text, const QSGenericPoint<int>& point) {
    // Undoes ViewRectOf, in the opposite order: first the scale, by its negated value, then the
    // scroll, which counts in unscaled units. With a zero scale origin, double size and a vertical
    // scroll of 300, a view v of 100 becomes 50 and then 350.
    PgEngineRecordLock rec(text.GetRozavRef());
    co_ordinate at = ToRozavPoint(point);
    const scale_factor inverse{rec->scale_origin, -rec->scale};
    PgEngineScalePoint(&inverse, nullptr, &at);
    at.v += rec->scroll.v;
    at.h += rec->scroll.h;
    return at;
}

// A rectangle in the text's document coordinates where the view shows it: scrolled, then
// scaled, as a character's rectangle is.
QSGenericRect<int> ViewRectOf(QSRozavText& text, rectangle rect) {
    PgEngineRecordLock rec(text.GetRozavRef());
    PgEngineOffsetRect(&rect, -rec->scroll.h, -rec->scroll.v);
    const scale_factor scale{rec->scale_origin, rec->scale};
    PgEngineScaleRect(&scale, nullptr, &rect);
    return FromRozavRect(rect);
}

// Where a range of the column of the dual dialogue at the offset is drawn, as the columns are
// laid out and drawn; the whole object's rectangle when it cannot be laid out.
std::function<QSGenericRect<int>(const Range&)> ColumnRectOf(QSSPText& script, int at,
                                                             int column) {
    // The layout is placed once here and copied into the function, while the script is held by
    // reference, so the function must not outlive the script.
    const QSEmbeddedQSSPTextMsgHandler::QSPlacedLayout placed = PlacedLayoutOf(script, at);
    return [&script, at, column, placed](const Range& range) {
        if (!placed.mLayout)
            return script.Geometry().GetTextRect(QSRangeSpec(at, at + kObjectUnits + 1), true,
                                                 true);
        rectangle rect = placed.mLayout->GetRangeRect(column, range);
        // The layout measures from its own top left corner, so the rectangle is moved to the
        // object's place in the document before it is scrolled and scaled.
        PgEngineOffsetRect(&rect, placed.mTopLeft.h, placed.mTopLeft.v);
        return ViewRectOf(script, rect);
    };
}

// The accept and reject commands' edit of the one change shown.
void ResolveShownChange(QSSPText& text, bool accept, const Range& outer, const Range& inner) {
    if (accept)
        text.TrackedChanges().AcceptTrackedChange(outer, inner);
    else
        text.TrackedChanges().RejectTrackedChange(outer, inner);
}

} // namespace

// A range wins over a point when both are given. A given range is kept as asked, with the style of
// its first unit standing for all of it, while a point takes the whole run under it.
bool QSTrackChangesPopoverController::ShowPopover(QSRozavText& text,
                                                  const std::optional<QSGenericPoint<int>>& point,
                                                  const std::optional<Range>& range,
                                                  const std::optional<Range>& inner, bool delayed) {
    auto* script = dynamic_cast<QSSPText*>(&text);
    Range looked;
    style_info style{};
    int objectKind = QSEmbeddedRef::kNone;
    if (range) {
        looked = *range;
        const std::optional<RunAt> run = ReadRunAt(text, looked.start);
        if (!run)
            return false;
        style = run->style;
        objectKind = run->objectKind;
    } else if (point) {
        const std::optional<RunAt> run = ReadRunAt(text, UnitAtPoint(text, *point));
        if (!run)
            return false;
        looked = run->range;
        style = run->style;
        objectKind = run->objectKind;
    } else {
        return false;
    }
    if (looked.IsEmpty())
        return false;
    mScrollPosition = text.GetScroller().GetScrollPosition();
    if (point)
        mPoint = *point;
    // Replaced on each request, so a request by range clears an earlier point and ShowChange then
    // skips its test of the rectangle.
    mAskedPoint = point;

    // The return before a dual dialogue inserted or deleted whole stands for the object.
    if (script && looked.GetLength() == 1) {
        const Range object(looked.start + 1, looked.start + 1 + kObjectUnits);
        if (script->DualDialogues().IsEntirelyTrackedDD(object, nullptr))
            return ShowPopover(text, std::nullopt, object, std::nullopt, delayed);
    }
    style_info left{};
    // Tested before the general object case below, since a dual dialogue tracked whole is shown as
    // one change and not searched column by column. The call also fills in the left column's
    // style.
    if (script && script->DualDialogues().IsEntirelyTrackedDD(looked, &left)) {
        // The object carries its left column's marks.
        style.styles[kAdded] = left.styles[kAdded];
        style.styles[kDeleted] = left.styles[kDeleted];
        style.tracked_addition_timestamp = left.tracked_addition_timestamp;
        style.tracked_deletion_timestamp = left.tracked_deletion_timestamp;
        // The range is already the whole object, so it is not extended, and the empty function
        // makes ShowChange measure it in the script text.
        if (ShowChange(text, text, looked, style, RectOf(), false, delayed).IsValid()) {
            mOuterRange = looked;
            mInnerRange = Range::Invalid();
            return true;
        }
        return false;
    }
    if (objectKind != QSEmbeddedRef::kNone) {
        if (objectKind != QSEmbeddedRef::kDualDialogue || !script)
            return false;
        bool found = false;
        // An inner range names the change exactly, as navigation does; without one, the point has
        // to be located among the drawn columns.
        if (inner && !inner->IsEmpty())
            found = ShowChangeInColumns(*script, looked.start, *inner, delayed);
        else if (point)
            found = ShowChangeAtPointInColumns(*script, looked.start, *point, delayed);
        else
            return false;
        // ShowChangeInColumn has already set the inner range for a change that was shown; the
        // outer range is the object that holds it.
        mOuterRange = Range(looked.start, looked.start + kObjectUnits);
        if (!found) {
            HidePopover();
            return false;
        }
        return true;
    }
    if (IsMarked(style)) {
        const Range shown = ShowChange(text, text, looked, style, RectOf(), true, delayed);
        if (!shown.IsValid())
            return false;
        mOuterRange = shown;
        mInnerRange = Range::Invalid();
        return true;
    }
    // Unmarked text was asked for, so a popover still open for another change is closed.
    HidePopover();
    return false;
}

// The script and the text differ for a column: writers come from the script's tracker, while the
// range, its growth and its words belong to the column's text. The answer is the range really
// shown, perhaps larger than the one asked for, and callers store it. It is invalid when the range
// cannot be extended, the point misses the rectangle or the platform does not show the popover.
QSGenericRange<int> QSTrackChangesPopoverController::ShowChange(
    QSRozavText& script, QSRozavText& text, Range range, const style_info& style,
    const RectOf& rectOf, bool extend, bool delayed) {
    QSTrackChangesPopoverData data;
    data.style = style;
    data.writer = WriterOf(script, style);
    if (extend) {
        // Expansion works on a copy of the style, so the caller's style stays as it was.
        style_info marks = style;
        range = text.Tracking().ExpandTrackedRange(Range(range.start, range.end), &marks);
        if (!range.IsValid())
            return Range::Invalid();
    }
    data.changeText = ChangeTextOf(text, range);
    data.rect =
        rectOf ? rectOf(range)
               : text.Geometry().GetTextRect(QSRangeSpec(range.start, range.end + 1), true, true);
    // UnitAtPoint yields an offset even for a point beside the text, so a pointer in the empty
    // space after a line could otherwise open the popover of the nearest change.
    if (mAskedPoint && !data.rect.ContainsPoint(*mAskedPoint))
        return Range::Invalid();
    return ShowPopoverView(data, delayed) ? range : Range::Invalid();
}

bool QSTrackChangesPopoverController::ShowChangeInColumns(QSSPText& script, int at,
                                                          const Range& inner, bool delayed) {
    std::shared_ptr<QSEmbeddedDualDialogue> dualDialogue = DualDialogueAt(script, at);
    if (!dualDialogue)
        return false;
    int offset = 0;
    bool found = false;
    // Inner ranges count through the left column and on into the right. With a left column of 40
    // units, 45 to 50 fails the test there, the offset becomes 40, and the right column is asked
    // for 5 to 10. Returning false goes on to the next column, and true ends the visit.
    dualDialogue->VisitPartitions([&](QSSPScrapText&, QSRozavText& column, int index) {
        const int length = column.GetTextLength();
        const Range local(inner.start - offset, inner.end - offset);
        if (local.start < 0 || local.start >= length) {
            offset += length;
            return false;
        }
        found = ShowChangeInColumn(script, column, offset, local, ColumnRectOf(script, at, index),
                                   delayed);
        return true;
    });
    return found;
}

bool QSTrackChangesPopoverController::ShowChangeAtPointInColumns(QSSPText& script, int at,
                                                                 const QSGenericPoint<int>& point,
                                                                 bool delayed) {
    std::shared_ptr<QSEmbeddedDualDialogue> dualDialogue = DualDialogueAt(script, at);
    const QSEmbeddedQSSPTextMsgHandler::QSPlacedLayout placed = PlacedLayoutOf(script, at);
    if (!dualDialogue || !placed.mLayout)
        return false;
    // The columns are laid out as they are drawn: the point is found among their lines.
    const co_ordinate inText = DocumentPointOf(script, point);
    // The point is made relative to the layout's top left corner, the reverse of the shift in
    // ColumnRectOf.
    const std::optional<QSDualDialogueLayout::Position> position = placed.mLayout->GetPositionAt(
        {inText.v - placed.mTopLeft.v, inText.h - placed.mTopLeft.h});
    if (!position)
        return false;
    QSRozavText& left = *dualDialogue->GetLeftText();
    const bool isLeft = position->column == QSEmbeddedDualDialogue::kLeft;
    QSRozavText& column = isLeft ? left : *dualDialogue->GetRightText();
    const std::optional<RunAt> run = ReadRunAt(column, position->offset);
    // A right column's offsets start after the left column's text, so its length is passed as the
    // base for the inner range.
    return run && ShowChangeInColumn(script, column, isLeft ? 0 : left.GetTextLength(), run->range,
                                     ColumnRectOf(script, at, position->column), delayed);
}

bool QSTrackChangesPopoverController::ShowChangeInColumn(QSSPText& script, QSRozavText& column,
                                                         int offset, const Range& local,
                                                         const RectOf& rectOf, bool delayed) {
    // The style is read again at the local start, so both callers pass the same test for marks,
    // whether their range came from navigation or from a point.
    const std::optional<RunAt> run = ReadRunAt(column, local.start);
    if (!run || !IsMarked(run->style))
        return false;
    const Range shown = ShowChange(script, column, local, run->style, rectOf, true, delayed);
    if (!shown.IsValid())
        return false;
    // Stored in inner range counting, not the column's own: 5 to 10 in a right column after 40
    // left units becomes 45 to 50. On failure the earlier inner range is left alone.
    mInnerRange = Range(offset + shown.start, offset + shown.end);
    return true;
}

QSTrackChangesPopoverController::QSTrackedRanges
QSTrackChangesPopoverController::GetNextTrackedRange(QSRozavText* text, style_info&) {
    using QSTrackChangesPopoverSearch::FindTrackedChange;
    if (!text)
        return {};
    const int end = text->GetTextLength();
    // With no change remembered the selection takes its place, and it is stored, so later calls
    // start from it too.
    if (!mOuterRange.IsValid())
        mOuterRange = text->GetSelection();
    // Inside a dual dialogue the search restarts at the object itself and passes the inner range,
    // so that later changes in the same columns come before anything after the object.
    std::optional<QSTrackChangesPopoverSearch::QSFoundChange> found;
    if (!mInnerRange.IsEmpty())
        found = FindTrackedChange(*text, Range(mOuterRange.start, end), true, mOuterRange.start,
                                  mInnerRange);
    else if (mOuterRange.end < end)
        found = FindTrackedChange(*text, Range(mOuterRange.end, end), true, -1, Range::Invalid());
    // The wrapped search runs up to the end of the current change, not its start, so a text with a
    // single change finds that one again. With 500 units and a change at 100 to 120, next searches
    // 120 to 500 and then 0 to 120.
    if (!found)
        found = FindTrackedChange(*text, Range(0, mOuterRange.end), true, -1, Range::Invalid());
    return found ? QSTrackedRanges{found->outer, found->inner} : QSTrackedRanges{};
}

// Mirrors the forward search: with 500 units and a change at 100 to 120 it looks back through 0 to
// 100, then from 500 down to 100. Inside a dual dialogue the first search keeps the object in
// range, so earlier changes in its columns are visited first.
QSTrackChangesPopoverController::QSTrackedRanges
QSTrackChangesPopoverController::GetPreviousTrackedRange(QSRozavText* text, style_info&) {
    using QSTrackChangesPopoverSearch::FindTrackedChange;
    if (!text)
        return {};
    const int end = text->GetTextLength();
    if (!mOuterRange.IsValid())
        mOuterRange = text->GetSelection();
    std::optional<QSTrackChangesPopoverSearch::QSFoundChange> found;
    if (!mInnerRange.IsEmpty())
        found = FindTrackedChange(*text, Range(0, mOuterRange.end), false, mOuterRange.start,
                                  mInnerRange);
    else if (mOuterRange.start > 0)
        // Up to the change's first unit, so that a one-unit change right before it is found.
        found = FindTrackedChange(*text, Range(0, mOuterRange.start), false, -1, Range::Invalid());
    if (!found)
        found =
            FindTrackedChange(*text, Range(mOuterRange.start, end), false, -1, Range::Invalid());
    return found ? QSTrackedRanges{found->outer, found->inner} : QSTrackedRanges{};
}

void QSTrackChangesPopoverController::PerformNavigation(QSRozavText& text, bool previous) {
    style_info style{};
    const QSTrackedRanges found =
        previous ? GetPreviousTrackedRange(&text, style) : GetNextTrackedRange(&text, style);
    if (!found.outer.IsValid())
        return;
    const bool inColumns = !found.inner.IsEmpty();
    // A change in columns cannot be selected in the script text, so only a caret is set, at the
    // side of the object that the navigation reaches first.
    const int caret = previous ? found.outer.end : found.outer.start;
    const Range selection = inColumns ? Range(caret, caret) : found.outer;
    // Selecting and scrolling come before showing. SelectionChanged hides a popover when the
    // selection leaves the remembered change, and the popover's rectangle is in view coordinates,
    // which a later scroll would make stale.
    text.Selection().SetSelection(QSRangeSpec(selection.start, selection.end), true);
    text.GetScroller().ScrollToRange(kScrollSelectionIntoView,
                                     QSRangeSpec(selection.start, selection.end));
    if (!inColumns) {
        ShowPopover(text, std::nullopt, selection, std::nullopt, false);
        return;
    }
    // The object's range is counted from the caret, backward after previous and forward after
    // next.
    const Range object =
        previous ? Range(caret - kObjectUnits, caret) : Range(caret, caret + kObjectUnits);
    ShowPopover(text, std::nullopt, object, found.inner, false);
}

// Does nothing, and records no event, unless the text is a script and a change is remembered. The
// inner range goes along as it is; an invalid one marks a change outside any columns.
void QSTrackChangesPopoverController::AcceptChange(QSRozavText& text) {
    auto* script = dynamic_cast<QSSPText*>(&text);
    if (!script || !mOuterRange.IsValid())
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventTCAccept, "", "");
    ResolveShownChange(*script, true, mOuterRange, mInnerRange);
    // The change shown has been resolved, so its inner range shrinks to its start, 12 to 20
    // becoming 12 to 12, and navigation no longer treats it as a change in columns.
    if (mInnerRange.IsValid())
        mInnerRange.end = mInnerRange.start;
}

void QSTrackChangesPopoverController::RejectChange(QSRozavText& text) {
    auto* script = dynamic_cast<QSSPText*>(&text);
    if (!script || !mOuterRange.IsValid())
        return;
    TrackAnalyticsEvent(QSUsageEvents::kEventTCReject, "", "");
    ResolveShownChange(*script, false, mOuterRange, mInnerRange);
    if (mInnerRange.IsValid())
        mInnerRange.end = mInnerRange.start;
}

void QSTrackChangesPopoverController::SelectionChanged(const Range& selection) {
    // A selection that touches the ends still counts as inside: for a change at 100 to 120, 100 to
    // 120 keeps the popover and 99 to 105 hides it.
    if (selection.start < mOuterRange.start || selection.end > mOuterRange.end)
        HidePopover();
}

bool QSTrackChangesPopoverController::ShouldCloseForPointer(const QSGenericPoint<int>& p,
                                                            const QSGenericRect<int>& r,
                                                            const QSGenericPoint<int>& a) {
    if (!IsPopoverShown())
        return true;
    if (r.ContainsPoint(p))
        return false;
    const bool onRight = r.x < a.x;
    // Horizontally the pointer may be anywhere between the apex and the rectangle's far edge;
    // beyond either it has left.
    if (onRight ? (p.x < r.x || p.x > a.x) : (p.x < a.x || p.x > r.GetRight()))
        return true;
    int anchor = 0;
    // With the apex above the rectangle's top the funnel starts at the far edge and widens toward
    // the popover. Otherwise it starts at the near edge, narrows, and stays within the rectangle's
    // height.
    if (a.y < r.y || (!onRight && a.y == r.y)) {
        anchor = onRight ? r.x : r.GetRight();
    } else {
        if (p.y < r.y || p.y > r.GetBottom())
            return true;
        anchor = onRight ? r.GetRight() : r.x;
    }
    // An apex level with the anchor edge leaves only the rectangle's own band.
    const double slope =
        a.x == anchor ? 0.0 : static_cast<double>(a.y - r.y) / static_cast<double>(a.x - anchor);
    // For a rectangle at x 100 to 200, y 300 to 320 and an apex at (250, 310), the anchor is 200
    // and the slope 0.2. At x 225 the rise is 5, so y 305 to 315 keeps the popover open. With the
    // apex at (250, 150) the anchor is 100, the slope -1, and at x 220 the rise of -120 allows y
    // 180 to 440.
    const double rise = static_cast<double>(p.x - anchor) * slope;
    return !(r.y + rise <= p.y && p.y <= r.GetBottom() - rise);
}
