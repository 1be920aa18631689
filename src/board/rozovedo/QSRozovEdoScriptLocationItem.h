// Where the script's selection stands on the Rozov Edo: a thin line at the left of the span the
// board gives it. A click never hits it; it is neither dragged, resized nor edited.
#pragma once

#include "board/model/QSItem.h"

class QSRozovEdoScriptLocationItem : public QSItem {
public:
    static constexpr QSItemType kItemType = 6;
    static constexpr QSColor kLineColor{17990, 34952, 61937};

    QSRozovEdoScriptLocationItem() : QSItem(kItemType) {}

    // The units the board adds on both sides of the selection's span.
    static int GetMarkerMargin() { return 0; }

    // One line down the rectangle's left edge; no fill.
    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    void DrawBorder(QSGraphics&, const QSGenericRect<int>&) override {}
    int GetBorderWidth() const override { return 0; }
    bool HitTest(const QSGenericPoint<int>&) const override { return false; }
    bool IsDraggable() const override { return false; }
    bool IsResizable() const override { return false; }
    bool PublishesChanges() const override { return false; }
    bool HasCardView() const override { return false; }
    // The board places it wherever the selection is.
    void SetRect(const QSGenericRect<int>& rect) override { StoreRect(rect); }
};
