// The Ruru Rired inside its script: attached as the script's subscriber of kind 0, built once
// the script has loaded, and in step with the beats that others add to the script or take away.
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSItem.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSScopedAction.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSList.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSPreference.h"
#include "core/prefs/QSPreferencesFactory.h"
#include "script/document/QSScript.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// The subscriber kind under which the script keeps the Ruru Rired's list.
constexpr QSListItemType kSubscriberKind = 0;

// The kind a card is made with for a list-item kind: a structure point, a beat, or (for
// anything else the script announces) a plain card.
QSItemType AnnouncedCardKind(QSListItemType listKind) {
    return listKind == 1 ? 2 : listKind == 4 ? 5 : 1;
}

// The kind a card is made with on the board's own request: a link, a structure point or a beat.
QSItemType CardKind(QSListItemType listKind) {
    // Differs from AnnouncedCardKind in its fallback: a list kind of 3 gives 2 here but 1 there.
    return listKind == 6 ? 8 : listKind == 4 ? 5 : 2;
}

bool Holds(const std::list<QSUUID>& ids, const QSUUID& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// A null script is ignored, so this call cannot be used to detach the board from its present
// script.
void QSBeatDisplayBoard::AttachScript(QSScript* script) {
    if (script != nullptr)
        AttachScript(script, script->GetDefaultSubscriberID(kSubscriberKind));
}

// Runs only once the script is loaded; Notify calls it when the load is announced. The subscriber
// and its list must be set before the ids are read, because the delegates are told of each item
// found then.
void QSBeatDisplayBoard::InitFromScript() {
    QSScript* const script = GetScript();
    if (script == nullptr || !script->IsLoaded())
        return;
    ForEachBoardDelegate(
        [this, script](QSDisplayBoardDelegate& d) { d.WillInitFromScript(*this, script); });
    {
        // A delegate waits for the end before it lets notices through again, so it hears of
        // the end however the steps end.
        const QSScopedAction didInit([this, script] {
            ForEachBoardDelegate(
                [this, script](QSDisplayBoardDelegate& d) { d.DidInitFromScript(*this, script); });
        });
        const QSUUID subscriber = script->GetDefaultSubscriberID(kSubscriberKind);
        SetSubscriber(subscriber, script->GetSubscriberList(subscriber));
        for (const QSUUID& id : GetItemIDs())
            ForEachBoardDelegate(
                [this, &id](QSDisplayBoardDelegate& d) { d.DidAddItem(*this, id); });
    }
    ApplySnapToGridPreference();
    // Comes after the items are in place, since SynchronizeWithScript does nothing until the board
    // counts as initialized.
    SetInitialized();
    // Registered last and for this script alone, so beat messages do not reach a board that is
    // still being built through this registration.
    QSNotificationCenter::The().AddObserver(this, QSBeatStatusChangedMessage::kName, script);
}

// Sorts notices into three groups: the load of this script, changes to its beats, and everything
// else, which goes to the base class. Without a script all of them are dropped.
void QSBeatDisplayBoard::Notify(const QSNotification& notification) {
    QSScript* const script = GetScript();
    if (script == nullptr)
        return;
    const std::string name = notification.GetName();
    if (name == QSNotificationNames::kScriptLoaded) {
        if (notification.GetSubject() != script)
            return;
        InitFromScript();
        // The building is meant to happen once, so the board stops listening for the load after
        // it.
        QSNotificationCenter::The().RemoveObserver(this, QSNotificationNames::kScriptLoaded,
                                                   script);
        return;
    }
    if (name != QSBeatStatusChangedMessage::kName) {
        QSDisplayBoard::Notify(notification);
        return;
    }
    const auto* message =
        dynamic_cast<const QSBeatStatusChangedMessage*>(notification.GetMessage());
    if (message == nullptr)
        return;
    // Stays empty for any status other than an addition, so the loop at the end then updates every
    // beat the message names.
    std::list<QSUUID> changed;
    if (message->GetStatus() == QSBoardMessageTexts::kBeatAdded) {
        changed = DidAddBeats(*message);
        if (!changed.empty())
            PostItemsAdded(changed);
    } else if (message->GetStatus() == QSBoardMessageTexts::kBeatRemoved) {
        if (const std::list<QSUUID> removed = DidRemoveBeats(*message); !removed.empty())
            PostItemsRemoved(removed);
        // Removed beats are finished with here and must not reach the updating loop.
        return;
    }
    // The beats the board shows already, and those of any other change, are only updated.
    for (const QSUUID& id : message->GetItems())
        if (!Holds(changed, id))
            if (const std::shared_ptr<QSListItem> item = FindListItem(id))
                DidUpdateItem(*item, nullptr, false);
}

// Puts announced beats on the board and returns the ids that really arrived. An id is passed over
// if the board shows it, the script lacks it, the token is refused or the script's list does not
// take it, and the remaining ids are still tried.
std::list<QSUUID> QSBeatDisplayBoard::DidAddBeats(const QSBeatStatusChangedMessage& message) {
    std::list<QSUUID> added;
    QSScript* const script = GetScript();
    if (script == nullptr)
        return added;
    for (const QSUUID& id : message.GetItems()) {
        if (FindItemEntry(id))
            continue;
        const std::shared_ptr<QSListItem> item = script->FindListItem(id);
        if (!item)
            continue;
        const QSItemType kind = AnnouncedCardKind(item->GetType());
        const QSGenericRect<int> rect = GetDefaultItemRect(item);
        const QSCollabCommandBatch transaction;
        QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const QSItemType&,
                                  const QSGenericRect<int>&>
            token(this, "AddItem", true, id, kind, rect);
        // The token comes before any change for this beat, so a refusal leaves the beat and the
        // board as they were.
        if (!token.TryAcquire())
            continue;
        const auto shown = std::dynamic_pointer_cast<QSItem>(
            item->GetOrCreateDisplayItem(GetSubscriberID(), kind, this));
        const int status = script->AddListItem(GetSubscriberID(), item);
        if (status != 1 && status != 10)
            continue;
        if (shown)
            shown->SetRect(rect);
        // On the board, so that it is drawn and saved with it.
        PushListItemToFront(id);
        DidUpdateItem(*item, nullptr, false);
        added.push_back(id);
    }
    if (added.empty())
        return added;
    // Of several new beats the first gets the attention: it is opened for editing and made the
    // sole selection. If it cannot be edited, it is pushed to the front again, because the later
    // ones were pushed after it.
    const QSUUID first = added.front();
    const std::shared_ptr<QSListItem> item = FindListItem(first);
    const std::shared_ptr<QSItem> shown = FindItem(first);
    if (item && shown && shown->IsEnabled()) {
        shown->StartEditing();
        SelectOnlyItem(item);
    } else {
        PushListItemToFront(first);
    }
    return added;
}

// Takes off the board the named beats that it shows and that no longer have display data, and
// returns those ids. A beat that still has its data stays.
std::list<QSUUID> QSBeatDisplayBoard::DidRemoveBeats(const QSBeatStatusChangedMessage& message) {
    std::list<QSUUID> removed;
    for (const QSUUID& id : message.GetItems()) {
        if (!FindItemEntry(id) || HasDisplayData(id))
            continue;
        // Done while the item is still on the board, so that the selection does not keep an id
        // that is gone.
        UnSelectItem(id);
        RemoveItemByID(id);
        removed.push_back(id);
    }
    if (removed.empty())
        return removed;
    QSScript* const script = GetScript();
    // An id the script no longer finds counts as a link here. The selection is therefore cleared
    // only if a removed item is still found and its type is not 6.
    const bool onlyLinks = std::all_of(removed.begin(), removed.end(), [script](const QSUUID& id) {
        const std::shared_ptr<QSListItem> item =
            script != nullptr ? script->FindListItem(id) : nullptr;
        return !item || item->GetType() == 6;
    });
    if (!onlyLinks)
        UnSelectAllItems();
    SetDisplayArea(GetDisplayArea());
    return removed;
}

// Brings the board in line with the script's beats in two passes: first it drops beats the script
// no longer has, then it places those that have display data for this board but are not shown.
void QSBeatDisplayBoard::SynchronizeWithScript() {
    QSScript* const script = GetScript();
    if (script == nullptr || !IsInitialized())
        return;
    const std::shared_ptr<QSItemList> beats = script->GetList(1);
    // Without a list nothing counts as a beat of the script, so the first pass clears all beats
    // from the board and the second is skipped.
    const auto isBeat = [&beats](const QSUUID& id) {
        return beats && beats->Get(id, nullptr) != nullptr;
    };
    // Only beats are judged by the script's beats: links, structure points and scenes stay.
    std::vector<QSUUID> gone;
    for (const QSUUID& id : GetItemIDs()) {
        const std::shared_ptr<QSListItem> item = FindListItem(id);
        if (item && item->GetType() == 1 && !isBeat(id)) {
            UnSelectItem(item);
            // Collected first and erased afterwards, so the entries do not change while the ids
            // are being gone through.
            gone.push_back(id);
        }
    }
    for (const QSUUID& id : gone)
        for (auto entry = FindEntry(id); entry != GetItemMap().end(); entry = FindEntry(id))
            EraseEntry(entry);
    if (!beats)
        return;
    for (const QSUUID& id : beats->GetOrder()) {
        const std::shared_ptr<QSListItem> item = beats->Get(id, nullptr);
        // A beat without display data for this subscriber was not placed on this board, so it is
        // not put there now.
        if (!item || FindItemEntry(id) || !HasDisplayDataFor(item))
            continue;
        PlaceItem(item);
        script->AddListItem(GetSubscriberID(), item);
        PushListItemToFront(id);
    }
}

// Looks without creating, unlike GetOrCreateDisplayItem, so asking does not give the item a place
// on the board.
bool QSBeatDisplayBoard::HasDisplayDataFor(const std::shared_ptr<QSListItem>& item) const {
    return item && item->FindDisplayItem(GetSubscriberID()) != nullptr;
}

// Returns the setting from before the call, not the one now in force. Without a preferences
// factory the grid is wanted: a board that had it off gets it switched on, and false is returned.
bool QSBeatDisplayBoard::ApplySnapToGridPreference() {
    const bool before = IsSnapToGrid();
    bool wanted = true;
    if (QSAbstractSingleton<QSPreferencesFactory>::Instance() != nullptr)
        QSPreference().GetBool(QSPreferenceKeys::kSnapToGrid, wanted);
    if (wanted != before)
        SetSnapToGridDirectly(wanted);
    return before;
}

// Gives the item its display half and then adds it to the board; a null result tells AddNewItem
// that there is no card to open. The display item is made first, so that its kind is settled by
// CardKind before AddListItem deals with the item. The rectangle may be null and is passed on as
// it is.
std::shared_ptr<QSItem>
QSBeatDisplayBoard::CreateDefaultItem(const std::shared_ptr<QSListItem>& item,
                                      const QSGenericRect<int>* rect) {
    if (!item)
        return nullptr;
    const auto shown = std::dynamic_pointer_cast<QSItem>(
        item->GetOrCreateDisplayItem(GetSubscriberID(), CardKind(item->GetType()), this));
    if (AddListItem(item, rect) == QSUUIDTools::Nil())
        return nullptr;
    return shown;
}
