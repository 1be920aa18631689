/*
 * Holds the state of one card (selection, focus, the control being edited, text selections) and
 * answers drawing and hit questions from it. Edit states double as control identifiers: the walk
 * to a neighbouring control looks a state up among the control specs and hands the first text
 * control to SetEditState. Drawing brings the layout up to date first, then asks virtual colour
 * and width methods that a card kind can override. Hit tests work in card coordinates and depend
 * on how many cards the board has selected.
 */
#include "board/model/QSItem.h"

#include "board/model/QSDisplayBoard.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/prefs/QSThemes.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

using namespace QSListItemKeys;

QSUUID QSItem::GetID() const {
    return mListItem != nullptr ? mListItem->GetUUID() : QSUUIDTools::Nil();
}

bool QSItem::SetSelected(bool on) {
    if (!IsEnabled())
        return IsSelected();
    // Must be read before the flags are rewritten below, since both bits are cleared and rebuilt
    // in one assignment.
    const uint32_t was = IsSelected() ? uint32_t{kWasSelected} : 0u;
    mStateFlags =
        (mStateFlags & ~uint32_t{kSelected | kWasSelected}) | was | (on ? uint32_t{kSelected} : 0u);
    return on;
}

void QSItem::SetFocused(bool on) {
    // Compared with the flag before it changes; setting the same focus again keeps a valid layout.
    if (on != HasFocus())
        InvalidateLayout();
    mStateFlags = on ? (mStateFlags | kFocused) : (mStateFlags & ~kFocused);
}

void QSItem::SetEditState(int state) {
    if (state == mEditState)
        return;
    mEditState = state;
    // Ending the editing stops here, so the last edit state and the saved selection survive it.
    if (state == kNotEditing)
        return;
    mLastEditState = state;
    ClearSavedSelection();
    if (state == kBodyControl)
        TrackAnalyticsEvent(QSUsageEvents::kEventEditBeatBody, QSUsageEvents::kCategoryRuruRired,
                            "");
}

void QSItem::ResetLastEditState() {
    mLastEditState = kNotEditing;
    ClearSavedSelection();
}

const QSAttributeControlSpec* QSItem::FindControlSpecByID(int64_t id) const {
    // The specs are keyed by attribute name, so a lookup by identifier has to scan them.
    for (const auto& [name, spec] : mControlSpecs)
        if (static_cast<int64_t>(spec.mEditControlID) == id)
            return &spec;
    return nullptr;
}

const QSAttributeControlSpec*
QSItem::FindControlSpecAtPoint(const QSGenericPoint<int>& point) const {
    for (const auto& [name, spec] : mControlSpecs) {
        const QSGenericRect<int>& r = spec.mRect;
        // The half-open test gives a point on the border of two touching controls to one of them:
        // with x 0 and width 50, x = 49 is inside and x = 50 is not.
        if (point.x >= r.x && point.y >= r.y && point.x < r.GetRight() && point.y < r.GetBottom())
            return &spec;
    }
    return nullptr;
}

void QSItem::ActivateControlFrom(int start, int step) {
    const int count = static_cast<int>(mControlSpecs.size());
    if (count == 0)
        return;
    // Every state is tried at most once, whatever the identifiers are.
    int state = start;
    // The walk also ends on coming back to the control being edited, so a sole text control is not
    // started again.
    for (int tried = 0; tried < count && state != mEditState; ++tried) {
        const QSAttributeControlSpec* spec = FindControlSpecByID(state);
        // The walk counts modulo the number of specs, so it expects identifiers 0 to count - 1; a
        // gap ends it with the edit state unchanged.
        if (spec == nullptr)
            return;
        if (spec->mControlType == QSAttributeControlSpec::kTextField ||
            spec->mControlType == QSAttributeControlSpec::kRichText) {
            SetEditState(state);
            return;
        }
        // Adding count before the second remainder keeps the state from going negative: with three
        // controls, stepping back from 0 gives (-1 + 3) % 3 = 2.
        state = ((state + step) % count + count) % count;
    }
}

void QSItem::ActivateNextControl() {
    const int count = static_cast<int>(mControlSpecs.size());
    // While nothing is edited the state is -1, so the walk starts at control 0.
    if (count != 0)
        ActivateControlFrom(((mEditState + 1) % count + count) % count, 1);
}

void QSItem::ActivatePreviousControl() {
    const int count = static_cast<int>(mControlSpecs.size());
    if (count != 0)
        ActivateControlFrom(((count + mEditState - 1) % count + count) % count, -1);
}

void QSItem::SetEditSelection(const QSGenericRange<int>& selection) {
    mTextSelection = selection;
    const bool none = selection.start == QSGenericRange<int>::kInvalidStart && selection.end == 0;
    const bool origin = selection.start == 0 && selection.end == 0;
    // An empty or reset selection reaches mTextSelection but leaves the earlier saved one in
    // place.
    if (!none && !origin)
        mSavedSelection = selection;
}

void QSItem::UpdateLayout() {
    if (!IsLayoutValid())
        MarkLayoutValid();
}

const QSAttributeControlSpec* QSItem::FindControlSpec(const std::string& name) const {
    const auto found = mControlSpecs.find(name);
    return found != mControlSpecs.end() ? &found->second : nullptr;
}

void QSItem::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    UpdateLayout();
    graphics.FillRect(rect, GetBackgroundColor());
}

void QSItem::DrawBorder(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    UpdateLayout();
    const int width = GetBorderWidth();
    if (width == 0)
        return;
    QSGenericRect<int> stroked = rect;
    if (width > 1) {
        // A border of 4 on a 100 by 60 rectangle at the origin is stroked along {2, 2, 96, 56}.
        const int half = width / 2;
        stroked = {rect.x + half, rect.y + half, rect.width - 2 * half, rect.height - 2 * half};
    }
    // Solid at every width: the pen style that shares the number of a 1-unit width dashes.
    graphics.DrawRect(stroked, QSPen(width, width, GetBorderColor(), QSPen::kSolid), kHollowBrush);
}

QSColor QSItem::GetBackgroundColor() const {
    const QSAttributeValue<QSColor>* color =
        mListItem != nullptr ? mListItem->GetAttributeValue(kColor) : nullptr;
    if (color == nullptr)
        return QSColor::Black();
    // The stored default colour is never drawn as such: it means no choice was made, so the card
    // follows the theme.
    if (color->GetValue() == GetDefaultBackgroundColor())
        return QSThemes::The().GetColor(nullptr, GetBackgroundThemeKey());
    return color->GetValue();
}

std::string QSItem::GetBackgroundThemeKey() const {
    return QSThemes::kBeatBkgColor;
}

void QSItem::SetBoundaryLocation(int location) {
    if (const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard())
        board->SetBoundaryLocation(location);
}

bool QSItem::IsHighlighted() const {
    const std::shared_ptr<QSDisplayDataDelegate> delegate = GetDelegate();
    // The callback is tested before the call because a delegate may leave it unset.
    return delegate && delegate->IsItemHighlighted && delegate->IsItemHighlighted(*this);
}

bool QSItem::IsResizable() const {
    return !IsInMultiSelection();
}

bool QSItem::IsInMultiSelection() const {
    const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard();
    return board != nullptr && IsSelected() && board->GetSelectedItemCount() >= 2;
}

bool QSItem::HasPreferredSize() const {
    if (!IsInMultiSelection())
        return false;
    const std::optional<QSGenericDimension<int>> size = GetPreferredSize();
    // Zero passes, so the base kind's (0, 0) counts as a preferred size; a missing or negative one
    // does not.
    return size && size->width >= 0 && size->height >= 0;
}

int QSItem::HitTestEdges(const QSGenericPoint<int>& point) const {
    constexpr int kMargin = 10;
    const QSGenericRect<int>& rect = GetRect();
    if (point.x < 0 || point.y < 0 || point.x >= rect.width || point.y >= rect.height)
        return 0;
    // Edges are asked for as BoundaryLocation bits but answered as HitCode bits, whose numbers
    // differ: the left edge is 8 in the first and 4 in the second.
    const int edges = GetResizeEdges();
    int code = 0;
    if (point.y < kMargin)
        code = (edges & kTopEdge) != 0 ? kHitTopEdge : 0;
    else if (point.y > rect.height - kMargin)
        code = (edges & kBottomEdge) != 0 ? kHitBottomEdge : 0;
    // Sides are tested apart from top and bottom so that corners combine: on a 100 by 60 card,
    // (95, 3) gives 16 | 8 = 24.
    if (point.x > rect.width - kMargin) {
        if ((edges & kRightEdge) != 0)
            code |= kHitRightEdge;
    } else if (point.x < kMargin && (edges & kLeftEdge) != 0) {
        code |= kHitLeftEdge;
    }
    return code;
}

int QSItem::GetHitCode(const QSGenericPoint<int>& point) {
    int code = 0;
    if (IsResizable()) {
        code = HitTestEdges(point);
        // An edge wins over the text control beneath it, so a card can still be resized while it
        // is edited.
        if (code != 0)
            return code;
    }
    if (IsEditing()) {
        const QSAttributeControlSpec* spec = FindControlSpecAtPoint(point);
        if (spec != nullptr && (spec->mControlType == QSAttributeControlSpec::kTextField ||
                                spec->mControlType == QSAttributeControlSpec::kRichText))
            return code | kHitTextControl;
    }
    if (HasPreferredSize())
        code |= kHitPreferredSize;
    if (IsDraggable())
        code |= kHitDraggable;
    return code;
}

int QSItem::GetResizeEdges() const {
    return kLeftEdge | kRightEdge | kBottomEdge | kTopEdge | kInside;
}

QSGenericPoint<int> QSItem::MapPoint(const QSGenericPoint<int>& point) const {
    const QSGenericRect<int>& rect = GetRect();
    QSGenericPoint<int> mapped(rect.x + point.x, rect.y + point.y);
    if (const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard()) {
        // With the item at (300, 200) and the display area starting at (-50, 0), the card point
        // (10, 5) maps to (360, 205).
        const QSGenericRect<int> area = board->GetDisplayArea();
        mapped.x -= area.x;
        mapped.y -= area.y;
    }
    return mapped;
}
