/*
 * Holds the behaviour the card kinds share: selection, focus, edit state, colours, border and the
 * mapping to board coordinates. Selection and focus are bits in the state flags of QSDisplayData,
 * while colours come from the list item, with the theme standing in for the default one. Questions
 * about the board go through the owning board and have an answer when there is none.
 */
#include "board/items/QSItem.h"

#include "board/model/QSDisplayBoard.h"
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
    // Read before the flags are rewritten. Selecting an item twice in a row therefore sets both
    // flags, which tells a repeated selection from a first one.
    const uint32_t was = IsSelected() ? uint32_t{kWasSelected} : 0u;
    mStateFlags =
        (mStateFlags & ~uint32_t{kSelected | kWasSelected}) | was | (on ? uint32_t{kSelected} : 0u);
    return on;
}

void QSItem::SetFocused(bool on) {
    if (on != HasFocus())
        InvalidateLayout();
    mStateFlags = on ? (mStateFlags | kFocused) : (mStateFlags & ~kFocused);
}

void QSItem::SetEditState(int state) {
    mEditState = state;
    if (state == kNotEditing)
        return;
    // Skipped when editing ends, so the last edited control is still known afterwards.
    mLastEditState = state;
}

// The base kind has no controls to place; overrides do the work before marking the layout valid.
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
        // Moves the stroke in by half its width. For width 3 half is 1, so a 240 by 100 rectangle
        // is stroked at 238 by 98, one unit in from each side.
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
    // The default colour means that none was chosen, so a card really set to that colour also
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
    return delegate && delegate->IsItemHighlighted && delegate->IsItemHighlighted(*this);
}

bool QSItem::IsResizable() const {
    const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard();
    // Without a board there is no group to belong to, so the item stays resizable.
    return board == nullptr || !IsSelected() || board->GetSelectedItemCount() < 2;
}

int QSItem::GetResizeEdges() const {
    return kLeftEdge | kRightEdge | kBottomEdge | kTopEdge | kInside;
}

QSGenericPoint<int> QSItem::MapPoint(const QSGenericPoint<int>& point) const {
    const QSGenericRect<int>& rect = GetRect();
    // An item at 300, 200 on a board whose area starts at 100, 50 maps the card point 5, 5 to 205,
    // 155.
    QSGenericPoint<int> mapped(rect.x + point.x, rect.y + point.y);
    if (const std::shared_ptr<QSDisplayBoard> board = GetDisplayBoard()) {
        const QSGenericRect<int> area = board->GetDisplayArea();
        mapped.x -= area.x;
        mapped.y -= area.y;
    }
    return mapped;
}
