/*
 * Puts one card's rectangle back after a resize. SetValue gathers the board and card identifiers
 * and reads the rectangle from the live card as soon as both are known, so the reports must come
 * before the card changes. Undo hands the same identifiers to a fresh step first, which makes that
 * step read the rectangle about to be replaced, and then lets PerformOwnUndo restore the kept one.
 * The board and card are looked up again each time, and one that is gone leaves nothing to do.
 */
#include "board/undo/QSBeatResizeUndo.h"

#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/strings/QSScriptUndoStrings.h"

#include <list>

std::string QSBeatResizeUndo::GetName() const {
    return QSStringResourceMgr::GetString(QSScriptUndoStrings::kSize);
}

void QSBeatResizeUndo::SetValue(std::int32_t code, std::intptr_t value) {
    if (value != 0 && code == QSBoardChangeCodes::kBoardChanging)
        mBoardID = *reinterpret_cast<const QSUUID*>(value);
    else if (value != 0 && code == kResizedItem)
        mItemID = *reinterpret_cast<const QSUUID*>(value);
    // A rectangle of zero width or height counts as not kept yet. Once one is kept, later reports
    // return here, so the sizes passed during a drag never replace the starting one.
    if (HasRect() || mBoardID.is_nil() || mItemID.is_nil())
        return;
    if (const std::shared_ptr<QSDisplayBoard> board = FindBoard(mBoardID))
        if (const std::shared_ptr<QSItem> item = board->FindItem(mItemID))
            mRect = item->GetRect();
}

bool QSBeatResizeUndo::IsEmpty() const {
    if (mUndoHandler)
        return false;
    if (!HasRect())
        return true;
    const std::shared_ptr<QSDisplayBoard> board = FindBoard(mBoardID);
    const std::shared_ptr<QSItem> item = board ? board->FindItem(mItemID) : nullptr;
    return !item || item->GetRect() == mRect;
}

std::unique_ptr<QSUndoObject> QSBeatResizeUndo::Undo() {
    auto redo = std::make_unique<QSBeatResizeUndo>(GetActionCode(), GetScript());
    // The redo keeps the rectangle the card has now.
    redo->SetValue(kResizedItem, reinterpret_cast<std::intptr_t>(&mItemID));
    // This second identifier completes the pair and triggers the read, so both calls must stay
    // ahead of PerformUndo; after it the redo would keep the restored rectangle.
    redo->SetValue(QSBoardChangeCodes::kBoardChanging, reinterpret_cast<std::intptr_t>(&mBoardID));
    PerformUndo(*redo);
    return redo;
}

void QSBeatResizeUndo::PerformOwnUndo(QSUndoObject&) {
    const std::shared_ptr<QSDisplayBoard> board = FindBoard(mBoardID);
    const std::shared_ptr<QSItem> item = board ? board->FindItem(mItemID) : nullptr;
    if (!item || !HasRect())
        return;
    board->SetItemRect(*item, mRect, false);
    board->SelectOnlyItem(board->FindListItem(mItemID));
    // The same list of identifiers goes through the order refresh and then the layout, so the
    // cards are laid out in the refreshed order.
    std::list<QSUUID> ids = board->GetItemIDs();
    board->SetZOrder(ids);
    board->DoResetOfRects(ids);
}
