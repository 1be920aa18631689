/*
 * Keeps a board's ordered list of item identifiers and passes changes between the script, other
 * boards and the views. Entries sit in a multimap sorted by the rank of their kind, so moving an
 * item to the front or back only reorders it among items of its own kind. A second table counts
 * entries per identifier and must change together with the map, which is why edits go through
 * AddEntry, EraseEntry and ClearEntries. Notices from the notification center enter through Notify
 * and go out through ForEachBoardDelegate, whose calling order decides which view's answer counts.
 * The Post methods send the board's own messages the other way.
 */
#include "board/model/QSDisplayBoard.h"

#include "board/model/QSItem.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSList.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "script/document/QSScript.h"

#include <algorithm>
#include <future>
#include <limits>

namespace {

// The identifiers of from that to lacks, in the order of from.
std::deque<QSUUID> Missing(const std::deque<QSUUID>& from, const std::deque<QSUUID>& to) {
    // This is a linear search per identifier, and a duplicate in the first list is reported as
    // often as it occurs there.
    std::deque<QSUUID> missing;
    for (const QSUUID& id : from)
        if (std::find(to.begin(), to.end(), id) == to.end())
            missing.push_back(id);
    return missing;
}

} // namespace

std::uint64_t QSDisplayBoard::QSItemTypeOrder::RankOf(QSItemType type) const {
    const auto found = mRanks.find(type);
    // Listed ranks run from 1 to the length of the list, so the maximum value can stand for an
    // unlisted kind without meeting a real rank.
    return found != mRanks.end() ? found->second : std::numeric_limits<std::uint64_t>::max();
}

bool QSDisplayBoard::QSItemTypeOrder::operator()(QSItemType a, QSItemType b) const {
    const std::uint64_t rankA = RankOf(a);
    const std::uint64_t rankB = RankOf(b);
    // Unknown kinds rank after every listed kind, among themselves by their value, so that the
    // order stays a strict weak ordering.
    if (rankA != rankB)
        return rankA < rankB;
    // With the list {5, 2}, kinds 7 and 9 share the maximum rank and sort as 7, then 9. Two equal
    // listed kinds give false both ways, which makes them equal keys of the multimap.
    return rankA == std::numeric_limits<std::uint64_t>::max() && a < b;
}

namespace {

std::map<QSItemType, std::uint64_t> RanksOf(const std::vector<QSItemType>& types) {
    std::map<QSItemType, std::uint64_t> ranks;
    // The list {5, 2, 1} gives kind 5 rank 1, kind 2 rank 2 and kind 1 rank 3. A kind listed twice
    // keeps its later position.
    for (std::size_t i = 0; i < types.size(); ++i)
        ranks[types[i]] = i + 1;
    return ranks;
}

} // namespace

// Members are initialized in the order the class declares them: the ranks must precede the map,
// whose comparator copies them, and the owned delegate must precede the pointer taken from it. The
// map's order is therefore fixed for the board's lifetime.
QSDisplayBoard::QSDisplayBoard(const std::vector<QSItemType>& itemTypes)
    : mItemTypeRanks(RanksOf(itemTypes)), mItemMap(QSItemTypeOrder(mItemTypeRanks)),
      mOwnCommandDelegate(std::make_unique<QSDisplayBoardCmdDelegate>()),
      mCommandDelegate(mOwnCommandDelegate.get()) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.AddObserver(this, QSNotificationNames::kScriptDestroyed, nullptr);
    center.AddObserver(this, QSDidUpdateItem::kName, nullptr);
    center.AddObserver(this, QSNotificationNames::kThemeChanged, nullptr);
    center.AddObserver(this, QSBeatSelectionChangedMessage::kName, nullptr);
}

QSDisplayBoard::~QSDisplayBoard() {
    // Observing ends first, so that no notice reaches a board that is being taken apart.
    QSNotificationCenter::The().RemoveObserver(this, "");
    // The derived part of the board is already destroyed here, so a delegate must not count on a
    // board kind's overrides during this call.
    if (mCommandDelegate != nullptr)
        mCommandDelegate->WillDestroyBoard(*this);
    mCommandDelegate = nullptr;
}

void QSDisplayBoard::AttachScript(QSScript* script) {
    if (script != nullptr)
        AttachScript(script, script->GetDefaultSubscriberID(-1));
}

void QSDisplayBoard::AttachScript(QSScript* script, const QSUUID& subscriber) {
    if (script == nullptr)
        return;
    // Script, subscriber and list are all set before InitFromScript runs, because an override may
    // read any of them. A null script leaves an earlier attachment as it was.
    mScript = script;
    mSubscriberID = subscriber;
    mSubscriberList = script->GetSubscriberList(subscriber);
    if (script->IsLoaded())
        InitFromScript();
    else
        QSNotificationCenter::The().AddObserver(this, QSNotificationNames::kScriptLoaded, script);
}

QSUndoMgr* QSDisplayBoard::GetUndoMgr() {
    // A command delegate's answer is final, even a null one; the script's manager is used only
    // when there is no delegate.
    if (mCommandDelegate != nullptr)
        return mCommandDelegate->GetUndoMgr(*this);
    return mScript != nullptr ? &mScript->GetUndoMgr() : nullptr;
}

std::unique_ptr<QSUndoObject> QSDisplayBoard::MakeUndo(std::int32_t actionId) {
    if (mScript == nullptr)
        return nullptr;
    // The boards' steps are made where the script makes its own.
    return mScript->MakeUndo(actionId);
}

int QSDisplayBoard::GetBoardItemType() const {
    return mScript != nullptr ? mScript->GetListType(mSubscriberID) : -1;
}

void QSDisplayBoard::AddDelegate(const std::weak_ptr<QSDisplayBoardDelegate>& delegate) {
    mDelegates.push_back(delegate);
}

void QSDisplayBoard::ForEachBoardDelegate(
    const std::function<void(QSDisplayBoardDelegate&)>& function) {
    // An empty function is refused before the walk, so the error appears even when the board has
    // no delegates.
    if (!function)
        throw std::bad_function_call();
    // Two windows on one script may both report themselves active: each is called once, the
    // last active one last, so that its answer wins where answers replace each other.
    std::vector<std::shared_ptr<QSDisplayBoardDelegate>> active;
    // Expired delegates are dropped during the walk. Inactive ones are called at once and active
    // ones are held by shared pointers until the end. If A and C are active and B is not,
    // registered as A, B, C, the calls go B, A, C.
    for (auto entry = mDelegates.begin(); entry != mDelegates.end();) {
        std::shared_ptr<QSDisplayBoardDelegate> delegate = entry->lock();
        if (!delegate) {
            entry = mDelegates.erase(entry);
            continue;
        }
        // The iterator moves on before the call, so it no longer points at the entry of the
        // delegate being called.
        ++entry;
        if (delegate->IsActive())
            active.push_back(std::move(delegate));
        else
            function(*delegate);
    }
    for (const auto& delegate : active)
        function(*delegate);
}

bool QSDisplayBoard::AcquireCommandToken(QSBaseToken& token) {
    // No delegate gives the same answer as a refused token, so a caller can't tell the two apart.
    return mCommandDelegate != nullptr && mCommandDelegate->RequestToken(this, token);
}

void QSDisplayBoard::ReleaseCommandToken(QSBaseToken& token) {
    if (mCommandDelegate != nullptr)
        mCommandDelegate->ReleaseToken(this, token);
}

void QSDisplayBoard::SetEnabled(bool enabled) {
    mEnabled = enabled;
    ForEachBoardDelegate(
        [this](QSDisplayBoardDelegate& d) { d.DidChangeEnabled(*this, mEnabled); });
}

QSGenericRect<int> QSDisplayBoard::GetActiveVisibleArea() {
    QSGenericRect<int> area;
    ForEachBoardDelegate([this, &area](QSDisplayBoardDelegate& delegate) {
        const auto answer = delegate.GetActiveVisibleArea(*this);
        // A later answer replaces an earlier one, and active delegates are called last, so theirs
        // wins. A delegate that finds nothing leaves the previous answer standing.
        if (answer.found)
            area = answer.value;
    });
    return area;
}

bool QSDisplayBoard::HasVisibleArea() {
    const QSGenericRect<int> area = GetActiveVisibleArea();
    return area.width > 0 && area.height > 0;
}

void QSDisplayBoard::ExportToPDF(const QSFileSpec& file) {
    ForEachBoardDelegate([this, &file](QSDisplayBoardDelegate& d) { d.ExportToPDF(*this, file); });
}

void QSDisplayBoard::Notify(const QSNotification& notification) {
    const std::string name = notification.GetName();
    QSSubject* const subject = notification.GetSubject();
    // Notices from the board's own script end in this branch, whatever their name, and never reach
    // the comparisons below.
    if (mScript != nullptr && subject == mScript) {
        if (name == QSNotificationNames::kScriptDestroyed) {
            // The subscriber is removed while the pointer is still set; after that, methods that
            // test mScript treat the board as having no script.
            mScript->RemoveSubscriber(mSubscriberID);
            mScript = nullptr;
            mSpellCheckerProvider.reset();
        }
        return;
    }
    if (name == QSBeatSelectionChangedMessage::kName) {
        ItemSelectionChangedElsewhere(notification);
    } else if (name == QSDidUpdateItem::kName) {
        const auto* message = dynamic_cast<const QSDidUpdateItem*>(notification.GetMessage());
        // Item updates are dropped, not queued, while a lasso, drag, resize or scroll is in
        // progress.
        if (message == nullptr || mTrackingMode != kNoTracking)
            return;
        const QSUUID id = message->GetItem();
        ForEachBoardDelegate(
            [this, &id](QSDisplayBoardDelegate& d) { d.DidUpdateItem(*this, id, false); });
    } else if (name == QSNotificationNames::kThemeChanged) {
        ForEachBoardDelegate([this](QSDisplayBoardDelegate& d) { d.DidChangeTheme(*this); });
    }
}

void QSDisplayBoard::ItemSelectionChangedElsewhere(const QSNotification& notification) {
    const auto* message =
        dynamic_cast<const QSBeatSelectionChangedMessage*>(notification.GetMessage());
    QSSubject* const subject = notification.GetSubject();
    // The board's own posts come back through the center as well; without this test it would
    // handle its own selection change twice.
    if (message == nullptr || subject == nullptr || subject == static_cast<QSSubject*>(this))
        return;
    const bool fromCommandDelegate =
        mCommandDelegate != nullptr && subject == static_cast<QSSubject*>(mCommandDelegate);
    // A change from the command delegate is always taken. One from another board counts only when
    // both boards show the same script.
    if (!fromCommandDelegate) {
        const auto* other = dynamic_cast<const QSDisplayBoard*>(subject);
        if (other == nullptr || mScript == nullptr || other->GetScript() != mScript)
            return;
    }
    const QSBeatSelectionChangedMessage::Selection& previous = message->GetPreviousSelection();
    const QSBeatSelectionChangedMessage::Selection& next = message->GetNewSelection();
    // With {A, B} before and {B, C} after, A is removed and C is added. The tasks read the
    // message's lists by reference, which is sound because a future from std::async waits for its
    // task when destroyed, so neither can outlive this call.
    std::future<std::deque<QSUUID>> removedTask =
        std::async(std::launch::async, [&previous, &next] { return Missing(previous, next); });
    std::future<std::deque<QSUUID>> addedTask =
        std::async(std::launch::async, [&previous, &next] { return Missing(next, previous); });
    // The scope lasts to the end of the function and so spans both the unselect and the select
    // calls.
    QSNotificationFilterScope blockEverything;
    for (const QSUUID& id : removedTask.get())
        ForEachBoardDelegate(
            [this, &id](QSDisplayBoardDelegate& d) { d.DidUnselectItem(*this, id); });
    const std::deque<QSUUID> added = addedTask.get();
    if (!fromCommandDelegate) {
        // Focus follows another board's selection only when exactly one item was added; with none
        // or several it stays cleared. A change from the command delegate leaves the focus alone.
        SetCurrentFocusedItem(QSUUIDTools::Nil());
        if (added.size() == 1)
            SetCurrentFocusedItem(added.front());
    }
    for (const QSUUID& id : added)
        ForEachBoardDelegate(
            [this, &id](QSDisplayBoardDelegate& d) { d.DidSelectItem(*this, id); });
}

// The result is a copy, so a caller may change the board while going through it.
std::list<QSUUID> QSDisplayBoard::GetItemIDs() const {
    std::list<QSUUID> ids;
    for (const auto& entry : mItemMap)
        ids.push_back(entry.second);
    return ids;
}

void QSDisplayBoard::VisitItems(
    const std::function<QSVisitorStatus(QSItemType, const QSUUID&)>& visit) const {
    // The visitor walks the live map and must not remove the entry it is handed, as the loop still
    // has to step on from it.
    for (const auto& [type, id] : mItemMap)
        visit(type, id);
}

QSItemType QSDisplayBoard::ItemTypeOf(const QSUUID& id) const {
    const std::shared_ptr<QSListItem> item = FindListItem(id);
    // A missing list item is passed to the factory as list type 0; without a factory every item is
    // of kind 1.
    const QSListItemType listType = item ? item->GetType() : 0;
    return mItemFactory ? mItemFactory->GetItemType(listType) : QSItemType{1};
}

QSDisplayBoard::ItemMap::iterator QSDisplayBoard::FindEntry(const QSUUID& id) {
    // The map is keyed by kind, so finding an identifier means walking it. The count table answers
    // for absent identifiers first, and the walk is made only when there is a match to find.
    if (!mEntryCounts.contains(id))
        return mItemMap.end();
    return std::find_if(mItemMap.begin(), mItemMap.end(),
                        [&id](const auto& entry) { return entry.second == id; });
}

QSDisplayBoard::ItemMap::iterator QSDisplayBoard::AddEntry(QSItemType type, const QSUUID& id) {
    ++mEntryCounts[id];
    return mItemMap.emplace(type, id);
}

QSDisplayBoard::ItemMap::iterator
QSDisplayBoard::AddEntry(ItemMap::const_iterator hint, QSItemType type, const QSUUID& id) {
    ++mEntryCounts[id];
    return mItemMap.emplace_hint(hint, type, id);
}

QSDisplayBoard::ItemMap::iterator QSDisplayBoard::EraseEntry(ItemMap::iterator entry) {
    // The count is lowered before the map entry goes, because the identifier is read from that
    // entry. An identifier with two entries drops to 1 and can still be found; at 0 its count is
    // removed, since FindEntry tests only for presence.
    if (const auto count = mEntryCounts.find(entry->second); count != mEntryCounts.end())
        if (--count->second == 0)
            mEntryCounts.erase(count);
    return mItemMap.erase(entry);
}

void QSDisplayBoard::ClearEntries() {
    mItemMap.clear();
    mEntryCounts.clear();
}

void QSDisplayBoard::PushListItemToBack(const QSUUID& id) {
    if (id.is_nil())
        return;
    // The kind is looked up afresh, so an item whose kind has changed moves to the group of its
    // new kind. Only its first old entry is erased before the new one is added.
    const QSItemType type = ItemTypeOf(id);
    if (const auto entry = FindEntry(id); entry != mItemMap.end())
        EraseEntry(entry);
    // A multimap inserts after the entries of an equal key.
    AddEntry(type, id);
    ForEachBoardDelegate([this, &id](QSDisplayBoardDelegate& d) {
        d.DidAddItem(*this, id);
        d.DidPushItemToBack(*this, id);
    });
}

void QSDisplayBoard::PushListItemToFront(const QSUUID& id) {
    if (id.is_nil())
        return;
    const QSItemType type = ItemTypeOf(id);
    if (const auto entry = FindEntry(id); entry != mItemMap.end())
        EraseEntry(entry);
    // The hint is the first entry of the same kind, and emplace_hint inserts just before it. With
    // A and B of one kind, adding C gives C, A, B, where a plain insert would give A, B, C.
    AddEntry(mItemMap.lower_bound(type), type, id);
    ForEachBoardDelegate([this, &id](QSDisplayBoardDelegate& d) {
        d.DidAddItem(*this, id);
        d.DidPushItemToFront(*this, id);
    });
}

// The identifier is taken by value, so a caller may pass one that lives in the map entry erased
// here.
void QSDisplayBoard::MoveItemToFront(QSUUID id) {
    if (const auto entry = FindEntry(id); entry != mItemMap.end())
        EraseEntry(entry);
    PushListItemToFront(id);
}

void QSDisplayBoard::BringSelectedItemsToFront() {
    // A copy is taken because GetSelectedItemIDs answers a reference to a list that could change
    // during the moves.
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    if (selected.empty())
        return;
    if (selected.size() == 1) {
        MoveItemToFront(selected.front());
        return;
    }
    std::vector<QSUUID> moved;
    for (auto entry = mItemMap.begin(); entry != mItemMap.end();) {
        const std::shared_ptr<QSItem> item = FindItem(entry->second);
        if (item && item->IsSelected()) {
            moved.push_back(entry->second);
            // EraseEntry answers the following entry, so the walk goes on without touching the
            // erased one.
            entry = EraseEntry(entry);
        } else {
            ++entry;
        }
    }
    // Each move puts its item before the previous one, so going backwards keeps the items'
    // relative order. From A, B, C, D of one kind with B and D selected, D moves first and then B,
    // which gives B, D, A, C.
    for (auto id = moved.rbegin(); id != moved.rend(); ++id)
        MoveItemToFront(*id);
}

void QSDisplayBoard::SetZOrder(const std::list<QSUUID>&) {
    ForEachBoardDelegate([this](QSDisplayBoardDelegate& d) { d.DidChangeZOrder(*this); });
}

void QSDisplayBoard::DidUpdateItem(QSListItem& item, const QSGenericRect<int>* oldRect, bool flag) {
    // Updates made before the script has loaded are not passed on to the views.
    if (mScript == nullptr || !mScript->IsLoaded())
        return;
    const QSUUID id = item.GetUUID();
    // All delegates invalidate the old rectangle before any of them hears of the update. A null
    // rectangle means there is no old area to redraw.
    ForEachBoardDelegate([&](QSDisplayBoardDelegate& delegate) {
        if (oldRect != nullptr)
            delegate.InvalidateRect(*this, *oldRect);
    });
    ForEachBoardDelegate([&](QSDisplayBoardDelegate& d) { d.DidUpdateItem(*this, id, flag); });
}

void QSDisplayBoard::DoResetOfRects(std::list<QSUUID>& ids) {
    ForEachBoardDelegate([&ids](QSDisplayBoardDelegate& d) { d.DoResetOfRects(ids); });
}

std::shared_ptr<QSListItem> QSDisplayBoard::FindItemAtPoint(const QSGenericPoint<int>& point,
                                                            bool* found) {
    std::shared_ptr<QSListItem> hit;
    ForEachBoardDelegate([&](QSDisplayBoardDelegate& delegate) {
        // The first hit is kept and later delegates are not asked, the reverse of
        // GetActiveVisibleArea, where the last answer wins.
        if (!hit)
            hit = delegate.FindItemAtPoint(*this, point);
    });
    if (found != nullptr)
        *found = hit != nullptr;
    return hit;
}

bool QSDisplayBoard::HasItemAtPoint(const QSGenericPoint<int>& point) {
    bool found = false;
    FindItemAtPoint(point, &found);
    return found;
}

void QSDisplayBoard::PostBoardMessage(const std::shared_ptr<QSUpdateBoardMessage>& message) {
    // The notification gets a raw pointer; the caller's shared pointer keeps the message alive
    // until the dispatch returns.
    QSNotificationCenter::The().DispatchNotification(QSNotification(message.get(), this));
}

void QSDisplayBoard::PostItemsAdded(const std::list<QSUUID>& ids) {
    PostBoardMessage(std::make_shared<QSUpdateBoardAddItemMessage>(ids, this));
}

void QSDisplayBoard::PostItemsRemoved(const std::list<QSUUID>& ids) {
    PostBoardMessage(std::make_shared<QSUpdateBoardRemoveItemMessage>(ids, this));
    // The map is tested as it stands now, so the entries must be erased before this call for the
    // second message to go out with the last item.
    if (mItemMap.empty())
        PostBoardMessage(std::make_shared<QSUpdateBoardInvalidateDisplayMessage>(ids, this));
}

void QSDisplayBoard::PostItemsDisplayChanged(const std::list<QSUUID>& ids) {
    PostBoardMessage(std::make_shared<QSUpdateBoardDisplayChangeItemMessage>(ids, this));
}

void QSDisplayBoard::PostSubToChanged(const std::list<QSUUID>& ids) {
    const QSBeatSubToMessage message(ids);
    // The script, not the board, is named as the subject here, unlike in PostBoardMessage. The
    // message lives on the stack, so it is valid only during the dispatch.
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, mScript));
}
