// The Rozov Edo's items in step with the script: beats and structure points that come, go and
// move, and one scene card per scene.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "board/items/QSRozovEdoSceneItem.h"
#include "core/commands/QSUndoMgr.h"
#include "core/lists/QSList.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_set>

using namespace QSListItemKeys;

namespace {

// List types as the items report them through GetType. The board's item kinds are numbered apart:
// AddBeatItems turns list type 1 into kind 2 and list type 4 into kind 5.
constexpr QSListItemType kBeatList = 1;
constexpr QSListItemType kSceneList = 3;
constexpr QSListItemType kStructurePointList = 4;

bool IsBeatKind(QSListItemType kind) {
    return kind == kBeatList || kind == kStructurePointList;
}

// The change code of beats whose page goals an undo step puts back: a
// std::list<std::shared_ptr<QSListItem>>.
constexpr std::int32_t kPageGoalChange = 1053;

// An item the list held before counts as success too. AddBeatCard does not use this test and
// accepts only a fresh addition.
bool IsAdded(int status) {
    return status == kQSListAdded || status == kQSListAlreadyPresent;
}

} // namespace

// Decides whether the script gives the item a place, which is what keeps a beat on the strip. A
// beat counts as placed through its paragraphs or, failing those, through a subordinate number of
// 0 or more; a scene counts without a further look. Null is not linked.
bool QSRozovEdoDisplayBoard::IsItemLinked(const QSListItem* item) const {
    if (item == nullptr)
        return false;
    if (IsBeatKind(item->GetType())) {
        const QSAttributeValue<std::list<QSUUID>>* paragraphs =
            item->GetAttributeValue(kParagraphs);
        if (paragraphs != nullptr && !paragraphs->GetValue().empty())
            return true;
    } else if (item->GetType() == kSceneList) {
        return true;
    }
    return item->GetSubordinateNumber() >= 0;
}

// Asks the script and not the board, so a card still on the strip can come out false. An id that
// yields no item ends in the null test of IsItemLinked.
bool QSRozovEdoDisplayBoard::IsItemInScript(const QSUUID& id) const {
    QSScript* const script = GetScript();
    return script != nullptr && IsItemLinked(script->FindListItem(id).get());
}

// Drops the cards of beats the script no longer places. Scene cards are passed over here;
// GetSceneItemIdList settles those.
void QSRozovEdoDisplayBoard::RefreshItems() {
    QSScript* const script = GetScript();
    if (!mNeedsRefresh || script == nullptr)
        return;
    script->UpdateSceneList();
    // The ids are gathered first, since removing a card inside the loop could alter the item map
    // while it is being walked.
    std::vector<QSUUID> gone;
    for (const auto& [kind, id] : GetItemMap()) {
        const std::shared_ptr<QSListItem> item = FindListItem(id);
        if (item && IsBeatKind(item->GetType()) && !IsItemInScript(id))
            gone.push_back(id);
    }
    for (const QSUUID& id : gone) {
        UnSelectItem(id);
        QSDisplayBoard::RemoveItemByID(id);
    }
    RecalculateDisplayArea(-1);
}

// Tries to give a card to each reported beat that has a page goal of 0 or more and no card yet,
// and returns the ids of those added.
std::list<QSUUID> QSRozovEdoDisplayBoard::AddBeatItems(const QSBeatStatusChangedMessage& message) {
    std::list<QSUUID> added;
    QSScript* const script = GetScript();
    if (script == nullptr)
        return added;
    QSItemType kind = 1;
    for (const QSUUID& id : message.GetItems()) {
        const std::shared_ptr<QSListItem> item = script->FindListItem(id);
        if (!item)
            continue;
        if (item->GetType() == kBeatList)
            kind = 2;
        else if (item->GetType() == kStructurePointList)
            kind = 5;
        const QSAttributeValue<double>* goal = item->GetAttributeValue(kPageGoal);
        // The negated comparison also turns away a goal that is not a number, which a plain test
        // for less than 0 would let through.
        if (goal == nullptr || !(goal->GetValue() >= 0) || FindItemEntry(id))
            continue;
        const auto shown = std::dynamic_pointer_cast<QSItem>(
            item->GetOrCreateDisplayItem(GetSubscriberID(), kind, this));
        if (!shown)
            continue;
        shown->SetRect(GetItemRectForPage(kind, item->GetSubordinateNumber()));
        if (IsAdded(script->AddListItem(GetSubscriberID(), item))) {
            PushListItemToFront(id);
            added.push_back(id);
        }
    }
    // The area is set once after the loop, not per card, and not at all when nothing was added.
    if (!added.empty())
        SetDisplayArea(GetDisplayArea());
    return added;
}

// The counterpart of AddBeatItems. A reported beat loses its card only if the script no longer
// links it, so a message naming a beat that is still in place leaves its card alone.
std::list<QSUUID>
QSRozovEdoDisplayBoard::RemoveBeatItems(const QSBeatStatusChangedMessage& message) {
    std::list<QSUUID> removed;
    if (GetScript() == nullptr)
        return removed;
    for (const QSUUID& id : message.GetItems()) {
        if (!FindItemEntry(id) || IsItemInScript(id))
            continue;
        QSDisplayBoard::RemoveItemByID(id);
        UnSelectItem(id);
        removed.push_back(id);
    }
    // One removal is enough to clear the whole selection, including cards that stay.
    if (!removed.empty()) {
        UnSelectAllItems();
        SetDisplayArea(GetDisplayArea());
    }
    return removed;
}

// Sorts each beat by two questions: whether it has a card and whether the script links it. With
// both, it is laid out again and reported as changed; with a card only, it is removed. With a link
// only, AddBeatCard is tried and the beat is reported as added if a non-nil id comes back. With
// neither, it is left alone and unreported.
QSRozovEdoDisplayBoard::BeatChanges QSRozovEdoDisplayBoard::UpdateBeatItems() {
    BeatChanges changes;
    QSScript* const script = GetScript();
    if (script == nullptr)
        return changes;
    // An undo or a redo puts the beats back by itself: nobody hears of the steps in between.
    std::optional<QSNotificationFilterScope> quiet;
    // The scope sits in an optional declared outside the if, so it lasts until the function
    // returns and covers the whole loop below.
    if (QSUndoMgr* undo = GetUndoMgr(); undo != nullptr && undo->GetState() != QSUndoMgr::kIdle)
        quiet.emplace();
    // The loop below walks this map of shared pointers, so adding to or removing from the script's
    // lists does not disturb it. An id found in both lists is kept once, from the beat list.
    std::map<QSUUID, std::shared_ptr<QSListItem>> beats;
    for (const QSListItemType kind : {kBeatList, kStructurePointList})
        if (const std::shared_ptr<QSItemList> list = script->GetList(kind))
            for (const auto& [id, item] : list->GetItems())
                beats.emplace(id, item);
    for (const auto& [id, item] : beats) {
        const bool shown = FindItemEntry(id);
        const bool linked = IsItemLinked(item.get());
        if (shown && linked) {
            LayoutItem(*item);
            changes.changed.push_back(id);
        } else if (shown) {
            UnSelectItem(id);
            script->RemoveListItem(GetSubscriberID(), id);
            changes.removed.push_back(id);
        } else if (linked && !AddBeatCard(item).is_nil()) {
            changes.added.push_back(id);
        }
    }
    return changes;
}

// Lists the beat for this board, makes its card and returns its id. Nil means nothing was added,
// which includes an item that was listed already.
QSUUID QSRozovEdoDisplayBoard::AddBeatCard(const std::shared_ptr<QSListItem>& item) {
    QSScript* const script = GetScript();
    if (!item || script == nullptr)
        return QSUUIDTools::Nil();
    const QSItemType kind = GetItemFactory()->GetItemType(item->GetType());
    const QSUUID id = item->GetUUID();
    if (script->AddListItem(GetSubscriberID(), item) != kQSListAdded)
        return QSUUIDTools::Nil();
    item->GetOrCreateDisplayItem(GetSubscriberID(), kind, this);
    PushListItemToFront(id);
    // A beat without a subordinate number gets its place from its page goal. Goal and length are
    // multiplied by 8: a goal of 2.5 and a length of 0.5 go in as 20 and 4. A missing length also
    // gives 4, and a missing or unknown style passes a null element. Without a goal of 0 or more
    // nothing is set.
    if (item->GetSubordinateNumber() < 0) {
        const QSAttributeValue<double>* goal = item->GetAttributeValue(kPageGoal);
        const QSAttributeValue<double>* length = item->GetAttributeValue(kGoalLength);
        const QSAttributeValue<int>* style = item->GetAttributeValue(kStyleID);
        const QSElement* element = nullptr;
        if (style != nullptr) {
            const auto& styles = script->GetElementList().GetStyleSheetMap();
            if (const auto found = styles.find(style->GetValue()); found != styles.end())
                element = found->second;
        }
        if (goal != nullptr && goal->GetValue() >= 0)
            script->SetListItemPageGoal(id, length != nullptr ? 8.0 * length->GetValue() : 4.0,
                                        element, 8.0 * goal->GetValue());
    }
    // The address travels as an integer, so the list must keep exactly the type named at
    // kPageGoalChange.
    const std::list<std::shared_ptr<QSListItem>> changed{item};
    SetUndoValue(kPageGoalChange, reinterpret_cast<std::intptr_t>(&changed));
    return id;
}

std::shared_ptr<QSItem>
QSRozovEdoDisplayBoard::CreateDefaultItem(const std::shared_ptr<QSListItem>& item,
                                          const QSGenericRect<int>*) {
    QSScript* const script = GetScript();
    // A card the script gives no place would leave the strip at its next refresh.
    if (!item || script == nullptr || !IsBeatKind(item->GetType()) || !IsItemLinked(item.get()))
        return nullptr;
    const auto shown = std::dynamic_pointer_cast<QSItem>(item->GetOrCreateDisplayItem(
        GetSubscriberID(), GetItemFactory()->GetItemType(item->GetType()), this));
    // Unlike in AddBeatCard, an item the script already lists for this board is accepted and its
    // card returned.
    if (!shown || !IsAdded(script->AddListItem(GetSubscriberID(), item)))
        return nullptr;
    // Behind the others: cards read from a file keep the file's order.
    PushListItemToBack(item->GetUUID());
    return shown;
}

// Provides the card for one scene, an old one as long as they last and a new one after that. The
// counter, the queue and the flag belong to the caller and carry the state from one scene to the
// next, so the calls must come in script order.
void QSRozovEdoDisplayBoard::TakeSceneCard(int start, int& counter, std::list<QSUUID>& reusable,
                                           bool& reuse, std::list<QSUUID>& result) {
    const double page = GetPagePosition(start);
    std::shared_ptr<QSListItem> item;
    if (reuse) {
        // Ids that no longer lead to an item are used up and skipped.
        while (!reusable.empty() && !item) {
            item = FindListItem(reusable.front());
            reusable.pop_front();
        }
    }
    if (item) {
        const auto shown = std::dynamic_pointer_cast<QSItem>(
            item->GetOrCreateDisplayItem(GetSubscriberID(), QSRozovEdoSceneItem::kItemType, this));
        if (shown)
            shown->SetIndex(counter);
    } else {
        // The queue is empty by now, so the flag stays false and the remaining scenes get new
        // cards as well.
        reuse = false;
        item = CreateListItem(QSRozovEdoSceneItem::kItemType, counter).first;
    }
    if (item) {
        // Every value set is told to the card's views: a card placed again at the same scene
        // and page tells nothing, since the strip's layout redraws every scene card it places.
        if (QSAttributeValue<int>* index = item->GetAttributeValue(kSceneIndex);
            index != nullptr && index->GetValue() != counter)
            index->SetValue(counter);
        if (QSAttributeValue<double>* at = item->GetAttributeValue(kPage);
            at != nullptr && at->GetValue() != page)
            at->SetValue(page);
        // A reused card keeps its place among the items; new ones go to the back one after the
        // other and so follow scene order.
        if (!reuse)
            PushListItemToBack(item->GetUUID());
        result.push_back(item->GetUUID());
    }
    // Counts on even when no card could be made, so the next scene still gets its own number.
    ++counter;
}

// Matches cards to scenes by order, not by identity. Text before the first heading and two scenes
// need the indexes -1, 0 and 1: of five usable old cards the first three are taken and two
// removed, while with two old cards a third is created.
std::list<QSUUID> QSRozovEdoDisplayBoard::GetSceneItemIdList() {
    std::list<QSUUID> result;
    QSScript* const script = GetScript();
    if (script == nullptr)
        return result;
    std::list<QSUUID> reusable;
    for (const auto& [kind, id] : GetItemMap())
        if (kind == QSRozovEdoSceneItem::kItemType)
            reusable.push_back(id);
    // A copy, since TakeSceneCard empties the reusable list as it goes and the removal at the end
    // needs all the old ids.
    const std::list<QSUUID> cards = reusable;
    bool reuse = true;
    int counter = 0;
    const int scenes = script->GetSceneCount();
    // The text before the first scene heading has a card of its own; so has a script without one.
    if (scenes == 0 || GetSceneRange(*script, 0).start != 0) {
        // TakeSceneCard raises this to 0, so the first real scene has index 0 with or without a
        // card before it.
        counter = -1;
        TakeSceneCard(0, counter, reusable, reuse, result);
    }
    for (int scene = 0; scene < scenes; ++scene)
        TakeSceneCard(GetSceneRange(*script, scene).start, counter, reusable, reuse, result);
    // The cards no scene took any more.
    const std::unordered_set<QSUUID, QSUUIDHash> taken(result.begin(), result.end());
    // Walks the old ids only, so a card created in this run is not up for removal.
    for (const QSUUID& id : cards)
        if (!taken.contains(id))
            script->RemoveListItem(GetSubscriberID(), id);
    return result;
}
