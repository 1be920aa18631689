// The base board's side of making items: the board kinds make their cards, the base only
// selects and focuses what they made.
#include "board/model/QSDisplayBoard.h"

#include "board/model/QSItem.h"

#include <algorithm>
#include <stdexcept>

int QSDisplayBoard::CountItems() {
    return static_cast<int>(std::count_if(mItemMap.begin(), mItemMap.end(), [](const auto& entry) {
        return entry.first == 1 || entry.first == 2;
    }));
}

std::shared_ptr<QSItem> QSDisplayBoard::CreateItem(const std::shared_ptr<QSListItem>& item) {
    return CreateDefaultItem(item, nullptr);
}

std::shared_ptr<QSItem> QSDisplayBoard::CreateDefaultItem(const std::shared_ptr<QSListItem>&,
                                                          const QSGenericRect<int>*) {
    return nullptr;
}

QSUUID QSDisplayBoard::AddNewItem(const QSGenericPoint<int>&, int) {
    return QSUUIDTools::Nil();
}

QSUUID QSDisplayBoard::AddNewItemAt(const QSGenericPoint<int>&, int, const QSUUID&) {
    throw std::domain_error("NOT IMPLEMENTED");
}

QSUUID QSDisplayBoard::AddNewItemInRect(const QSGenericRect<int>&, int, const QSUUID&) {
    throw std::domain_error("NOT IMPLEMENTED");
}

QSUUID QSDisplayBoard::CreateItemAt(const QSGenericPoint<int>& point, int kind) {
    const QSGenericPoint<int> snapped = ApplySnapToGrid(point);
    UnSelectAllItems();
    const QSUUID id = AddNewItem(snapped, kind);
    if (!FindItemEntry(id))
        return QSUUIDTools::Nil();
    const std::shared_ptr<QSListItem> item = FindListItem(id);
    const std::shared_ptr<QSItem> shown = item ? FindItem(id) : nullptr;
    if (shown && !shown->HasFocus()) {
        SelectOnlyItem(item);
        SetCurrentFocusedItem(id);
    }
    return id;
}

void QSDisplayBoard::InsertItemAt(long, const QSUUID&) {
    // Inserting first and throwing after would leave an entry no caller asked for.
    throw std::runtime_error("Needs implementation");
}
