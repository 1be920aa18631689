#include "board/model/QSDisplayData.h"

#include "board/model/QSDisplayBoard.h"

#include <algorithm>
#include <cstdint>
#include <limits>

QSDisplayData::QSDisplayData() = default;

std::shared_ptr<QSDisplayBoard> QSDisplayData::GetDisplayBoard() const {
    return std::dynamic_pointer_cast<QSDisplayBoard>(GetBoard());
}

namespace {

// The list kinds whose boards constrain their cards.
constexpr int kConstrainedList = 0;
constexpr int kDefaultSizedList = 1;
constexpr int kSquareBoundsList = 2;

constexpr int64_t kMinCardWidth = 180;
constexpr int64_t kMaxCardSide = 1000;
constexpr int64_t kMinCardHeight = 36;

// An origin that keeps the far edge of a side of the size inside int.
int OriginToInt(int64_t origin, int64_t size) {
    return static_cast<int>(std::clamp<int64_t>(origin, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max() - size));
}

// One axis of a constrained card, in 64 bits: a rectangle from outside may stand anywhere.
// Answers the origin; `size` is limited to [minSide, kMaxCardSide]. A moved edge keeps the far
// edge where it was asked to be, but never past the board's origin, where the clip put the card:
// a card there would stand elsewhere once its saved frame was read again.
int64_t ConstrainAxis(int64_t origin, int64_t& size, int64_t current, int64_t minSide,
                      int64_t shiftMin) {
    int64_t clippedSize = size;
    if (origin < 0) {
        clippedSize = size + origin;
        origin = 0;
    }
    const int64_t limited = std::clamp(size, minSide, kMaxCardSide);
    if (origin != current) {
        if (clippedSize < shiftMin)
            origin += clippedSize - shiftMin;
        else if (clippedSize > kMaxCardSide)
            origin += clippedSize - kMaxCardSide;
    }
    size = limited;
    return std::max<int64_t>(origin, 0);
}

} // namespace

void QSDisplayData::SetRect(const QSGenericRect<int>& rect) {
    const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard();
    if (!board) {
        mRect = rect;
        mLayoutValid = false;
        return;
    }
    QSGenericRect<int> bounds = rect;
    QSGenericRect<int> frame = rect;
    switch (board->GetBoardItemType()) {
    case kConstrainedList: {
        int64_t width = rect.width;
        int64_t height = rect.height;
        const int64_t minHeight = std::max<int64_t>(board->GetGridSize(), kMinCardHeight);
        const int64_t x = ConstrainAxis(rect.x, width, mRect.x, kMinCardWidth, kMinCardWidth);
        const int64_t y = ConstrainAxis(rect.y, height, mRect.y, minHeight, kMinCardHeight);
        frame = bounds = {OriginToInt(x, width), OriginToInt(y, height), static_cast<int>(width),
                          static_cast<int>(height)};
        break;
    }
    case kDefaultSizedList:
        if (rect.x == 0 && rect.y == 0 && rect.width == 0 && rect.height == 0)
            frame = bounds = {0, 0, 240, 100};
        break;
    case kSquareBoundsList:
        bounds = {rect.x, rect.y, rect.width, rect.width};
        break;
    default:
        break;
    }
    mRect = frame;
    mBounds = bounds;
    mLayoutValid = false;
}

void QSDisplayData::StoreRect(const QSGenericRect<int>& rect) {
    mRect = rect;
    mLayoutValid = false;
}

void QSDisplayData::OffsetRect(int dx, int dy, const QSGenericPoint<int>& offset) {
    QSGenericRect<int> moved = mRect;
    moved.x += dx + offset.x;
    moved.y += dy + offset.y;
    SetRect(moved);
}

bool QSDisplayData::HitTest(const QSGenericPoint<int>& point) const {
    return point.x >= mRect.x && point.y >= mRect.y && point.x < mRect.GetRight() &&
           point.y < mRect.GetBottom();
}

void QSDisplayData::SetCachedEditor(bool cached) {
    mStateFlags = cached ? (mStateFlags | kCachedEditor) : (mStateFlags & ~kCachedEditor);
}

void QSDisplayData::SetShown(bool shown) {
    mStateFlags = shown ? (mStateFlags | kShown) : (mStateFlags & ~kShown);
}

bool QSDisplayData::IsEnabled() const {
    const std::shared_ptr<QSDisplayDataDelegate> delegate = mDelegate.lock();
    return !delegate || !delegate->IsItemEnabled || delegate->IsItemEnabled(*this);
}
