// A plain board whose cards the lasso takes, and a grid of cards on it: the board the board
// benchmarks time their edits on.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "core/lists/QSListItem.h"
#include "script/document/QSScript.h"

#include <list>
#include <memory>

namespace qs::bench {

class LassoCard : public QSItem {
public:
    using QSItem::QSItem;
    bool IsLassoSelectable() const override { return true; }
};

class LassoCardFactory : public QSDisplayItemFactory {
public:
    std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t kind) override {
        return std::make_shared<LassoCard>(kind);
    }
    void ItemCreated(QSDisplayDataBase&, QSDisplayBoardBase&) override {}
};

class CardGridBoard : public QSDisplayBoard {
public:
    CardGridBoard() {
        std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<LassoCardFactory>();
        SetItemFactory(factory);
    }
    bool IsEmpty() override { return GetItemCount() == 0; }
    bool HasDisplayData(const QSUUID& id) override { return FindItem(id) != nullptr; }
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

// Beats of 240 × 100 in the columns and rows, 300 apart across and 150 down, each behind the
// one before; answers them in that order.
inline std::list<QSUUID> AddCardGrid(QSScript& script, QSDisplayBoard& board, int columns,
                                     int rows) {
    std::list<QSUUID> cards;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const std::shared_ptr<QSListItem> item =
                script.CreateListItem(1, QSUUIDTools::Generate());
            script.AddListItem(board.GetSubscriberID(), item);
            item->GetOrCreateDisplayItem(board.GetSubscriberID(), 1, &board);
            board.FindItem(item->GetUUID())->SetRect({column * 300, row * 150, 240, 100});
            board.PushListItemToBack(item->GetUUID());
            cards.push_back(item->GetUUID());
        }
    }
    return cards;
}

} // namespace qs::bench
