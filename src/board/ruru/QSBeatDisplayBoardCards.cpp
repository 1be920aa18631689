// How the Ruru Rired makes, removes, selects and orders its cards, and how a card grows to show
// text pasted into it.
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/items/QSPeerLinkItem.h"
#include "board/model/QSItem.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <set>

namespace {

// The list-item kinds of links, beats and structure points.
constexpr QSListItemType kLinkListType = 6;
constexpr QSListItemType kBeatListType = 1;
constexpr QSListItemType kStructurePointListType = 4;
constexpr int kAddItemsAction = 1047;
constexpr const char* kScriptScrapType = "com.quillstone.scrap.rozav";

} // namespace

QSUUID QSBeatDisplayBoard::AddNewItem(const QSGenericPoint<int>& point, int kind) {
    return AddNewItemAt(point, kind, QSUUIDTools::Generate());
}

QSUUID QSBeatDisplayBoard::AddNewItemAt(const QSGenericPoint<int>& point, int kind,
                                        const QSUUID& id) {
    return AddNewItemInRect({point.x, point.y, kCardWidth, kCardHeight}, kind, id);
}

QSUUID QSBeatDisplayBoard::AddNewItemInRect(const QSGenericRect<int>& rect, int kind,
                                            const QSUUID& id) {
    QSScript* const script = GetScript();
    if (script == nullptr || id.is_nil())
        return QSUUIDTools::Nil();
    const QSListItemType listType =
        kind == QSPeerLinkItem::kItemType ? kLinkListType : kBeatListType;
    QSUndoRecordingScope recording(*this, kAddItemsAction);
    // An identifier the script knows already (a collaborator's command replayed twice) keeps
    // its one item. A new item is made apart from the script's lists, so that a refused card
    // leaves nothing behind: the script takes the item only when the board adds it.
    std::shared_ptr<QSListItem> item = script->FindListItem(id);
    if (!item)
        item = std::make_shared<QSListItem>(listType, id);
    const bool hadCard = item->FindDisplayItem(GetSubscriberID()) != nullptr;
    const std::shared_ptr<QSItem> card = CreateDefaultItem(item, &rect);
    if (!card || !FindItemEntry(id)) {
        if (!hadCard)
            item->RemoveDisplayItem(GetSubscriberID());
        return QSUUIDTools::Nil();
    }
    PushListItemToFront(id);
    card->StartEditing();
    return id;
}

QSDisplayBoard::ItemMap::iterator QSBeatDisplayBoard::RemoveItem(ItemMap::iterator entry) {
    if (entry == GetItemMap().end())
        return entry;
    const QSUUID id = entry->second;
    // A beat or structure point takes its connectors with it.
    if (const std::shared_ptr<QSListItem> item = FindListItem(id);
        item && (item->GetType() == kBeatListType || item->GetType() == kStructurePointListType))
        RemovePeerLinks(id, id);
    const ItemMap::iterator next = QSDisplayBoard::RemoveItem(entry);
    // The script takes the item off its other boards too; this one shows it no more.
    if (QSScript* script = GetScript())
        script->DeleteListItem(id);
    return next;
}

void QSBeatDisplayBoard::SelectAllItems(bool* itemsSelected) {
    const QSUUID focused = GetCurrentFocusedItem();
    if (!focused.is_nil()) {
        const auto card = std::dynamic_pointer_cast<QSItem>(FindDisplayData(focused));
        if (card && card->IsEditing()) {
            SelectItemText();
            if (itemsSelected != nullptr)
                *itemsSelected = false;
            return;
        }
    }
    for (const QSUUID& id : GetItemIDs())
        SelectItemByID(id);
    if (itemsSelected != nullptr)
        *itemsSelected = true;
}

bool QSBeatDisplayBoard::IsItemSelectable(const std::shared_ptr<QSListItem>& item) {
    const auto card =
        item ? std::dynamic_pointer_cast<QSItem>(item->FindDisplayItem(GetSubscriberID()))
             : nullptr;
    return !card || card->GetItemType() != QSPeerLinkItem::kItemType;
}

void QSBeatDisplayBoard::SetZOrder(const std::list<QSUUID>& order) {
    if (order.empty())
        return;
    ClearEntries();
    // An identifier named twice keeps its first place: the map holds each card once.
    std::set<QSUUID> placed;
    for (const QSUUID& id : order) {
        if (id.is_nil() || !placed.insert(id).second)
            continue;
        if (const std::shared_ptr<QSListItem> item = FindListItem(id))
            AddEntry(GetItemFactory()->GetItemType(item->GetType()), id);
    }
    QSDisplayBoard::SetZOrder(order);
}

void QSBeatDisplayBoard::FitItemToPastedContent(QSItem& item, const std::string& type) {
    QSListItem* const listItem = item.mListItem;
    QSScript* const script = GetScript();
    if (listItem == nullptr || script == nullptr)
        return;
    item.UpdateLayout();
    const QSAttributeControlSpec* spec = item.FindControlSpec(QSListItemKeys::kContent.GetName());
    if (spec == nullptr)
        return;
    QSGenericRect<int> rect = item.GetRect();
    QSGenericRect<int> content = spec->mRect;
    const int margins = rect.height - content.height;
    if (type == kScriptScrapType && script->GetSPText()) {
        const QSGenericRect<int> page = script->GetSPText()->Pages().GetPageAreaBounds();
        rect.width = rect.width - content.width + page.width;
        SetItemRect(item, rect, false);
        content.width = page.width;
        content.height = page.height;
    }
    const QSAttributeValue<std::shared_ptr<QSSPScrapText>>* value =
        listItem->GetAttributeValue(QSListItemKeys::kContent);
    const std::shared_ptr<QSSPScrapText> scrap = value != nullptr ? value->GetValue() : nullptr;
    QSRozavText* const text = scrap ? scrap->GetText() : nullptr;
    if (text == nullptr)
        return;
    text->Drawing().SetPageAreaBounds({0, 0, content.width, content.height});
    // Measured where the text is laid out in the card's field; nothing is inserted, so a
    // selection in the text loses nothing.
    const int height =
        text->Geometry().GetTextRect(qs::textinterface::range::DOCUMENT, false, false).height;
    rect.height = std::max(rect.height, height + margins);
    SetItemRect(item, rect, false);
}

