/*
 * Draws and hit-tests the line that joins two cards. UpdateLayout finds both cards through the
 * list item's peer links, takes the line between their centres, cuts off the stretches hidden
 * inside the cards and stores the rectangle around the rest. It also keeps the centres, the angle
 * and the two corners where the line starts and ends, which DrawBackground, DrawCap and HitTest
 * rely on. The rectangle thus follows the cards, and the link's layout has to be invalidated when
 * one of them moves.
 */
#include "board/items/QSPeerLinkItem.h"

#include "board/items/QSBeatItem.h"
#include "core/prefs/QSThemes.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace QSListItemKeys;

namespace {

constexpr int kMargin = 10;
constexpr int kEndCapImage = 11;
const double kPi = std::acos(-1.0);

// Link rectangles come from card frames that files and peers may set far apart.
int ClampToInt(double value) {
    // Only a value that is not a number differs from itself. Clamping would let it through, and
    // converting it to int is undefined.
    if (!(value == value))
        return 0;
    constexpr double kLow = std::numeric_limits<int>::min();
    constexpr double kHigh = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, kLow, kHigh));
}

int ClampToInt(int64_t value) {
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

QSGenericPoint<int> Centre(const QSGenericRect<int>& rect) {
    return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

QSGenericPoint<int> Corner(const QSGenericRect<int>& rect, int corner) {
    const bool right =
        corner == QSPeerLinkItem::kTopRight || corner == QSPeerLinkItem::kBottomRight;
    const bool bottom =
        corner == QSPeerLinkItem::kBottomLeft || corner == QSPeerLinkItem::kBottomRight;
    return {right ? rect.GetRight() : rect.x, bottom ? rect.GetBottom() : rect.y};
}

double Distance(const QSGenericPoint<int>& a, const QSGenericPoint<int>& b) {
    // Widened before subtracting, because two far apart int coordinates can differ by more than an
    // int holds.
    const int64_t dx = static_cast<int64_t>(a.x) - b.x;
    const int64_t dy = static_cast<int64_t>(a.y) - b.y;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy));
}

} // namespace

std::pair<std::shared_ptr<QSItem>, std::shared_ptr<QSItem>> QSPeerLinkItem::FindCards() const {
    const QSAttributeValue<std::list<QSUUID>>* links =
        mListItem != nullptr ? mListItem->GetAttributeValue(kPeerLinks) : nullptr;
    if (links == nullptr || links->GetValue().empty())
        return {};
    // The list's ends name the two cards. With a single entry both are the same card, whose equal
    // centres then yield no line.
    std::shared_ptr<QSItem> first = QSBeatItem::FindLinkedItem(*this, links->GetValue().front());
    std::shared_ptr<QSItem> last = QSBeatItem::FindLinkedItem(*this, links->GetValue().back());
    if (!first || !last)
        return {};
    return {first, last};
}

void QSPeerLinkItem::UpdateLayout() {
    if (IsLayoutValid())
        return;
    // Cleared first so that each early return leaves no line to draw or hit. Those returns also
    // leave the layout invalid, so the next call looks for the cards again.
    mLinkPoints.reset();
    const auto [first, last] = FindCards();
    if (!first || !last)
        return;
    const QSGenericRect<int> rectP = first->GetRect();
    const QSGenericRect<int> rectQ = last->GetRect();
    const QSGenericPoint<int> p = Centre(rectP);
    const QSGenericPoint<int> q = Centre(rectQ);
    // Two cards on one centre give the line no direction: nothing to draw or hit.
    if (p.x == q.x && p.y == q.y)
        return;
    mLinkPoints = std::make_unique<LinkPoints>(p, q);

    const int minX = std::min(p.x, q.x);
    const int minY = std::min(p.y, q.y);
    const int64_t dx = static_cast<int64_t>(std::max(p.x, q.x)) - minX;
    const int64_t dy = static_cast<int64_t>(std::max(p.y, q.y)) - minY;
    const double run = static_cast<double>(p.x) - q.x;
    // The arctangent covers half a circle, and half a turn is added when the first card lies to
    // the left. An upright line divides by zero, giving an infinite slope and an angle of plus or
    // minus 90 degrees; 0/0 cannot occur because equal centres have returned above.
    mAngle = std::atan((static_cast<double>(q.y) - p.y) / run) + (run < 0 ? kPi : 0.0);
    mCos = std::cos(mAngle);
    mSin = std::sin(mAngle);
    mTan = std::tan(mAngle);

    // The horizontal and vertical parts of the stretch of the line that lies inside a card. A
    // level or upright line has one part only; the slope would give 0/0 for the other.
    const QSGenericRect<int> box(minX, minY, ClampToInt(dx), ClampToInt(dy));
    auto inside = [&](const QSGenericRect<int>& card) -> QSGenericPoint<int> {
        const QSGenericRect<int> cut = QSGenericRect<int>::Intersection(box, card);
        const double w = cut.width;
        const double h = cut.height;
        if (p.y == q.y)
            return {std::abs(cut.width), 0};
        if (p.x == q.x)
            return {0, std::abs(cut.height)};
        // Compares the diagonal of the cut with the length the line needs to cross its full
        // height. If the diagonal is shorter, the line is the flatter one and leaves by the card's
        // side, so the width is complete and the height follows from the slope; otherwise it
        // leaves by the top or bottom.
        if (std::sqrt(w * w + h * h) < std::abs(h / mSin))
            return {std::abs(cut.width), std::abs(ClampToInt(mSin * (w / mCos)))};
        return {std::abs(ClampToInt(mCos * (h / mSin))), std::abs(cut.height)};
    };
    const QSGenericPoint<int> offP = inside(rectP);
    const QSGenericPoint<int> offQ = inside(rectQ);

    const bool qLeft = q.x < p.x;
    const bool qAbove = q.y < p.y;
    // The rectangle's corners stand in for the line's ends: with the second card below and to the
    // right, the line runs from top left to bottom right.
    mStartCorner = qLeft ? kTopRight : kTopLeft;
    mEndCorner = qLeft ? kBottomLeft : kBottomRight;
    if (qAbove) {
        mStartCorner = qLeft ? kBottomRight : kBottomLeft;
        mEndCorner = qLeft ? kTopLeft : kTopRight;
    }

    // The left and top edges belong to whichever card lies on that side. For 100 by 50 cards
    // centred at 100, 100 and 400, 200, each hides 50 by 16 of the line, which gives the rectangle
    // 140, 106, 220, 88 with the margins.
    const int64_t x = static_cast<int64_t>(minX) + (qLeft ? offQ.x : offP.x) - kMargin;
    const int64_t y = static_cast<int64_t>(minY) + (qAbove ? offQ.y : offP.y) - kMargin;
    const int64_t width = dx - offP.x - offQ.x + 2 * kMargin;
    const int64_t height = dy - offP.y - offQ.y + 2 * kMargin;
    // SetRect would come back into UpdateLayout while the layout is still invalid, without end.
    StoreRect({ClampToInt(x), ClampToInt(y), ClampToInt(width), ClampToInt(height)});
    MarkLayoutValid();
}

// With a list item the given rectangle is ignored, since the cards alone decide where the link
// lies.
void QSPeerLinkItem::SetRect(const QSGenericRect<int>& rect) {
    if (mListItem == nullptr) {
        StoreRect(rect);
        return;
    }
    UpdateLayout();
}

bool QSPeerLinkItem::HitTest(const QSGenericPoint<int>& point) const {
    if (!mLinkPoints)
        return false;
    const double length = Distance(mLinkPoints->first, mLinkPoints->second);
    const double detour =
        Distance(point, mLinkPoints->first) + Distance(point, mLinkPoints->second);
    // A point off the line makes the way through it longer than the line, so the hit area is a
    // thin ellipse around the centres. Dividing by the length keeps its half width at the middle
    // near 7 units: a line of 200 allows a detour of 0.5, one of 50 allows 2. The length is not
    // zero, as equal centres store no points.
    return std::abs(detour - length) < 100.0 / length;
}

void QSPeerLinkItem::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    UpdateLayout();
    // The points may outlast a card that left the board after the layout, so the cards are looked
    // up again. Finding them also proves that the list item used below exists.
    if (!mLinkPoints || !FindCards().first)
        return;
    const int height = GetRect().height;
    // The zoom the board is drawn at; a link of no height gives none, and no caps.
    const double scale = height > 0 ? static_cast<double>(rect.height) / height : 1.0;
    const QSColor color = GetBackgroundColor();
    const int inset = ClampToInt(kMargin * scale);
    const QSGenericRect<int> inner(rect.x + inset, rect.y + inset, rect.width - 2 * inset,
                                   rect.height - 2 * inset);
    // Taking off the scaled margin brings the corners back to where the line leaves the cards.
    QSGenericPoint<int> start = Corner(inner, mStartCorner);
    QSGenericPoint<int> end = Corner(inner, mEndCorner);
    const QSAttributeValue<std::string>* front = mListItem->GetAttributeValue(kFrontCap);
    const QSAttributeValue<std::string>* back = mListItem->GetAttributeValue(kEndCap);
    // A cap moves the line's end to its own centre; without one the line runs to the corner.
    if (height > 0 && front != nullptr && front->GetValue() != "None")
        start = DrawCap(graphics, start, -1, scale, inner, color);
    if (height > 0 && back != nullptr && back->GetValue() != "None")
        end = DrawCap(graphics, end, 1, scale, inner, color);
    const int width = static_cast<int>(std::lround(scale));
    graphics.DrawLine(start, end, QSPen(width, width, color, QSPen::kSolid));
}

QSGenericPoint<int> QSPeerLinkItem::DrawCap(QSGraphics& graphics, const QSGenericPoint<int>& point,
                                            int direction, double scale,
                                            const QSGenericRect<int>& inner,
                                            const QSColor& color) {
    // The sign of the direction makes the two caps extend opposite ways from their points.
    const int s = ClampToInt(direction * kMargin * scale);
    const QSGenericPoint<int> corners[] = {{0, -s / 2}, {s, -s / 2}, {s, s / 2}, {0, s / 2}};
    int left = std::numeric_limits<int>::max();
    int top = std::numeric_limits<int>::max();
    int right = std::numeric_limits<int>::min();
    int bottom = std::numeric_limits<int>::min();
    for (const QSGenericPoint<int>& c : corners) {
        // Turns the square's corners with the line to find the upright box around them. At scale 1
        // the square is 10 by 10, and at 45 degrees its box grows to 14 by 14.
        const int x = ClampToInt(std::floor(c.x * mCos - c.y * mSin) + point.x);
        const int y = ClampToInt(std::floor(c.x * mSin + c.y * mCos) + point.y);
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    QSGenericRect<int> box(left, top, right - left, bottom - top);
    // A cap taller than the line's box (a level line has a box of no height) stays on its
    // middle rather than being pushed off the line.
    if (box.height > inner.height)
        box.y = inner.y + inner.height / 2 - box.height / 2;
    else if (box.y < inner.y)
        box.y = inner.y;
    else if (box.GetBottom() > inner.GetBottom())
        box.y = inner.GetBottom() - box.height;
    // The two caps are turned half a circle apart, so they face opposite ways along the line.
    const double turn = direction < 0 ? -kPi / 2 : kPi / 2;
    graphics.DrawImageMask(kEndCapImage, box, color, mAngle + turn);
    // Taken after the box was shifted, so the line meets the cap where it is drawn.
    return Centre(box);
}

// Reports 0, which matches no edge and not the inside either, wherever the pointer stands on the
// link.
void QSPeerLinkItem::SetBoundaryLocation(int) {
    QSItem::SetBoundaryLocation(0);
}

std::string QSPeerLinkItem::GetBackgroundThemeKey() const {
    return QSThemes::kConnectionBkgColor;
}
