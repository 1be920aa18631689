/*
 * Keeps an item's rectangle and shown flag, and asks the weakly held delegate whether the item is
 * enabled.
 */
#include "board/items/QSDisplayData.h"

#include "board/model/QSDisplayBoard.h"

QSDisplayData::QSDisplayData() = default;

std::shared_ptr<QSDisplayBoard> QSDisplayData::GetDisplayBoard() const {
    return std::dynamic_pointer_cast<QSDisplayBoard>(GetBoard());
}

void QSDisplayData::SetRect(const QSGenericRect<int>& rect) {
    mRect = rect;
    // Every rectangle change passes here, OffsetRect included, so control positions are worked out
    // again at the next layout.
    mLayoutValid = false;
}

void QSDisplayData::OffsetRect(int dx, int dy, const QSGenericPoint<int>& offset) {
    QSGenericRect<int> moved = mRect;
    moved.x += dx + offset.x;
    moved.y += dy + offset.y;
    SetRect(moved);
}

bool QSDisplayData::HitTest(const QSGenericPoint<int>& point) const {
    // Right and bottom edges are outside, so items that touch do not both claim a point.
    return point.x >= mRect.x && point.y >= mRect.y && point.x < mRect.GetRight() &&
           point.y < mRect.GetBottom();
}

void QSDisplayData::SetShown(bool shown) {
    mStateFlags = shown ? (mStateFlags | kShown) : (mStateFlags & ~kShown);
}

bool QSDisplayData::IsEnabled() const {
    const std::shared_ptr<QSDisplayDataDelegate> delegate = mDelegate.lock();
    // A delegate that is gone or has no callback counts as enabled.
    return !delegate || !delegate->IsItemEnabled || delegate->IsItemEnabled(*this);
}
