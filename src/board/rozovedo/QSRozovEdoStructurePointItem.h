// A structure point on the Rozov Edo: a pin whose square head shows the point's colour on a black
// stem, standing at an eighth of the strip. Only the head is hit by a click; a dragged pin jumps
// from eighth to eighth and keeps its row.
#pragma once

#include "board/model/QSItem.h"
#include "text/regions/QSRegion.h"

class QSRozovEdoStructurePointItem : public QSItem {
public:
    static constexpr QSItemType kItemType = 5;

    QSRozovEdoStructurePointItem() : QSItem(kItemType) {}

    // The stem and the head in item coordinates, made afresh for the frame's size; empty while
    // the frame has no width or height.
    QSRegion GetPinShape() const;
    // The head, {0, 0, width, width}.
    QSGenericRect<int> GetHeadRect() const;

    // The pin in black, its head filled with the point's colour; nothing off a Rozov Edo or
    // without a list item.
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    void DrawBorder(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    int GetMaxBorderWidth() const override { return 2; }
    int GetBorderWidth() const override { return IsSelected() ? 2 : 1; }
    QSColor GetBorderColor() const override;
    // The head, in board coordinates.
    bool HitTest(const QSGenericPoint<int>& point) const override;
    bool IsResizable() const override { return true; }
    // The size of the point's card on the script's Ruru Rired; 240 x 89 without one.
    std::optional<QSGenericDimension<int>> GetPreferredSize() const override;
    // The colour, which shows without a text control.
    const ControlSpecs& GetControlSpecs() override;
    // The top left of the pin at the eighth under the point, on a Rozov Edo.
    QSGenericPoint<int> MapPoint(const QSGenericPoint<int>& point) const override;
    bool HasCardView() const override { return false; }
};
