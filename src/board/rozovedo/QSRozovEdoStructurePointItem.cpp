/*
 * Draws a structure point as a pin, decides which clicks hit it and maps dragged points to places
 * on the strip. The frame's width sets the size of the square head and its height the length of
 * the stem, so drawing and hit testing both work from the same rectangle. What depends on the
 * board goes through a cast to the Rozov Edo, and each caller decides what to do without one.
 */
#include "board/rozovedo/QSRozovEdoStructurePointItem.h"

#include "board/items/QSCardColors.h"
#include "board/items/QSRozovEdoBeatItem.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

using namespace QSListItemKeys;

namespace {

// Empty when the item has no board or stands on a board of another type. The shared pointer keeps
// the board alive while the caller uses it.
std::shared_ptr<QSRozovEdoDisplayBoard> RozovEdoOf(const QSDisplayData& item) {
    return std::dynamic_pointer_cast<QSRozovEdoDisplayBoard>(item.GetDisplayBoard());
}

} // namespace

QSRegion QSRozovEdoStructurePointItem::GetPinShape() const {
    QSRegion shape;
    const int w = GetRect().width;
    const int h = GetRect().height;
    if (w > 0 && h > 0) {
        // The stem is two pixels wide about the middle and starts below the head: for a width of
        // 20 it begins at x 9, y 20.
        shape.AddRect({w / 2 - 1, w, 2, h - w + 2});
        // One pixel is left free on each side, so a width of 20 gives a head of 18 x 18 at (1, 1).
        shape.AddRect({1, 1, w - 2, w - 2});
    }
    return shape;
}

QSGenericRect<int> QSRozovEdoStructurePointItem::GetHeadRect() const {
    return {0, 0, GetRect().width, GetRect().width};
}

void QSRozovEdoStructurePointItem::DrawBackground(QSGraphics& graphics,
                                                  const QSGenericRect<int>& rect) {
    if (!RozovEdoOf(*this) || mListItem == nullptr)
        return;
    // The shape is in item coordinates and has to be moved to the drawing rectangle's origin
    // first.
    QSRegion placed = GetPinShape();
    placed.Offset(rect.x, rect.y);
    graphics.DrawRegion(placed, QSPen(1, 1, QSColor::Black(), QSPen::kSolid),
                        QSBrush(QSColor::Black(), 0));
    const QSGenericRect<int> head = GetHeadRect();
    UpdateLayout();
    const QSColor fill = GetBackgroundColor();
    // Drawn after the black pin, over the same inset square as in GetPinShape; in the reverse
    // order black would cover the colour.
    graphics.DrawRect({rect.x + 1, rect.y + 1, head.width - 2, head.height - 2},
                      QSPen(1, 1, fill, QSPen::kSolid), QSBrush(fill, 0));
}

void QSRozovEdoStructurePointItem::DrawBorder(QSGraphics& graphics,
                                              const QSGenericRect<int>& rect) {
    if (mListItem == nullptr)
        return;
    UpdateLayout();
    const QSGenericRect<int>& bounds = GetBounds();
    const int width = GetBorderWidth();
    // The left and top come from rect, the right and bottom from the bounds, each one pixel
    // inside. With both starting at x 100 and bounds 20 wide, the frame starts at 101 and is 18
    // wide. The hollow brush keeps the head's fill visible.
    graphics.DrawRect({rect.x + 1, rect.y + 1, bounds.x + bounds.width - rect.x - 2,
                       bounds.y + bounds.height - rect.y - 2},
                      QSPen(width, width, GetBorderColor(), QSPen::kSolid), kHollowBrush);
}

QSColor QSRozovEdoStructurePointItem::GetBorderColor() const {
    if (IsSelected())
        return QSCardColors::kSelectionBlue;
    return QSCardColors::Scaled(GetBackgroundColor(), 0.8);
}

bool QSRozovEdoStructurePointItem::HitTest(const QSGenericPoint<int>& point) const {
    // The width serves for both directions, which leaves the stem out. The far edges are
    // exclusive: a pin at x 100 with width 20 is hit from 100 to 119.
    const QSGenericRect<int>& rect = GetRect();
    return rect.width > 0 && point.x >= rect.x && point.y >= rect.y &&
           point.x < rect.x + rect.width && point.y < rect.y + rect.width;
}

std::optional<QSGenericDimension<int>> QSRozovEdoStructurePointItem::GetPreferredSize() const {
    return QSRozovEdoBeatItem::PinSize(*this, mListItem);
}

const QSItem::ControlSpecs& QSRozovEdoStructurePointItem::GetControlSpecs() {
    QSAttributeControlSpec spec;
    spec.mControlType = QSAttributeControlSpec::kNoControl;
    // Assigning by key replaces the entry, so repeated calls do not pile up specs.
    mControlSpecs[kColor.GetName()] = spec;
    return mControlSpecs;
}

QSGenericPoint<int> QSRozovEdoStructurePointItem::MapPoint(const QSGenericPoint<int>& point) const {
    const std::shared_ptr<QSRozovEdoDisplayBoard> board = RozovEdoOf(*this);
    if (!board)
        return QSItem::MapPoint(point);
    // Only point.x counts; the row comes from the board's rectangle for this item type.
    const QSGenericRect<int> pin = board->GetItemRectForPage(kItemType, board->EighthAt(point.x));
    return {pin.x, pin.y};
}
