#include "enginetext/text/QSRozavText.h"

#include "core/notify/QSNotificationNames.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "enginetext/text/QSRozavTextScroller.h"
#include "text/graphics/QSDrawPrepGuard.h"

void QSRozavText::ScrollToSelection() {
    const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
    mScroller->ScrollToSelection();
    mPaintSurface.SetScrollPosition(GetScrollPosition());
}

void QSRozavText::SetVisibleAreaAndScroll(const QSGenericRect<int>& rect) {
    const QSDrawPrepGuard scope(mDrawPrepMgr, !IsDrawingSuspended());
    mem_reference record = GetRozavRef();
    const rectangle bounds = ToRozavRect(rect);
    mem_reference shape = PgEngineNewShape(PgEngineGetRecordGlobals(record)->mem_globals, &bounds);
    PgEngineSetAreas(record, shape, nullptr, nullptr);
    PgEngineDisposeShape(shape);
    ScrollToSelection();
}

void QSRozavText::ScrollCaretIntoView() {
    mScroller->ScrollCaretIntoView();
}

bool QSRozavText::IsScrollEnabled() {
    return mScroller->IsScrollEnabled();
}

void QSRozavText::SetScrollEnabled(bool enabled) {
    mScroller->SetScrollEnabled(enabled);
}

bool QSRozavText::IsAutoScrollEnabled() {
    return mScroller->IsAutoScrollEnabled();
}

void QSRozavText::SetAutoScrollEnabled(bool enabled) {
    mScroller->SetAutoScrollEnabled(enabled);
}

void QSRozavText::ScrollToRange(int mode, const QSRangeSpec& range) {
    mScroller->ScrollToRange(mode, range);
}

void QSRozavText::ScrollByUnits(int horizontal, int vertical) {
    mScroller->ScrollByUnits(horizontal, vertical);
    mPaintSurface.SetScrollPosition(GetScrollPosition());
    Invalidate(kScrollReason, false);
    PostNotification(QSNotificationNames::kScrollPositionChanged);
}

void QSRozavText::ScrollBy(int horizontal, int vertical) {
    mScroller->ScrollBy(horizontal, vertical);
    PostNotification(QSNotificationNames::kScrollPositionChanged);
}

void QSRozavText::ScrollRangeIntoView(const QSGenericRect<int>& rect, const QSRangeSpec& range) {
    mScroller->ScrollRangeIntoView(rect, range);
}

QSGenericPoint<int> QSRozavText::GetScrollPosition() {
    return mScroller->GetScrollPosition();
}

void QSRozavText::ScrollTo(const QSGenericPoint<int>& position) {
    mScroller->ScrollTo(position);
}

void QSRozavText::SetScrollPosition(const QSGenericPoint<int>& position) {
    mScroller->SetScrollPosition(position);
}

QSGenericPoint<int> QSRozavText::GetMaxScrollPosition() {
    return mScroller->GetMaxScrollPosition();
}

int QSRozavText::GetScrollUnitH() {
    return mScroller->GetScrollUnitH();
}

int QSRozavText::GetScrollUnitV() {
    return mScroller->GetScrollUnitV();
}

void QSRozavText::LayOutTo(int offset) {
    if (mLinkedText)
        mLinkedText->LayOutTo(offset);
    PgEngineLayoutFrom(GetRozavRef(), offset, false);
}

void QSRozavText::UpdateScroller() {
    mScroller->CheckScrollLimits();
}

QSGenericRect<int> QSRozavText::GetVisibleBounds() {
    return mPaintSurface.GetBounds();
}
