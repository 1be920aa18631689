// An outline element on the Rozov Edo: a block of the colour of the outline item it stands for,
// framed in a darker shade of it or in the selection's blue.
#pragma once

#include "board/items/QSRozovEdoSceneItem.h"

class QSRozovEdoOutlineItem : public QSRozovEdoSceneItem {
public:
    static constexpr QSItemType kItemType = 3;

    QSRozovEdoOutlineItem() { SetItemType(kItemType); }

    void DrawBackground(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    // A hairline in the border colour.
    void DrawBorder(QSGraphics& graphics, const QSGenericRect<int>& rect) override;
    int GetMaxBorderWidth() const override { return 0; }
    QSColor GetBorderColor() const override;
    // The colour of the outline item it stands for; white without one.
    QSColor GetBackgroundColor() const override;
};
