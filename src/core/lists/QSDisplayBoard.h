// What the core asks of a display board: its identity, its selection, its item factory.
#pragma once

#include "core/base/QSUUID.h"

#include <cstdint>
#include <deque>
#include <memory>

class QSDisplayBoard;
class QSDisplayBoardCmdDelegate;
class QSItem;

// Makes the board items of one board; the board subsystem implements it.
class QSDisplayItemFactory {
public:
    virtual ~QSDisplayItemFactory() = default;
    // A new board item for the board-item kind, or empty when it makes none for it.
    [[nodiscard]] virtual std::shared_ptr<QSItem> CreateItem(int8_t itemKind) = 0;
    // A board item it made has been attached to the board.
    virtual void ItemCreated(QSItem& item, QSDisplayBoard& board) = 0;
};

// Boards are held by shared pointer; board items keep weak references to them.
class QSDisplayBoard : public std::enable_shared_from_this<QSDisplayBoard> {
public:
    virtual ~QSDisplayBoard() = default;

    // The board's identifier as a subscriber of the list manager.
    virtual QSUUID GetSubscriberID() const = 0;
    // May be null.
    virtual QSDisplayItemFactory* GetItemFactory() = 0;
    virtual const std::deque<QSUUID>& GetSelectedItemIDs() const = 0;
    // Recorded as one undo step by the board.
    virtual void AlignSelectedItemsToGrid() = 0;
    // What grants the board's command tokens; null while no delegate watches its commands.
    virtual QSDisplayBoardCmdDelegate* GetCommandDelegate() { return nullptr; }
};
