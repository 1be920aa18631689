/*
 * Draws an outline element as a plain block, replacing both the scene's painting and its empty
 * border, so no heading or marker band appears. Fill and frame both start from GetBackgroundColor.
 */
#include "board/items/QSRozovEdoOutlineItem.h"

#include "board/items/QSCardColors.h"
#include "text/graphics/QSBrush.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"

using namespace QSListItemKeys;

void QSRozovEdoOutlineItem::DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    const QSColor background = GetBackgroundColor();
    graphics.DrawRect(rect, QSPen(0, 0, background, QSPen::kSolid), QSBrush(background, 0));
}

void QSRozovEdoOutlineItem::DrawBorder(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    if (mListItem == nullptr)
        return;
    UpdateLayout();
    graphics.DrawRect(rect, QSPen(0, 0, GetBorderColor(), QSPen::kSolid), kHollowBrush);
}

QSColor QSRozovEdoOutlineItem::GetBorderColor() const {
    if (IsSelected())
        return QSCardColors::kSelectionBlue;
    return QSCardColors::Scaled(GetBackgroundColor(), 0.8);
}

QSColor QSRozovEdoOutlineItem::GetBackgroundColor() const {
    // The colour is read from the principal, not from the list item itself. A missing list item,
    // principal or colour attribute each ends in white, so DrawBackground can paint without
    // checking.
    const std::shared_ptr<QSListItem> principal =
        mListItem != nullptr ? mListItem->GetPrincipal() : nullptr;
    const QSAttributeValue<QSColor>* color =
        principal != nullptr ? principal->GetAttributeValue(kColor) : nullptr;
    return color != nullptr ? color->GetValue() : QSColor::White();
}
