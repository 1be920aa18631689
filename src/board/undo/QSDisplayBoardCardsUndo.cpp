// What a board records of the cards a step adds and removes, and how it puts a removed card back.
#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "board/undo/QSAddRemoveBeatUndoObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSList.h"
#include "script/document/QSScript.h"

#include <algorithm>
#include <iterator>

// An empty pointer, or no step answered by Recording, leaves the added card unrecorded.
void QSDisplayBoard::RecordAddedListItem(const std::shared_ptr<QSListItem>& item) {
    if (!item)
        return;
    if (QSAddRemoveBeatUndoObject* undo = QSAddRemoveBeatUndoObject::Recording(*this, true))
        undo->KeepAdded(*this, item->GetUUID());
}

void QSDisplayBoard::RecordRemovedItem(const QSUUID& id) {
    if (QSAddRemoveBeatUndoObject* undo = QSAddRemoveBeatUndoObject::Recording(*this, false))
        undo->KeepRemoved(*this, id);
}

// Has to run while the card is still on the board: its map entry, list item and display item are
// all read here, and when one is gone there is nothing to capture. The place is the entry's index
// in mItemMap, so the third entry gives 2.
std::optional<QSDisplayBoard::RemovedCard> QSDisplayBoard::CaptureCard(const QSUUID& id) {
    const auto entry = FindEntry(id);
    const std::shared_ptr<QSListItem> item = FindListItem(id);
    const std::shared_ptr<QSItem> shown = FindItem(id);
    if (entry == mItemMap.end() || !item || !shown)
        return std::nullopt;
    const auto place = static_cast<std::size_t>(std::distance(mItemMap.begin(), entry));
    return RemovedCard{item, shown->GetItemType(), shown->GetRect(), entry->first, place};
}

bool QSDisplayBoard::RestoreCard(const RemovedCard& card) {
    if (mScript == nullptr || !card.item)
        return false;
    const QSUUID id = card.item->GetUUID();
    // A card already on the board would get a second entry, so it is refused before anything
    // changes.
    if (FindEntry(id) != mItemMap.end())
        return false;
    const QSCollabCommandBatch transaction;
    QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const QSItemType&,
                              const QSGenericRect<int>&>
        token(this, "AddItem", true, id, card.kind, card.rect);
    // A refusal from the token comes before the display item is made, so there is nothing to take
    // back.
    if (!token.TryAcquire())
        return false;
    const auto shown = std::dynamic_pointer_cast<QSItem>(
        card.item->GetOrCreateDisplayItem(mSubscriberID, card.kind, this));
    const int status = mScript->AddListItem(mSubscriberID, card.item);
    // An item still in the list counts as well as one added now. Any other status takes the
    // display item off again before failing.
    if (!shown || (status != kQSListAdded && status != kQSListAlreadyPresent)) {
        card.item->RemoveDisplayItem(mSubscriberID);
        return false;
    }
    shown->SetRect(card.rect);
    // The entries before it are back by the time a card is: the step puts cards back in the
    // reverse order of their removal.
    auto place = mItemMap.begin();
    // Advancing past the end would be undefined, so the place is capped: place 5 in a map of 3
    // entries means the end.
    std::advance(place, std::min(card.place, mItemMap.size()));
    AddEntry(place, card.key, id);
    // Delegates hear of the card once its rectangle and its entry are set, so they can look it up.
    ForEachBoardDelegate([this, &id](QSDisplayBoardDelegate& d) { d.DidAddItem(*this, id); });
    DidUpdateItem(*card.item, nullptr, false);
    return true;
}
