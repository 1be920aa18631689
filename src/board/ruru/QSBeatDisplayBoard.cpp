/*
 * Makes the cards of the Ruru Rired, finds free places for them, limits auto-scrolling and carries
 * out adding and removing. An addition goes to the script's list first; the card is then looked up
 * by the item's identifier and put in its place. Adding and removing each open a command batch and
 * then need a delegate token, and a refused token leaves script and board as they were.
 */
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/items/QSBeatItem.h"
#include "board/items/QSPeerLinkItem.h"
#include "board/items/QSSceneBeatItem.h"
#include "board/items/QSStructurePointItem.h"
#include "board/model/QSBoardCommandBatch.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/spelling/QSSpellingParts.h"
#include "script/document/QSScript.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>

std::shared_ptr<QSDisplayDataBase> QSBeatDisplayBoard::ItemFactory::CreateItem(int8_t kind) {
    std::shared_ptr<QSItem> item;
    switch (kind) {
    // Kind 1 is what GetItemType answers for ordinary list items, so it has to make a beat just as
    // the beat's own type does.
    case 1:
    case QSBeatItem::kItemType:
        item = std::make_shared<QSBeatItem>();
        break;
    case QSSceneBeatItem::kItemType:
        item = std::make_shared<QSSceneBeatItem>();
        break;
    case QSStructurePointItem::kItemType:
        item = std::make_shared<QSStructurePointItem>();
        break;
    case QSPeerLinkItem::kItemType:
        item = std::make_shared<QSPeerLinkItem>();
        break;
    default:
        return nullptr;
    }
    // A card that comes without a usable size gets the default one, 240 x 100 at the origin; a
    // size set by its constructor stays.
    const QSGenericRect<int>& rect = item->GetRect();
    if (rect.width < 1 || rect.height < 1)
        item->SetRect({0, 0, kCardWidth, kCardHeight});
    return item;
}

int8_t QSBeatDisplayBoard::ItemFactory::GetItemType(int8_t listItemKind) const {
    if (listItemKind == 6)
        return QSPeerLinkItem::kItemType;
    if (listItemKind == 3)
        return QSSceneBeatItem::kItemType;
    // Every kind other than 6 and 3 ends here and becomes a beat in CreateItem.
    return 1;
}

QSBeatDisplayBoard::QSBeatDisplayBoard() : QSDisplayBoard({1, 4, 8}) {
    std::unique_ptr<QSDisplayItemFactory> factory = std::make_unique<ItemFactory>();
    SetItemFactory(factory);
    ResetDisplayArea();
    // Without a spelling instance the board is simply left without this provider.
    if (QSSpellingParts* spelling = QSAbstractSingleton<QSSpellingParts>::Instance())
        SetAutoSpellCheckerProvider(spelling->MakeCardsProvider());
}

void QSBeatDisplayBoard::SetDisplayArea(const QSGenericRect<int>&) {
    ResetDisplayArea();
}

void QSBeatDisplayBoard::ResetDisplayArea() {
    // The base method is named explicitly: the override above calls this one, so an unqualified
    // call would recurse without end.
    QSDisplayBoard::SetDisplayArea(kDisplayArea);
}

double QSBeatDisplayBoard::ClampScrollLeft(const QSGenericRect<int>& v, double d) const {
    // With v.x at 20 a step of -32 becomes -20, which lands on the edge; with v.x at 50 the whole
    // step is taken.
    return v.x < std::abs(d) ? -static_cast<double>(v.x) : d;
}

double QSBeatDisplayBoard::ClampScrollUp(const QSGenericRect<int>& v, double d) const {
    return v.y < std::abs(d) ? -static_cast<double>(v.y) : d;
}

double QSBeatDisplayBoard::ClampScrollRight(const QSGenericRect<int>& v, double d) const {
    const QSGenericRect<int> a = GetDisplayArea();
    const double left = static_cast<double>(a.x) + a.width - v.width - v.x;
    // Here a step that does not fit is dropped, not shortened: with 20 pixels left a step of 32
    // gives 0, while with exactly 32 left it is taken and reaches the edge.
    return left < std::abs(d) ? 0.0 : d;
}

double QSBeatDisplayBoard::ClampScrollDown(const QSGenericRect<int>& v, double d) const {
    const QSGenericRect<int> a = GetDisplayArea();
    const double left = static_cast<double>(a.y) + a.height - v.height - v.y;
    return left < std::abs(d) ? 0.0 : d;
}

QSGenericRect<int> QSBeatDisplayBoard::GetDefaultItemRect(const std::shared_ptr<QSListItem>& item) {
    if (!item)
        return {0, 0, 0, 0};
    std::set<std::pair<int, int>> origins;
    // Entries of the map without a card are passed over and block no place.
    for (const auto& entry : GetItemMap())
        if (const std::shared_ptr<QSItem> shown = FindItem(entry.second))
            origins.emplace(shown->GetRect().x, shown->GetRect().y);
    QSGenericPoint<int> candidate(0, 0);
    // Only an identical origin blocks a point. With cards at (0, 0) and (32, 32) the answer is
    // (64, 64); a card at (33, 32) would block nothing. The loop ends because each step gives a
    // new point and the set is finite.
    while (origins.count({candidate.x, candidate.y}) != 0) {
        candidate.x += kCascadeStep;
        candidate.y += kCascadeStep;
    }
    return {candidate.x, candidate.y, kCardWidth, kCardHeight};
}

void QSBeatDisplayBoard::PlaceItem(const std::shared_ptr<QSListItem>& item) {
    if (!item)
        return;
    // An item that already has a card counts its own origin as taken: alone at (0, 0), it moves to
    // (32, 32).
    const QSGenericRect<int> rect = GetDefaultItemRect(item);
    if (const std::shared_ptr<QSItem> shown = FindItem(item->GetUUID()))
        shown->SetRect(rect);
}

QSUUID QSBeatDisplayBoard::AddListItem(const std::shared_ptr<QSListItem>& item,
                                       const QSGenericRect<int>* rect) {
    QSScript* const script = GetScript();
    if (!item || script == nullptr)
        return QSUUIDTools::Nil();
    const QSUUID id = item->GetUUID();
    const QSItemType kind = GetItemFactory()->GetItemType(item->GetType());
    // Worked out before the script gets the item, so the new card cannot block its own place.
    const QSGenericRect<int> place = rect != nullptr ? *rect : GetDefaultItemRect(item);
    // Declared before the token, so it is destroyed after it and the batch spans the token's whole
    // life.
    const QSCollabCommandBatch transaction;
    QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const QSItemType&,
                              const QSGenericRect<int>&>
        token(this, "AddItem", true, id, kind, place);
    if (!token.TryAcquire())
        return QSUUIDTools::Nil();
    const int status = script->AddListItem(GetSubscriberID(), item);
    // Statuses 1 and 10 let the addition go on; any other one answers nil before a card is placed.
    if (status != 1 && status != 10)
        return QSUUIDTools::Nil();
    // No card is made here. If none is found the rectangle is not used, but the identifier is
    // still answered.
    if (const std::shared_ptr<QSItem> shown = FindItem(id))
        shown->SetRect(place);
    PushListItemToBack(id);
    return id;
}

void QSBeatDisplayBoard::RemoveItemByID(QSUUID id) {
    // Deleting an item from the script asks every board, this one again: only a card the board
    // shows is offered.
    if (!FindItemEntry(id))
        return;
    const QSCollabCommandBatch transaction;
    QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&> token(this, "RemoveItem", true, id);
    // The identifier was passed by value, so it stays valid here even if the caller's came from
    // the entry being removed.
    if (token.TryAcquire())
        QSDisplayBoard::RemoveItemByID(id);
}
