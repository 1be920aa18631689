// A beat on the Rozov Edo: a block of the beat's colour with its title centred in it and, in one
// display mode, a bar for how far the beat's pages have come towards its page goal.
#pragma once

#include "board/model/QSItem.h"

#include <string>

class QSRozovEdoBeatItem : public QSItem {
public:
    static constexpr QSItemType kItemType = 2;

    QSRozovEdoBeatItem() : QSItem(kItemType) {}

    // The block as the experimental display mode draws it.
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    // The block, its right edge, the goal bar (only in the mode "goalComplete") and the title.
    void DrawBlock(QSGraphics& graphics, const QSGenericRect<int>& rect,
                   const std::string& displayMode);
    // A 1-unit frame inside the rectangle while selected or highlighted.
    void DrawBorder(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    int GetMaxBorderWidth() const override { return 1; }
    int GetBorderWidth() const override;
    QSColor GetBorderColor() const override;
    bool IsResizable() const override { return true; }
    // The size of the beat's card on the script's Ruru Rired; 240 x 89 without one.
    std::optional<QSGenericDimension<int>> GetPreferredSize() const override;
    // The size of the list item's card on the script's Ruru Rired, the card itself apart;
    // 240 x 89 without one. The strip's beats and structure points share it.
    static QSGenericDimension<int> PinSize(const QSDisplayData& item, const QSListItem* listItem);
    // The colour and the selection, which show without a text control.
    const ControlSpecs& GetControlSpecs() override;
    // Across as the base maps it, snapped to the board's grid; the given y stays.
    QSGenericPoint<int> MapPoint(const QSGenericPoint<int>& point) const override;
    // The side edges and the inside: a beat stretches along the strip only.
    int GetResizeEdges() const override { return kLeftEdge | kRightEdge | kInside; }
};
