// The Ruru Rired's new cards, as pastes and drops make them.
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/items/QSItem.h"
#include "board/items/QSPeerLinkItem.h"
#include "board/items/QSStructurePointItem.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"

namespace {

constexpr int32_t kAddItemsAction = 1047;
constexpr QSListItemType kLinkListType = 6;
constexpr QSListItemType kStructurePointListType = 4;
constexpr QSListItemType kBeatListType = 1;
constexpr QSItemType kBeatCard = 2;
constexpr int kCardWidth = 240;
constexpr int kCardHeight = 100;

QSItemType CardKindOf(QSListItemType type) {
    if (type == kLinkListType)
        return QSPeerLinkItem::kItemType;
    if (type == kStructurePointListType)
        return QSStructurePointItem::kItemType;
    return kBeatCard;
}

} // namespace

std::shared_ptr<QSItem>
QSBeatDisplayBoard::CreateDefaultItem(const std::shared_ptr<QSListItem>& item,
                                      const QSGenericRect<int>* frame) {
    if (!item)
        return nullptr;
    const auto card = std::dynamic_pointer_cast<QSItem>(
        item->GetOrCreateDisplayItem(GetSubscriberID(), CardKindOf(item->GetType()), this));
    if (AddListItem(item, frame) == QSUUIDTools::Nil())
        return nullptr;
    return card;
}

QSUUID QSBeatDisplayBoard::AddNewItem(const QSGenericPoint<int>& point, int kind) {
    const QSListItemType type = kind == QSPeerLinkItem::kItemType ? kLinkListType : kBeatListType;
    const QSUndoRecordingScope recording(*this, kAddItemsAction);
    const auto item = std::make_shared<QSListItem>(type, QSUUIDTools::Generate());
    const QSGenericRect<int> rect(point.x, point.y, kCardWidth, kCardHeight);
    const std::shared_ptr<QSItem> card = CreateDefaultItem(item, &rect);
    if (!card)
        return QSUUIDTools::Nil();
    PushListItemToFront(item->GetUUID());
    card->StartEditing();
    return item->GetUUID();
}
