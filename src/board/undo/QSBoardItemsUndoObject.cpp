/*
 * Records cards added to and removed from boards as an ordered list of steps, and plays that list
 * backwards to undo it. Recording finds the object to write into, and KeepAdded and KeepRemoved
 * append to it while the edit runs. PerformOwnUndo reverses each step and appends its opposite to
 * the redo, which is an object of the same class, so undo and redo share one path.
 */
#include "board/undo/QSBoardItemsUndoObject.h"

#include "board/undo/QSBoardUndoStrings.h"
#include "core/commands/QSUndoMgr.h"
#include "core/strings/QSStringResourceMgr.h"

namespace {

// Adding items or pasting, deleting by key, cutting.
constexpr std::int32_t kAddAction = 1047;
constexpr std::int32_t kDeleteAction = 1048;
constexpr std::int32_t kCutAction = 1049;

} // namespace

bool QSBoardItemsUndoObject::IsItemsAction(std::int32_t actionId) {
    return actionId == kAddAction || actionId == kDeleteAction || actionId == kCutAction;
}

QSBoardItemsUndoObject* QSBoardItemsUndoObject::Recording(QSDisplayBoard& board) {
    QSUndoMgr* const manager = board.GetUndoMgr();
    // Undoing removes and restores cards too; outside the idle state null is returned, so those
    // changes are not recorded as a new edit.
    if (manager == nullptr || manager->GetState() != QSUndoMgr::kIdle)
        return nullptr;
    // The cast also gives null when the current recording belongs to another kind of step.
    return dynamic_cast<QSBoardItemsUndoObject*>(manager->GetCurrentUndo());
}

std::unique_ptr<QSUndoObject> QSBoardItemsUndoObject::Undo() {
    // The redo takes the same action code, so it shows the same name.
    auto redo = std::make_unique<QSBoardItemsUndoObject>(mActionId);
    PerformUndo(*redo);
    return redo;
}

std::string QSBoardItemsUndoObject::GetName() const {
    switch (mActionId) {
    case kAddAction:
        return QSStringResourceMgr::GetString(QSBoardUndoStrings::kAddCards);
    case kDeleteAction:
        return QSStringResourceMgr::GetString(QSBoardUndoStrings::kDeleteCards);
    case kCutAction:
        return QSStringResourceMgr::GetString(QSBoardUndoStrings::kCutCards);
    default:
        return std::string();
    }
}

// The card must already be on the board's list: it is looked up here, and one that isn't found
// records no step and sets no handler.
void QSBoardItemsUndoObject::KeepAdded(QSDisplayBoard& board, const QSUUID& id) {
    Step step{board.weak_from_this(), true, {}};
    step.card.item = board.FindListItem(id);
    if (!step.card.item)
        return;
    mSteps.push_back(std::move(step));
    SetUndoHandler(board.PrepareUndo());
}

void QSBoardItemsUndoObject::KeepRemoved(QSDisplayBoard& board, const QSUUID& id) {
    std::optional<QSDisplayBoard::RemovedCard> card = board.CaptureCard(id);
    if (!card)
        return;
    mSteps.push_back({board.weak_from_this(), false, std::move(*card)});
    SetUndoHandler(board.PrepareUndo());
}

bool QSBoardItemsUndoObject::TakeBack(QSDisplayBoard& board, QSDisplayBoard::RemovedCard& card) {
    const QSUUID id = card.item->GetUUID();
    // The card is captured before the removal, since afterwards the board no longer shows it. The
    // caller's record is replaced only once the removal has succeeded.
    std::optional<QSDisplayBoard::RemovedCard> now = board.CaptureCard(id);
    if (!now)
        return false;
    // As any removal from the board: the Ruru Rired deletes the item from the script too.
    board.RemoveItemByID(id);
    // A refused "RemoveItem" leaves the card, and the redo nothing to add.
    if (board.FindItemEntry(id))
        return false;
    card = std::move(*now);
    return true;
}

void QSBoardItemsUndoObject::PerformOwnUndo(QSUndoObject& redo) {
    auto* inverse = dynamic_cast<QSBoardItemsUndoObject*>(&redo);
    std::shared_ptr<QSDisplayBoard> last;
    // Newest first, so each step meets the board as it stood right after that step. If A was added
    // and then B removed, the undo restores B and takes A off, recording "B added, A removed"; the
    // redo, also run backwards, restores A and then removes B.
    for (auto step = mSteps.rbegin(); step != mSteps.rend(); ++step) {
        const auto board = std::dynamic_pointer_cast<QSDisplayBoard>(step->board.lock());
        if (!board || !step->card.item)
            continue;
        // Working on a copy leaves this step's own record unchanged while the copy moves into the
        // redo.
        QSDisplayBoard::RemovedCard card = step->card;
        const bool done = step->added ? TakeBack(*board, card) : board->RestoreCard(card);
        // A step that could not be reversed is left out of the redo, which would otherwise try to
        // reverse a change that never happened.
        if (!done || inverse == nullptr)
            continue;
        inverse->mSteps.push_back({board, !step->added, std::move(card)});
        last = board;
    }
    // The handler comes from the board of the last step that succeeded; when none did, the redo
    // has no steps and gets no handler.
    if (inverse != nullptr && last)
        inverse->SetUndoHandler(last->PrepareUndo());
}
