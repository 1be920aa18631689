// The messages about boards and their items: beat status, board updates, board selection, list
// item updates and linked items. A family shares one name; its members differ in mStatus or
// mUpdate.
#pragma once

#include "core/base/QSUUID.h"
#include "core/notify/QSMessage.h"

#include <cstdint>
#include <deque>
#include <list>
#include <memory>
#include <string>

class QSSubject;
namespace qs::link {
class LinkBase;
}

class QSBeatStatusChangedMessage : public QSMessage {
public:
    static constexpr const char* kName = "Beat Status Changed";
    QSBeatStatusChangedMessage(std::string status, std::list<QSUUID> items)
        : mStatus(std::move(status)), mItems(std::move(items)) {}
    // Leaves the list empty, so a receiver must expect a status that names no item.
    explicit QSBeatStatusChangedMessage(std::string status)
        : QSBeatStatusChangedMessage(std::move(status), {}) {}
    std::string GetName() const override { return kName; }
    std::string GetStatus() const { return mStatus; }
    // Refers into the message and ends with it, so a receiver that needs the identifiers later
    // copies the list.
    const std::list<QSUUID>& GetItems() const { return mItems; }

private:
    std::string mStatus;
    std::list<QSUUID> mItems;
};

// The members of the beat family, each with its fixed status text.
template <const char* const* Status>
class QSBeatStatusMessageOf : public QSBeatStatusChangedMessage {
public:
    // Status is the address of a pointer because a string literal cannot be a template argument,
    // while the address of a namespace-scope variable can; *Status reads the text.
    QSBeatStatusMessageOf() : QSBeatStatusChangedMessage(*Status) {}
    // The braces make a list holding just this item.
    explicit QSBeatStatusMessageOf(const QSUUID& item)
        : QSBeatStatusChangedMessage(*Status, {item}) {}
    explicit QSBeatStatusMessageOf(std::list<QSUUID> items)
        : QSBeatStatusChangedMessage(*Status, std::move(items)) {}
};

namespace QSBoardMessageTexts {
// Declared inline so that each constant has one address in the whole program. That address is a
// template argument, and without inline each source file would have its own, making the base
// classes differ between files.
inline constexpr const char* kBeatAdded = "Beat Status Changed: Added";
inline constexpr const char* kBeatRemoved = "Beat Status Changed: Removed";
inline constexpr const char* kBeatSubTo = "Beat Status Changed: SubTo changed";
inline constexpr const char* kAdd = "Update Boards: Add";
inline constexpr const char* kRemove = "Update Boards: Remove";
inline constexpr const char* kDisplayChanged = "Update Boards: Display Changed";
// Spelled without a space in UpdateBoards, as is kShowBoardItem, so a receiver has to match whole
// texts, not a common prefix.
inline constexpr const char* kSubordinateTo = "UpdateBoards: SubordinateTo Changed";
inline constexpr const char* kInvalidateDisplay = "Update Boards: Invalidate Display";
inline constexpr const char* kItemsDragged = "Update Boards: Items Dragged";
inline constexpr const char* kShowBoardItem = "UpdateBoards: ShowBoardItem";
} // namespace QSBoardMessageTexts

// The inherited constructors keep the public access they have in the base, although the using
// declaration stands in a private section; the default constructor is not inherited but generated.
class QSBeatAddedMessage : public QSBeatStatusMessageOf<&QSBoardMessageTexts::kBeatAdded> {
    using QSBeatStatusMessageOf::QSBeatStatusMessageOf;
};
class QSBeatRemovedMessage : public QSBeatStatusMessageOf<&QSBoardMessageTexts::kBeatRemoved> {
    using QSBeatStatusMessageOf::QSBeatStatusMessageOf;
};
class QSBeatSubToMessage : public QSBeatStatusMessageOf<&QSBoardMessageTexts::kBeatSubTo> {
    using QSBeatStatusMessageOf::QSBeatStatusMessageOf;
};

// The getters for update, board and items are virtual, unlike those of the beat family, so a
// derived message may answer with its own values. The constructor accepts any text, also one
// outside QSBoardMessageTexts.
class QSUpdateBoardMessage : public QSMessage {
public:
    static constexpr const char* kName = "Update Boards";
    QSUpdateBoardMessage(std::string update, std::list<QSUUID> items, QSSubject* board)
        : mUpdate(std::move(update)), mItems(std::move(items)), mBoard(board) {}
    std::string GetName() const override { return kName; }
    virtual std::string GetUpdate() const { return mUpdate; }
    // Known here only as a QSSubject. The message does not keep it alive, so the sender must see
    // that the board outlasts the handling.
    virtual QSSubject* GetBoard() const { return mBoard; }
    virtual const std::list<QSUUID>& GetItems() const { return mItems; }

private:
    std::string mUpdate;
    std::list<QSUUID> mItems;
    QSSubject* mBoard; // not owned
};

// The members of the board-update family, each with its fixed update text.
template <const char* const* Update> class QSUpdateBoardMessageOf : public QSUpdateBoardMessage {
public:
    // Has no shorter form as the beat family does: the sender passes items and board each time,
    // though the list may be empty.
    QSUpdateBoardMessageOf(std::list<QSUUID> items, QSSubject* board)
        : QSUpdateBoardMessage(*Update, std::move(items), board) {}
};

class QSUpdateBoardAddItemMessage : public QSUpdateBoardMessageOf<&QSBoardMessageTexts::kAdd> {
    using QSUpdateBoardMessageOf::QSUpdateBoardMessageOf;
};
class QSUpdateBoardRemoveItemMessage
    : public QSUpdateBoardMessageOf<&QSBoardMessageTexts::kRemove> {
    using QSUpdateBoardMessageOf::QSUpdateBoardMessageOf;
};
class QSUpdateBoardDisplayChangeItemMessage
    : public QSUpdateBoardMessageOf<&QSBoardMessageTexts::kDisplayChanged> {
    using QSUpdateBoardMessageOf::QSUpdateBoardMessageOf;
};
class QSUpdateBoardSubToItemMessage
    : public QSUpdateBoardMessageOf<&QSBoardMessageTexts::kSubordinateTo> {
    using QSUpdateBoardMessageOf::QSUpdateBoardMessageOf;
};
class QSUpdateBoardInvalidateDisplayMessage
    : public QSUpdateBoardMessageOf<&QSBoardMessageTexts::kInvalidateDisplay> {
    using QSUpdateBoardMessageOf::QSUpdateBoardMessageOf;
};
class QSUpdateBoardShowBoardItem
    : public QSUpdateBoardMessageOf<&QSBoardMessageTexts::kShowBoardItem> {
    using QSUpdateBoardMessageOf::QSUpdateBoardMessageOf;
};

// Writes out its constructor instead of inheriting one, because the extra value has no default and
// must be given.
class QSUpdateBoardDragItemsMessage
    : public QSUpdateBoardMessageOf<&QSBoardMessageTexts::kItemsDragged> {
public:
    QSUpdateBoardDragItemsMessage(std::list<QSUUID> items, QSSubject* board,
                                  std::uint64_t dragValue)
        : QSUpdateBoardMessageOf(std::move(items), board), mDragValue(dragValue) {}
    std::uint64_t GetDragValue() const { return mDragValue; }

private:
    std::uint64_t mDragValue;
};

// Carries the full selection before and after, not the difference; a receiver that needs what was
// added or dropped compares the two. A default-constructed message has both empty.
class QSBeatSelectionChangedMessage : public QSMessage {
public:
    static constexpr const char* kName = "Board Item Selection Changed";
    // Newest first, as the board answers its selected identifiers.
    using Selection = std::deque<QSUUID>;
    QSBeatSelectionChangedMessage() = default;
    QSBeatSelectionChangedMessage(Selection previous, Selection next)
        : mPreviousSelection(std::move(previous)), mNewSelection(std::move(next)) {}
    std::string GetName() const override { return kName; }
    const Selection& GetPreviousSelection() const { return mPreviousSelection; }
    const Selection& GetNewSelection() const { return mNewSelection; }

private:
    Selection mPreviousSelection;
    Selection mNewSelection;
};

// QSListItem::Notify sends one for each board that shows the item, so an item on three boards
// gives three messages, told apart by the subscriber. Both identifiers are copies and stay
// readable even if the item goes.
class QSDidUpdateItem : public QSMessage {
public:
    static constexpr const char* kName = "Did update ListItem";
    QSDidUpdateItem(const QSUUID& item, const QSUUID& subscriber)
        : mItem(item), mSubscriber(subscriber) {}
    std::string GetName() const override { return kName; }
    const QSUUID& GetItem() const { return mItem; }
    const QSUUID& GetSubscriber() const { return mSubscriber; }

private:
    QSUUID mItem;
    QSUUID mSubscriber;
};

class QSShowLinkMessage : public QSMessage {
public:
    static constexpr const char* kName = "Show Linked List Item";
    // Stores the pointer as given, null included; the link must live as long as receivers use it.
    explicit QSShowLinkMessage(const qs::link::LinkBase* link) : mLink(link) {}
    std::string GetName() const override { return kName; }
    const qs::link::LinkBase* GetLink() const { return mLink; }

private:
    const qs::link::LinkBase* mLink; // not owned
};
