// The selection, the focus and the lasso of a board.
#include "board/model/QSDisplayBoard.h"

#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSItem.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/lists/QSList.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "script/document/QSScript.h"

#include <algorithm>

namespace {

using SelectionToken = QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&>;

} // namespace

const std::deque<QSUUID>& QSDisplayBoard::GetSelectedItemIDs() {
    mSelectedItemIDs.clear();
    if (mScript == nullptr)
        return mSelectedItemIDs;
    const std::shared_ptr<QSSubscriberList> selection =
        mScript->GetSubscriberList(mScript->GetListID(QSScript::kSelectionListType));
    if (!selection)
        return mSelectedItemIDs;
    for (const QSUUID& id : selection->GetOrder())
        if (FindListItem(id))
            mSelectedItemIDs.push_front(id);
    return mSelectedItemIDs;
}

bool QSDisplayBoard::HasOneSelectedItem() {
    if (mScript == nullptr)
        return false;
    const std::shared_ptr<QSSubscriberList> selection =
        mScript->GetSubscriberList(mScript->GetListID(QSScript::kSelectionListType));
    if (!selection)
        return false;
    // From the newest: a lasso over many cards finds a second one at once.
    int found = 0;
    const std::list<QSUUID>& order = selection->GetOrder();
    for (auto id = order.rbegin(); id != order.rend() && found < 2; ++id)
        if (FindListItem(*id))
            ++found;
    return found == 1;
}

unsigned QSDisplayBoard::GetSelectedItemCount() {
    return static_cast<unsigned>(GetSelectedItemIDs().size());
}

void QSDisplayBoard::StoreSelectedAttribute(QSListItem& item, bool selected) {
    if (QSAttributeValue<bool>* value = item.GetAttributeValue(QSListItemKeys::kIsSelected)) {
        QSNotificationFilterScope blockEverything;
        value->SetValue(selected);
    }
}

void QSDisplayBoard::SelectItemByID(const QSUUID& id) {
    if (const std::shared_ptr<QSListItem> item = FindListItem(id))
        SelectItem(item);
}

void QSDisplayBoard::SelectItem(const std::shared_ptr<QSListItem>& item) {
    if (!item || mScript == nullptr)
        return;
    const auto shown = std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(mSubscriberID));
    if (!shown || !shown->IsEnabled())
        return;
    const QSUUID id = item->GetUUID();
    const QSCollabCommandBatch transaction;
    SelectionToken token(this, "SelectItem", true, id);
    if (!token.TryAcquire())
        return;
    shown->SetSelected(true);
    mScript->AddListItem(mScript->GetListID(QSScript::kSelectionListType), item);
    StoreSelectedAttribute(*item, true);
    SetCurrentFocusedItem(HasOneSelectedItem() ? id : QSUUIDTools::Nil());
    ForEachBoardDelegate([this, &id](QSDisplayBoardDelegate& d) { d.DidSelectItem(*this, id); });
}

void QSDisplayBoard::UnSelectItem(const std::shared_ptr<QSListItem>& item) {
    if (item)
        UnSelectItem(item->GetUUID());
}

void QSDisplayBoard::UnSelectItem(const QSUUID& id) {
    if (mScript == nullptr)
        return;
    const std::shared_ptr<QSListItem> item = mScript->FindListItem(id);
    if (!item)
        return;
    const auto shown = std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(mSubscriberID));
    if (shown) {
        if (shown->IsEditing())
            shown->SetEditState(QSItem::kNotEditing);
        const QSCollabCommandBatch transaction;
        SelectionToken token(this, "UnSelectItem", true, id);
        if (!token.TryAcquire())
            return;
        shown->SetSelected(false);
        mScript->RemoveListItem(mScript->GetListID(QSScript::kSelectionListType), id);
        StoreSelectedAttribute(*item, false);
        shown->SetGestureMark(false);
        ForEachBoardDelegate(
            [this, &id](QSDisplayBoardDelegate& d) { d.DidUnselectItem(*this, id); });
    }
    if (mCurrentFocusedItem == id) {
        if (shown) {
            if (shown->IsEditing())
                shown->SetEditState(QSItem::kNotEditing);
            shown->ResetLastEditState();
        }
        SetCurrentFocusedItem(QSUUIDTools::Nil());
    }
}

void QSDisplayBoard::ToggleItemSelection(const std::shared_ptr<QSListItem>& item) {
    if (!item)
        return;
    const auto shown = std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(mSubscriberID));
    if (!shown)
        return;
    if (shown->IsSelected())
        UnSelectItem(item);
    else
        SelectItem(item);
}

void QSDisplayBoard::PostSelectionChanged(const std::deque<QSUUID>& previous) {
    const QSBeatSelectionChangedMessage message(previous, GetSelectedItemIDs());
    QSNotificationCenter::The().DispatchNotification(
        QSNotification(&message, static_cast<QSSubject*>(this)));
}

void QSDisplayBoard::UnSelectAllItems() {
    if (mCommandDelegate != nullptr)
        mCommandDelegate->BeginCommandBatch();
    const std::deque<QSUUID> previous = GetSelectedItemIDs();
    for (const QSUUID& id : previous)
        UnSelectItem(id);
    PostSelectionChanged(previous);
    if (mCommandDelegate != nullptr)
        mCommandDelegate->EndCommandBatch();
}

bool QSDisplayBoard::SelectOnlyItem(const std::shared_ptr<QSListItem>& item) {
    if (!item)
        return false;
    const auto shown = std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(mSubscriberID));
    if (!shown || !shown->IsEnabled())
        return false;
    const QSUUID id = item->GetUUID();
    const std::deque<QSUUID> previous = GetSelectedItemIDs();
    if (previous.size() == 1 && previous.front() == id) {
        DidChangeFocusedItem(id, id);
        return false;
    }
    for (const QSUUID& other : previous)
        if (other != id)
            UnSelectItem(other);
    PushListItemToFront(id);
    SelectItemByID(id);
    PostSelectionChanged(previous);
    return true;
}

bool QSDisplayBoard::ActivateItem(const std::shared_ptr<QSListItem>& item) {
    if (!item)
        return false;
    if (const auto shown = std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(mSubscriberID)))
        shown->StartEditing();
    return SelectOnlyItem(item);
}

bool QSDisplayBoard::IsEditingSelectedItem() {
    const std::deque<QSUUID>& selected = GetSelectedItemIDs();
    if (selected.size() != 1)
        return false;
    const std::shared_ptr<QSItem> item = FindItem(selected.front());
    return item && item->IsEditing();
}

void QSDisplayBoard::ClearSelection() {
    SetCurrentFocusedItem(QSUUIDTools::Nil());
    if (mScript == nullptr)
        return;
    const QSUUID selection = mScript->GetListID(QSScript::kSelectionListType);
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    for (const QSUUID& id : selected) {
        const std::shared_ptr<QSItem> item = FindItem(id);
        if (!item)
            continue;
        item->SetSelected(false);
        item->SetGestureMark(false);
        mScript->RemoveListItem(selection, id);
    }
}

void QSDisplayBoard::SelectItemText() {
    ForEachBoardDelegate([this](QSDisplayBoardDelegate& d) { d.DidSelectItemText(*this); });
}

void QSDisplayBoard::SetItemSelection(const std::shared_ptr<QSListItem>& item,
                                      const QSGenericRange<int>& range) {
    if (!item)
        return;
    const QSUUID id = item->GetUUID();
    ForEachBoardDelegate([&](QSDisplayBoardDelegate& d) { d.SetItemSelection(*this, id, range); });
}

void QSDisplayBoard::SetCurrentFocusedItem(QSUUID id) {
    if (mCurrentFocusedItem.is_nil() && id.is_nil())
        return;
    const QSUUID current = mCurrentFocusedItem;
    ForEachBoardDelegate(
        [&](QSDisplayBoardDelegate& d) { d.WillChangeFocusedItem(*this, current, id); });
    if (!current.is_nil() && current != id) {
        if (const std::shared_ptr<QSItem> item = FindItem(current)) {
            item->SetFocused(false);
            item->SetEditState(QSItem::kNotEditing);
        }
    }
    if (!id.is_nil())
        if (const std::shared_ptr<QSItem> item = FindItem(id))
            item->SetFocused(true);
    mCurrentFocusedItem = id;
    DidChangeFocusedItem(id, current);
}

void QSDisplayBoard::DidChangeFocusedItem(const QSUUID& current, const QSUUID& previous) {
    ForEachBoardDelegate(
        [&](QSDisplayBoardDelegate& d) { d.DidChangeFocusedItem(*this, current, previous); });
}

void QSDisplayBoard::ClearFocusIfSingleSelection() {
    if (GetSelectedItemIDs().size() == 1)
        SetCurrentFocusedItem(QSUUIDTools::Nil());
}

void QSDisplayBoard::BeginLassoSelection(const QSGenericPoint<int>& point) {
    mLassoItems.clear();
    mLassoRect = {point.x, point.y, 0, 0};
    mLassoAnchor = point;
    mLassoActive = true;
}

QSGenericRect<int> QSDisplayBoard::LassoRectToPoint(const QSGenericPoint<int>& point) const {
    return {std::min(mLassoAnchor.x, point.x), std::min(mLassoAnchor.y, point.y),
            std::abs(point.x - mLassoAnchor.x), std::abs(point.y - mLassoAnchor.y)};
}

void QSDisplayBoard::UpdateLasso(const QSGenericPoint<int>& point) {
    mLassoRect = LassoRectToPoint(point);
    mLassoRect.width = std::max(mLassoRect.width, 2);
    mLassoRect.height = std::max(mLassoRect.height, 2);
    const std::deque<QSUUID> previous = GetSelectedItemIDs();
    // A copy: the delegates told of each toggle may change the board.
    const std::list<QSUUID> ids = GetItemIDs();
    for (const QSUUID& id : ids) {
        const std::shared_ptr<QSItem> item = FindItem(id);
        if (!item)
            continue;
        const bool covered = QSGenericRect<int>::Intersects(item->GetRect(), mLassoRect);
        const bool inLasso = mLassoItems.count(id) != 0;
        if (!inLasso && covered && item->IsLassoSelectable())
            LassoAddItem(id);
        else if (inLasso && !covered)
            LassoRemoveItem(id);
    }
    PostSelectionChanged(previous);
}

void QSDisplayBoard::LassoAddItem(const QSUUID& id) {
    const std::shared_ptr<QSItem> item = FindItem(id);
    if (!item)
        return;
    mLassoItems.insert(id);
    if (item->IsSelected())
        UnSelectItem(id);
    else
        SelectItemByID(id);
}

void QSDisplayBoard::LassoRemoveItem(const QSUUID& id) {
    mLassoItems.erase(id);
    const std::shared_ptr<QSItem> item = FindItem(id);
    if (!item)
        return;
    if (item->IsSelected())
        UnSelectItem(id);
    else
        SelectItemByID(id);
}
