// What the lower layers ask of a display board: its identity, its selection, its item factory,
// its script; the board area derives the display board from it.
#pragma once

#include "core/base/QSUUID.h"
#include "core/commands/QSCommandDelegate.h"

#include <cstdint>
#include <deque>
#include <memory>

class QSDisplayBoardBase;
class QSDisplayDataBase;
class QSListItem;
class QSScript;

// Makes the board items of one board; the board area implements it.
class QSDisplayItemFactory {
public:
    virtual ~QSDisplayItemFactory() = default;
    // A new board item for the board-item kind, or empty when it makes none for it.
    [[nodiscard]] virtual std::shared_ptr<QSDisplayDataBase> CreateItem(int8_t itemKind) = 0;
    // The board-item kind that shows a list item of the list-item kind: 1 here.
    virtual int8_t GetItemType(int8_t /*listItemKind*/) const { return 1; }
    // A board item it made has been attached to the board.
    virtual void ItemCreated(QSDisplayDataBase& item, QSDisplayBoardBase& board) = 0;
};

// Boards are held by shared pointer; board items keep weak references to them.
class QSDisplayBoardBase : public std::enable_shared_from_this<QSDisplayBoardBase> {
public:
    using CommandDelegate = QSCommandDelegate<QSDisplayBoardBase>;

    virtual ~QSDisplayBoardBase() = default;

    // The board's identifier as a subscriber of the list manager.
    virtual const QSUUID& GetSubscriberID() const = 0;
    // May be null.
    virtual QSDisplayItemFactory* GetItemFactory() = 0;
    // Newest first, read from the script's selection on every call.
    virtual const std::deque<QSUUID>& GetSelectedItemIDs() = 0;
    // Recorded as one undo step by the board.
    virtual void AlignSelectedItemsToGrid() = 0;
    // What grants the board's command tokens; null while no delegate watches its commands.
    virtual CommandDelegate* GetCommandDelegate() { return nullptr; }

    // Attaches the board to the script under the script's own subscriber; the second form
    // under the given one. A null script changes nothing.
    virtual void AttachScript(QSScript* script) = 0;
    virtual void AttachScript(QSScript* script, const QSUUID& subscriber) = 0;
    virtual void RemoveItemByID(QSUUID id) = 0;
    virtual void SelectItemByID(const QSUUID& id) = 0;
    virtual void UnSelectAllItems() = 0;

    // The script has just added the list item to the board's list: the board's open undo
    // recording of cards takes the addition; the base records nothing.
    virtual void RecordAddedListItem(const std::shared_ptr<QSListItem>& item) { (void)item; }
};
