/*
 * Keeps the cards added to and removed from boards as a list of steps and reverses them on undo.
 * Recording finds the object that an edit writes into, and KeepAdded and KeepRemoved append to its
 * steps. Undo creates an empty object with the same action code, which PerformOwnUndo fills with
 * the opposite steps, so a redo is simply the undo of that object. Each step names its own board,
 * so one object can span several.
 */
#include "board/undo/QSAddRemoveBeatUndoObject.h"

#include "board/model/QSItem.h"
#include "board/undo/QSGroupedBeatUndo.h"
#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSStringResourceMgr.h"
#include "script/document/QSScript.h"
#include "script/strings/QSScriptUndoStrings.h"

#include <list>
#include <map>

namespace {

// The list-item kind of connectors.
constexpr QSListItemType kConnectorKind = 6;

} // namespace

QSAddRemoveBeatUndoObject* QSAddRemoveBeatUndoObject::Recording(QSDisplayBoard& board,
                                                                bool added) {
    QSUndoMgr* const manager = board.GetUndoMgr();
    // PerformOwnUndo writes the reverse steps itself; recording while an undo runs would enter
    // them twice.
    if (manager == nullptr || manager->GetState() != QSUndoMgr::kIdle)
        return nullptr;
    QSUndoObject* const current = manager->GetCurrentUndo();
    // With no open step current is null, and both casts then give null as well.
    if (auto* grouped = dynamic_cast<QSGroupedBeatUndo*>(current))
        return &grouped->CardsStep(added ? kNewBeat : kDeleteBeat);
    return dynamic_cast<QSAddRemoveBeatUndoObject*>(current);
}

std::unique_ptr<QSUndoObject> QSAddRemoveBeatUndoObject::Undo() {
    auto redo = std::make_unique<QSAddRemoveBeatUndoObject>(GetActionCode(), GetScript());
    PerformUndo(*redo);
    // Posted after the steps are reversed, so that receivers find the boards already changed.
    if (GetScript() != nullptr)
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kRuruRiredItemsChanged,
                                                     GetScript());
    return redo;
}

std::string QSAddRemoveBeatUndoObject::GetName() const {
    const QSStringResourceID* name = nullptr;
    switch (GetActionCode()) {
    case kNewBeat:
        name = &QSScriptUndoStrings::kNewBeat;
        break;
    case kDeleteBeat:
        name = &QSScriptUndoStrings::kDeleteBeat;
        break;
    case kCutBeat:
        name = &QSScriptUndoStrings::kCutBeat;
        break;
    case kConnect:
        name = &QSScriptUndoStrings::kConnect;
        break;
    case kDisconnect:
        name = &QSScriptUndoStrings::kDisconnect;
        break;
    default:
        return std::string();
    }
    return QSStringResourceMgr::GetString(*name);
}

void QSAddRemoveBeatUndoObject::KeepAdded(QSDisplayBoard& board, const QSUUID& id) {
    // The list item alone is enough for an addition: TakeBack captures the whole card at undo
    // time, so the redo brings back what the card had become by then.
    Step step{board.GetSubscriberID(), true, {}};
    step.card.item = board.FindListItem(id);
    if (!step.card.item)
        return;
    mSteps.push_back(std::move(step));
    SetUndoHandler(board.PrepareUndo());
}

void QSAddRemoveBeatUndoObject::KeepRemoved(QSDisplayBoard& board, const QSUUID& id) {
    std::optional<QSDisplayBoard::RemovedCard> card = board.CaptureCard(id);
    if (!card)
        return;
    mSteps.push_back({board.GetSubscriberID(), false, std::move(*card)});
    SetUndoHandler(board.PrepareUndo());
}

bool QSAddRemoveBeatUndoObject::TakeBack(QSDisplayBoard& board,
                                         QSDisplayBoard::RemovedCard& card) {
    const QSUUID id = card.item->GetUUID();
    // Captured before the removal, because afterwards the board has no card to read.
    std::optional<QSDisplayBoard::RemovedCard> now = board.CaptureCard(id);
    if (!now)
        return false;
    // As any removal from the board: the Ruru Rired deletes the item from the script too.
    board.RemoveItemByID(id);
    // A refused "RemoveItem" leaves the card, and the redo nothing to add.
    if (board.FindItemEntry(id))
        return false;
    // Replaced only once the card is really gone; the caller stores this state in the redo.
    card = std::move(*now);
    return true;
}

void QSAddRemoveBeatUndoObject::ShowRestored(QSDisplayBoard& board,
                                             const std::vector<QSUUID>& restored) {
    if (restored.size() == 1) {
        const std::shared_ptr<QSListItem> item = board.FindListItem(restored.front());
        const std::shared_ptr<QSItem> shown = board.FindItem(restored.front());
        if (!item || !shown)
            return;
        board.DidUpdateItem(*item, nullptr, false);
        // Linked content that has expired counts as none, so such a card is selected like an
        // ordinary one.
        const auto* linked = item->GetAttributeValue(QSListItemKeys::kLinkedContent);
        const bool showsLinked = linked != nullptr && !linked->GetValue().expired();
        if (item->GetType() != kConnectorKind && !showsLinked)
            board.SelectOnlyItem(item);
        return;
    }
    // With several cards the connectors among them are selected too, unlike a connector that comes
    // back alone.
    for (const QSUUID& id : restored) {
        const std::shared_ptr<QSListItem> item = board.FindListItem(id);
        if (!item || !board.FindItem(id))
            continue;
        board.DidUpdateItem(*item, nullptr, false);
        board.SelectItem(item);
    }
}

void QSAddRemoveBeatUndoObject::PerformOwnUndo(QSUndoObject& redo) {
    // A redo object of another class gives null; the steps are then still reversed, but nothing is
    // recorded.
    auto* inverse = dynamic_cast<QSAddRemoveBeatUndoObject*>(&redo);
    std::shared_ptr<QSDisplayBoard> last;
    // The cards each board got back, and every card the step touched there, in step order.
    std::map<QSUUID, std::vector<QSUUID>> restored;
    std::map<QSUUID, std::list<QSUUID>> touched;
    std::map<QSUUID, std::shared_ptr<QSDisplayBoard>> boards;
    // Newest first: after "add A, remove B", B is put back and then A taken off. The inverse
    // receives "added B, removed A", and its own backward walk puts A back and then removes B,
    // which repeats the edit.
    for (auto step = mSteps.rbegin(); step != mSteps.rend(); ++step) {
        // Boards are looked up by identifier at undo time; a step whose board is not found is
        // skipped and gives the redo nothing.
        const std::shared_ptr<QSDisplayBoard> board = FindBoard(step->board);
        if (!board || !step->card.item)
            continue;
        // A copy, since TakeBack overwrites it while mSteps must stay as recorded.
        QSDisplayBoard::RemovedCard card = step->card;
        const QSUUID id = card.item->GetUUID();
        const bool done = step->added ? TakeBack(*board, card) : board->RestoreCard(card);
        if (!done)
            continue;
        boards[step->board] = board;
        // Adding at the front turns the backward walk into step order again: cards visited 3, 2, 1
        // end up as 1, 2, 3.
        touched[step->board].push_front(id);
        if (!step->added)
            restored[step->board].insert(restored[step->board].begin(), id);
        if (inverse == nullptr)
            continue;
        inverse->mSteps.push_back({step->board, !step->added, std::move(card)});
        last = board;
    }
    // Waits until all steps are reversed, so that connectors and the cards they join are laid out
    // together, whichever came back first.
    for (auto& [id, board] : boards) {
        if (const auto found = restored.find(id); found != restored.end())
            ShowRestored(*board, found->second);
        board->DoResetOfRects(touched[id]);
    }
    // last is set only along with a recorded step, so an inverse that received none gets no
    // handler.
    if (inverse != nullptr && last)
        inverse->SetUndoHandler(last->PrepareUndo());
}
