// A board item: shows one list item on one board.
#pragma once

#include <memory>

class QSDisplayBoard;
class QSListItem;

// The board subsystem derives its card and connector items from it.
class QSItem {
public:
    virtual ~QSItem() = default;

    // Attaches the item to the board, keeping a weak reference to it.
    virtual void SetBoard(QSDisplayBoard* board);
    std::shared_ptr<QSDisplayBoard> GetBoard() const { return mBoard.lock(); }

    // The list item that made this board item; not owned. Cleared when that list item goes
    // while it still shows this board item.
    QSListItem* mListItem = nullptr;

private:
    std::weak_ptr<QSDisplayBoard> mBoard;
};
