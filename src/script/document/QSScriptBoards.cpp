/*
 * Keeps the script's boards as pairs of kind and board in mBoards and carries list edits on to
 * them. A board is found either by its kind and its place among that kind, or by its subscriber
 * ID, which is matched against the IDs of the lists in mListMgr. Taking an item out goes to the
 * boards first and to the list manager second; deleting it altogether also notifies observers.
 */
#include "script/document/QSScript.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/lists/QSDisplayBoardBase.h"
#include "core/lists/QSList.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "script/document/QSScriptBoardFactory.h"

#include <algorithm>
#include <stdexcept>

// Each call asks the factory for new boards, and AddBoard turns away only a board object it
// already holds, so a second call would add a second set. Without a factory, or for a kind it does
// not make, nothing is added.
void QSScript::MakeBoards() {
    QSScriptBoardFactory* const factory = QSAbstractSingleton<QSScriptBoardFactory>::Instance();
    if (factory == nullptr)
        return;
    for (const int kind : {QSScriptBoardFactory::kRozovEdo, QSScriptBoardFactory::kRuruRired})
        if (const std::shared_ptr<QSDisplayBoardBase> board = factory->MakeBoard(kind))
            AddBoard(kind, board);
}

std::list<QSUUID> QSScript::GetListIDs() const {
    std::list<QSUUID> ids;
    for (const auto& entry : mListMgr.GetSubscriberLists())
        ids.push_back(entry.first);
    return ids;
}

int QSScript::AddListItem(const QSUUID& list, std::shared_ptr<QSListItem> item) {
    const int status = mListMgr.AddItem(list, item);
    // Only an item new to a board's list is an addition to undo: the selection's list is no
    // board's, and an item already there stays when the step is undone.
    if (status == kQSListAdded)
        if (const std::shared_ptr<QSDisplayBoardBase> board = FindBoard(list))
            board->RecordAddedListItem(item);
    return status;
}

void QSScript::RemoveListItem(const QSUUID& list, const QSUUID& item) {
    // A copy: a board that drops the item may change the boards.
    const auto boards = mBoards;
    for (const auto& [kind, board] : boards)
        if (board->GetSubscriberID() == list)
            board->RemoveItemByID(item);
    mListMgr.RemoveItem(list, item);
}

// Unlike RemoveListItem, this takes the item out of every board and names no list. An unknown ID
// returns first, so no message goes out for an item that was not there.
void QSScript::DeleteListItem(const QSUUID& item) {
    if (!FindListItem(item))
        return;
    // A copy: a board that drops the item may change the boards.
    const auto boards = mBoards;
    for (const auto& [kind, board] : boards)
        board->RemoveItemByID(item);
    mListMgr.RemoveItem(item);
    // The message lives only until this method returns and the notification holds its address, so
    // an observer must not keep it.
    const QSBeatRemovedMessage removed(item);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&removed, this));
}

std::shared_ptr<QSDisplayDataBase> QSScript::FindBoardItem(const QSUUID& item,
                                                           const QSUUID& board) const {
    const std::shared_ptr<QSListItem> listItem = FindBoardListItem(item, board);
    return listItem ? listItem->FindDisplayItem(board) : nullptr;
}

std::shared_ptr<QSDisplayDataBase> QSScript::FindDisplayItem(const QSUUID& item,
                                                             const QSUUID& board) const {
    const std::shared_ptr<QSListItem> listItem = FindListItem(item);
    return listItem ? listItem->FindDisplayItem(board) : nullptr;
}

void QSScript::AddBoard(int kind, const std::shared_ptr<QSDisplayBoardBase>& board,
                        const QSUUID* list) {
    if (!board)
        return;
    // Only the same board under the same kind is a duplicate; the same board under another kind
    // gets a second entry.
    const bool kept = std::any_of(mBoards.begin(), mBoards.end(), [&](const auto& entry) {
        return entry.first == kind && entry.second == board;
    });
    if (kept)
        return;
    // Listed before it is attached, so a lookup made through the script during AttachScript
    // already finds the board.
    mBoards.emplace_back(kind, board);
    if (list != nullptr)
        board->AttachScript(this, *list);
    else
        board->AttachScript(this);
}

// The index counts only boards of the kind. With two boards of kind 1, index 1 gives the second
// and index 2 throws, while a kind without boards gives null for any index.
std::shared_ptr<QSDisplayBoardBase> QSScript::GetBoard(int kind, std::size_t index) const {
    std::size_t seen = 0;
    bool any = false;
    for (const auto& [boardKind, board] : mBoards) {
        if (boardKind != kind)
            continue;
        any = true;
        if (seen++ == index)
            return board;
    }
    if (!any)
        return nullptr;
    throw std::runtime_error("Board for specified index does not exist!");
}

std::shared_ptr<QSDisplayBoardBase> QSScript::FindBoard(const QSUUID& subscriber) const {
    for (const auto& entry : mBoards)
        if (entry.second->GetSubscriberID() == subscriber)
            return entry.second;
    return nullptr;
}

bool QSScript::RemoveBoard(const QSUUID& subscriber) {
    const auto found = std::find_if(mBoards.begin(), mBoards.end(), [&](const auto& entry) {
        return entry.second->GetSubscriberID() == subscriber;
    });
    if (found == mBoards.end())
        return false;
    // Only the script's share in the board is dropped; one that is held elsewhere lives on.
    mBoards.erase(found);
    return true;
}
