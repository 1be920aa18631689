// A structure point of the Ruru Rired: a beat card with its own title placeholder and a wider
// border.
#pragma once

#include "board/items/QSBeatItem.h"

class QSStructurePointItem : public QSBeatItem {
public:
    static constexpr QSItemType kItemType = 5;

    QSStructurePointItem() {
        SetItemType(kItemType);
        // Again, so that the title carries this card's placeholder.
        Initialize();
    }

    std::string GetTitlePlaceholder() const override { return "Structure Point Title"; }
    int GetMaxBorderWidth() const override { return 5; }
    int GetBorderWidth() const override { return IsSelected() ? 5 : 3; }
};
