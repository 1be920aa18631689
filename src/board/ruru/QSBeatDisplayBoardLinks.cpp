// The Ruru Rired's connectors between cards, and the colours of cards and connectors.
#include "board/ruru/QSBeatDisplayBoard.h"

#include "board/clipboard/QSListItemStream.h"
#include "board/clipboard/QSListItemsStream.h"
#include "board/items/QSPeerLinkItem.h"
#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSItem.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"
#include "script/document/QSScript.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace {

constexpr QSListItemType kBeatListType = 1;
constexpr QSListItemType kStructurePointListType = 4;
constexpr QSListItemType kLinkListType = 6;

constexpr std::int32_t kConnectAction = 1050;
constexpr std::int32_t kDisconnectAction = 1051;
constexpr std::int32_t kConnectorColorAction = 1052;
constexpr std::int32_t kCardColorAction = 1059;
// A std::deque<QSUUID> of the connectors about to be recoloured.
constexpr std::int32_t kRecoloredConnectors = 1064;
// The QSUUID of the card about to be recoloured.
constexpr std::int32_t kRecoloredCard = 1068;

constexpr QSVisitorStatus kGoOn = static_cast<QSVisitorStatus>(0);
constexpr QSVisitorStatus kStop = static_cast<QSVisitorStatus>(1);

// Beats and structure points can be joined. A connector cannot, so no connector ends on another
// one.
bool IsConnectable(const QSListItem& item) {
    return item.GetType() == kBeatListType || item.GetType() == kStructurePointListType;
}

} // namespace

// Calls the visitor for connectors that belong to the group, until it returns kStop. With bothEnds
// set, both ends must be in the group, otherwise one is enough. For the group A, B and connectors
// A-B and B-C, the first way visits A-B and the second visits both. A connector named in the group
// itself is visited either way.
void QSBeatDisplayBoard::VisitPeerLinks(const std::list<QSUUID>& cards,
                                        const PeerLinkVisitor& visitor, bool bothEnds) {
    std::multiset<QSUUID> group(cards.begin(), cards.end());
    // Taken first: a visitor may change the board.
    std::vector<QSUUID> links;
    const auto [first, last] = GetItemMap().equal_range(QSPeerLinkItem::kItemType);
    for (auto entry = first; entry != last; ++entry)
        links.push_back(entry->second);
    for (const QSUUID& id : links) {
        // Looked up afresh for each identifier, since an earlier visitor call may have removed
        // this connector.
        const std::shared_ptr<QSItem> shown = FindItem(id);
        const std::shared_ptr<QSListItem> link = FindListItem(id);
        if (!shown || !link)
            continue;
        if (const auto own = group.find(id); own != group.end()) {
            if (visitor(link.get(), shown) == kStop)
                return;
            group.erase(own);
            continue;
        }
        const QSAttributeValue<std::list<QSUUID>>* ends =
            link->GetAttributeValue(QSListItemKeys::kPeerLinks);
        if (ends == nullptr || ends->GetValue().empty())
            continue;
        // The front of the list is the start and the back is the end, the order in which
        // CreatePeerLink stores them.
        const bool fromIn = group.count(ends->GetValue().front()) != 0;
        const bool toIn = group.count(ends->GetValue().back()) != 0;
        if ((bothEnds ? fromIn && toIn : fromIn || toIn) && visitor(link.get(), shown) == kStop)
            return;
    }
}

// Direction does not matter: A-B is found for (A, B) and for (B, A). Passing the same card twice
// asks for any connector from that card to another, which is how RemoveItem clears all the
// connectors of a card.
std::shared_ptr<QSItem> QSBeatDisplayBoard::FindPeerLink(const QSUUID& a, const QSUUID& b) {
    const std::shared_ptr<QSItem> card = FindItem(a);
    if (!card || card->mListItem == nullptr || !IsConnectable(*card->mListItem))
        return nullptr;
    const auto [first, last] = GetItemMap().equal_range(QSPeerLinkItem::kItemType);
    for (auto entry = first; entry != last; ++entry) {
        const std::shared_ptr<QSListItem> link = FindListItem(entry->second);
        const QSAttributeValue<std::list<QSUUID>>* ends =
            link ? link->GetAttributeValue(QSListItemKeys::kPeerLinks) : nullptr;
        if (ends == nullptr)
            continue;
        // Worked on as a copy, because the ends are counted by removing them and the connector
        // must keep its own list.
        std::list<QSUUID> rest = ends->GetValue();
        const std::size_t length = rest.size();
        rest.remove(a);
        if (a != b)
            rest.remove(b);
        // For ends A, C and the pair (A, A), one entry goes and one is expected, so it matches.
        // For (A, B) one goes where two are expected, so the search moves on.
        if (length - rest.size() == (a == b ? 1u : 2u))
            return FindItem(entry->second);
    }
    return nullptr;
}

// Returns true when a connector was there to remove, even if its removal was then refused.
// MoveItems relies on this to tell a drop that parts two cards from one that joins them.
bool QSBeatDisplayBoard::RemovePeerLinks(const QSUUID& a, const QSUUID& b) {
    std::shared_ptr<QSItem> link = FindPeerLink(a, b);
    if (!link)
        return false;
    const QSUndoRecordingScope recording(*this, kDisconnectAction, false);
    SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                 reinterpret_cast<std::intptr_t>(&GetSubscriberID()));
    // Searches again after each removal instead of walking the map, whose entries change
    // underneath. A card with three connectors takes three rounds, and the search then comes back
    // empty.
    while (link) {
        // Copied, since the comparison below needs it after link has been replaced.
        const QSUUID removed = link->GetID();
        RemoveItemByID(removed);
        link = FindPeerLink(a, b);
        // Found again: its removal was refused.
        if (link && link->GetID() == removed)
            break;
    }
    return true;
}

std::shared_ptr<QSItem> QSBeatDisplayBoard::CreatePeerLink(
    const QSUUID& from, const QSUUID& to, const std::function<void(QSListItem&)>& shape) {
    TrackAnalyticsEvent(QSUsageEvents::kEventConnectBeat, "", "");
    // One connector at most is made between two cards. An existing one is returned as it is, in
    // whichever direction it runs, and shape is not applied to it.
    if (std::shared_ptr<QSItem> existing = FindPeerLink(from, to))
        return existing;
    QSScript* const script = GetScript();
    const std::shared_ptr<QSListItem> start = FindListItem(from);
    const std::shared_ptr<QSListItem> end = FindListItem(to);
    // A connector to a card that is not here would join nothing.
    if (script == nullptr || !start || !end || !IsConnectable(*start) || !IsConnectable(*end) ||
        !FindItem(from) || !FindItem(to))
        return nullptr;
    const auto link = std::make_shared<QSListItem>(kLinkListType, QSUUIDTools::Generate());
    link->GetAttributeValue(QSListItemKeys::kPeerLinks)->SetValue({from, to});
    // Made before the token that carries it, so that it outlives the token.
    QSListItemStream itemStream;
    // Declared before the token and so destroyed after it: the batch is still open when the token
    // goes.
    const QSCollabCommandBatch transaction;
    QSSubscriberDelegateToken<QSDisplayBoard> token(this, "PasteItem", true);
    // Nothing has reached the script yet, so a refusal simply drops the new item.
    if (!token.TryAcquire())
        return nullptr;
    const auto shown = std::dynamic_pointer_cast<QSItem>(
        link->GetOrCreateDisplayItem(GetSubscriberID(), QSPeerLinkItem::kItemType, this));
    if (!shown)
        return nullptr;
    // Starts with an empty frame. DidUpdateItem lays a connector out again when a card at either
    // of its ends is updated.
    shown->SetRect({0, 0, 0, 0});
    const int status = script->AddListItem(GetSubscriberID(), link);
    // With any other status the method leaves before the token is completed, and the caller gets
    // no connector.
    if (status != 1 && status != 10)
        return nullptr;
    // Placed at the back of the order, so that the cards it joins stay in front of it.
    PushListItemToBack(link->GetUUID());
    // Must run before the item goes into the stream below, so that what shape changes is part of
    // the item the token carries. An empty function is allowed.
    if (shape)
        shape(*link);
    itemStream.SetBoard(FindSharedBoard());
    itemStream.SetListItem(link);
    token.AppendParam(std::make_unique<QSTokenParam<const QSListItemStream&>>(itemStream));
    token.Complete();
    return shown;
}

bool QSBeatDisplayBoard::CanMoveItemBy(const QSUUID& id, const QSGenericPoint<int>& delta) {
    // Over another beat or structure point the drop connects instead of moving, as MoveItems does,
    // so the base class's limits on a move do not apply.
    const std::shared_ptr<QSListItem> target = FindItemAtPoint(GetLastDragPoint(), nullptr);
    if (target && target->GetUUID() != id && IsConnectable(*target))
        return true;
    return QSDisplayBoard::CanMoveItemBy(id, delta);
}

// A drop on a beat or structure point outside the moved group toggles connectors, and any other
// drop is an ordinary move. If A is joined to B and C is not, dropping A and C on B parts A from B
// and joins C to it.
void QSBeatDisplayBoard::MoveItems(const std::list<QSUUID>& ids, const QSGenericPoint<int>& from,
                                   const QSGenericPoint<int>& to) {
    bool found = false;
    const std::shared_ptr<QSListItem> target = FindItemAtPoint(to, &found);
    if (found) {
        // A card dropped over itself or over another moved card is not a target. Without this
        // check a short drag would try to connect the card instead of moving it.
        for (const QSUUID& id : ids) {
            const std::shared_ptr<QSItem> shown = FindItem(id);
            if (shown && shown->mListItem == target.get()) {
                found = false;
                break;
            }
        }
    }
    if (!found || !target || !IsConnectable(*target)) {
        QSDisplayBoard::MoveItems(ids, from, to);
        return;
    }
    const QSUUID targetID = target->GetUUID();
    for (const QSUUID& id : ids) {
        if (RemovePeerLinks(id, targetID))
            continue;
        const std::shared_ptr<QSItem> shown = FindItem(id);
        if (!shown)
            continue;
        const QSUndoRecordingScope recording(*this, kConnectAction, false);
        // A connector among the moved items changes nothing here: it is not connectable, so no
        // connector is found or made for it.
        CreatePeerLink(shown->GetID(), targetID);
    }
}

void QSBeatDisplayBoard::DidUpdateItem(QSListItem& item, const QSGenericRect<int>* oldRect,
                                       bool flag) {
    (void)flag;
    QSScript* const script = GetScript();
    // While the script is still loading, the other end of a connector may not be there to lay it
    // out against.
    if (script == nullptr || !script->IsLoaded())
        return;
    // Connectors skip this block, so the call made for each of them below goes one level deep and
    // ends.
    if (item.GetType() != kLinkListType) {
        VisitPeerLinks(
            {item.GetUUID()},
            [this](QSListItem* link, const std::shared_ptr<QSItem>& shown) {
                // Kept before the new layout replaces it, so that the base class learns where the
                // connector was as well as where it is.
                const QSGenericRect<int> old = shown->GetRect();
                shown->InvalidateLayout();
                shown->UpdateLayout();
                DidUpdateItem(*link, &old, false);
                return kGoOn;
            },
            false);
    }
    QSDisplayBoard::DidUpdateItem(item, oldRect, false);
}

// Gives the colour the group's connectors share, or kInvalid when they differ or there are none.
// One card is judged by all its connectors, several cards only by those with both ends in the
// group. Red and red give red, while red and blue give kInvalid and end the visit.
QSColor QSBeatDisplayBoard::GetConnectionColorForPeerLinksInGroup(const std::list<QSUUID>& cards) {
    // The reserved unset colour; "None" is a colour of its own.
    QSColor common = QSColor::kInvalid;
    VisitPeerLinks(
        cards,
        [&common](QSListItem* link, const std::shared_ptr<QSItem>&) {
            const QSAttributeValue<QSColor>* color =
                link->GetAttributeValue(QSListItemKeys::kColor);
            const QSColor own = color != nullptr ? color->GetValue() : QSColor::kInvalid;
            if (!common.IsValid()) {
                common = own;
                return kGoOn;
            }
            if (own == common)
                return kGoOn;
            common = QSColor::kInvalid;
            return kStop;
        },
        cards.size() > 1);
    return common;
}

void QSBeatDisplayBoard::GetSelectionConnectionColor(QSColor& out) {
    const std::deque<QSUUID>& selected = GetSelectedItemIDs();
    // With nothing selected, out keeps the value the caller gave it.
    if (!selected.empty())
        out = GetConnectionColorForPeerLinksInGroup({selected.begin(), selected.end()});
}

void QSBeatDisplayBoard::SetConnectionColor(QSColor& color, const std::deque<QSUUID>& cards) {
    const std::list<QSUUID> group(cards.begin(), cards.end());
    // Nothing is recorded when the connectors already share this colour.
    if (!group.empty() && GetConnectionColorForPeerLinksInGroup(group) == color)
        return;
    const QSUndoRecordingScope recording(*this, kConnectorColorAction, false);
    SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                 reinterpret_cast<std::intptr_t>(&GetSubscriberID()));
    const bool bothEnds = group.size() > 1;
    // A first pass gathers the connectors, so that the undo value lists all of them before the
    // second pass changes any colour. Both passes must use the same bothEnds, or the list and the
    // recoloured connectors would differ.
    std::deque<QSUUID> links;
    VisitPeerLinks(
        group,
        [&links](QSListItem* link, const std::shared_ptr<QSItem>&) {
            links.push_back(link->GetUUID());
            return kGoOn;
        },
        bothEnds);
    SetUndoValue(kRecoloredConnectors, reinterpret_cast<std::intptr_t>(&links));
    std::set<QSUUID> handled;
    VisitPeerLinks(
        group,
        [this, &color, &handled](QSListItem* link, const std::shared_ptr<QSItem>&) {
            const QSUUID id = link->GetUUID();
            if (!handled.insert(id).second)
                return kGoOn;
            const QSCollabCommandBatch transaction;
            QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const QSColor&> token(
                this, "SetListItemColor", true, id, color);
            // Each connector has its own token, so a refusal skips that one and the rest are still
            // coloured.
            if (token.TryAcquire()) {
                link->SetColor(color);
                // No old frame is passed, because a colour change does not move the connector.
                DidUpdateItem(*link, nullptr, false);
            }
            return kGoOn;
        },
        bothEnds);
}

void QSBeatDisplayBoard::SetSelectedItemsColor(const QSColor& color) {
    TrackAnalyticsEvent(QSUsageEvents::kEventChangeBeatColor, QSUsageEvents::kCategoryRuruRired,
                        "");
    const QSBoardCommandBatch batch(GetCommandDelegate());
    // Opened at the first selected item that still exists, so a selection without any records
    // nothing. That first item also names the step: if it is a connector, the whole change is
    // recorded as a connector colour, even when cards follow.
    std::optional<QSUndoRecordingScope> recording;
    const std::deque<QSUUID> selected = GetSelectedItemIDs();
    for (const QSUUID& id : selected) {
        if (!FindListItem(id))
            continue;
        if (!recording) {
            const std::shared_ptr<QSItem> shown = FindItem(id);
            const bool link = shown && shown->GetItemType() == QSPeerLinkItem::kItemType;
            recording.emplace(*this, link ? kConnectorColorAction : kCardColorAction, false);
        }
        SetItemColor(id, color, false);
    }
}

// A caller that has opened its own recording scope, as SetSelectedItemsColor does, passes false
// for ownUndo.
void QSBeatDisplayBoard::SetItemColor(const QSUUID& id, const QSColor& color, bool ownUndo) {
    const std::shared_ptr<QSListItem> item = FindListItem(id);
    if (!item)
        return;
    const QSCollabCommandBatch transaction;
    QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const QSColor&> token(
        this, "SetListItemColor", true, id, color);
    // Checked before the undo scope is opened, so a refused change leaves no step behind.
    if (!token.TryAcquire())
        return;
    std::optional<QSUndoRecordingScope> recording;
    if (ownUndo) {
        const std::shared_ptr<QSItem> shown = FindItem(id);
        const bool link = shown && shown->GetItemType() == QSPeerLinkItem::kItemType;
        recording.emplace(*this, link ? kConnectorColorAction : kCardColorAction, false);
    }
    SetUndoValue(QSBoardChangeCodes::kBoardChanging,
                 reinterpret_cast<std::intptr_t>(&GetSubscriberID()));
    SetUndoValue(kRecoloredCard, reinterpret_cast<std::intptr_t>(&id));
    item->SetColor(color);
}

void QSBeatDisplayBoard::CopyImp(QSListItemsStream& stream) {
    const std::deque<QSUUID>& selected = GetSelectedItemIDs();
    // Requires both ends, so that a copied connector does not point at a card left out of the
    // copy. One that is itself selected is added regardless.
    VisitPeerLinks(
        {selected.begin(), selected.end()},
        [this, &stream](QSListItem* link, const std::shared_ptr<QSItem>&) {
            // The visitor is handed a plain pointer, so the shared one for the stream is looked up
            // by identifier.
            stream.AddListItem(FindListItem(link->GetUUID()));
            return kGoOn;
        },
        true);
}
