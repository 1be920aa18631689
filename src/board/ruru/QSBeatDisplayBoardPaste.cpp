// The Ruru Rired's new cards, as pastes and drops make them.
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/items/QSItem.h"
#include "board/items/QSPeerLinkItem.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"

namespace {

constexpr int32_t kAddItemsAction = 1047;
constexpr QSListItemType kLinkListType = 6;
constexpr QSListItemType kBeatListType = 1;
constexpr int kCardWidth = 240;
constexpr int kCardHeight = 100;

} // namespace

// Any kind other than a link becomes a beat. The recording spans both the adding and the move to
// the front. A nil id tells the caller that no card came about.
QSUUID QSBeatDisplayBoard::AddNewItem(const QSGenericPoint<int>& point, int kind) {
    const QSListItemType type = kind == QSPeerLinkItem::kItemType ? kLinkListType : kBeatListType;
    const QSUndoRecordingScope recording(*this, kAddItemsAction);
    const auto item = std::make_shared<QSListItem>(type, QSUUIDTools::Generate());
    // The point becomes the card's corner: (30, 40) gives a 240 by 100 card starting there.
    const QSGenericRect<int> rect(point.x, point.y, kCardWidth, kCardHeight);
    const std::shared_ptr<QSItem> card = CreateDefaultItem(item, &rect);
    if (!card)
        return QSUUIDTools::Nil();
    PushListItemToFront(item->GetUUID());
    card->StartEditing();
    return item->GetUUID();
}
