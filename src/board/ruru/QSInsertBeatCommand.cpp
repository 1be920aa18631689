#include "board/ruru/QSInsertBeatCommand.h"

#include "board/items/QSCardContent.h"
#include "board/items/QSPeerLinkItem.h"
#include "board/model/QSBoardCommandBatch.h"
#include "board/model/QSItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"
#include "editing/commands/QSInsertImageCommand.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"

#include <deque>
#include <list>
#include <memory>
#include <string>

namespace {

// A new card goes this far below the first selected one, or this far from the board's corner.
constexpr int kNewItemGap = 5;
// The undo step of a new card.
constexpr std::int32_t kNewBeatAction = 1047;

// The board's card that covers the point, if any; connectors are no cards.
std::shared_ptr<QSItem> CardAt(const QSDisplayBoard& board, const QSGenericPoint<int>& point) {
    for (const QSUUID& id : board.GetItemIDs()) {
        const std::shared_ptr<QSItem> card = board.FindItem(id);
        if (!card || card->GetItemType() == QSPeerLinkItem::kItemType)
            continue;
        const QSGenericRect<int>& frame = card->GetRect();
        if (point.x >= frame.x && point.x < frame.x + frame.width && point.y >= frame.y &&
            point.y < frame.y + frame.height)
            return card;
    }
    return nullptr;
}

QSGenericPoint<int> Below(const QSItem& card) {
    const QSGenericRect<int>& frame = card.GetRect();
    return {frame.x, frame.y + frame.height + kNewItemGap};
}

} // namespace

QSBeatDisplayBoard* QSInsertBeatCommand::GetRuruRired() const {
    return dynamic_cast<QSBeatDisplayBoard*>(mBoard);
}

void QSInsertBeatCommand::PlaceNewItem() {
    QSGenericPoint<int> point{kNewItemGap, kNewItemGap};
    const std::deque<QSUUID>& selected = mBoard->GetSelectedItemIDs();
    const std::shared_ptr<QSItem> first =
        selected.empty() ? nullptr : mBoard->FindItem(selected.front());
    if (first) {
        point = Below(*first);
    } else {
        // A card put on the one in the corner would hide it: the new one goes below the cards
        // that stand there. Each step passes one card, so the walk ends.
        for (size_t steps = mBoard->GetItemIDs().size(); steps > 0; --steps) {
            const std::shared_ptr<QSItem> there = CardAt(*mBoard, point);
            if (!there)
                break;
            point = Below(*there);
        }
    }
    mMadeID = mBoard->CreateItemAt(point, mKind);
}

bool QSInsertBeatCommand::Execute() {
    if (mBoard != nullptr)
        PlaceNewItem();
    return true;
}

bool QSInsertBeatCommand::Update(QSCommandUIObject& element) {
    const bool enabled = GetRuruRired() != nullptr;
    element.SetEnabled(enabled);
    return enabled;
}

bool QSInsertImageBeatCommand::Execute() {
    if (mBoard == nullptr)
        return false;
    // Chosen before the card is made, so that a cancelled choice leaves no step that would undo
    // nothing.
    const std::string path = QSInsertImageCommand(std::weak_ptr<QSRozavText>()).GetImageFile();
    if (path.empty())
        return false;
    const QSCollabCommandBatch transaction;
    const QSUndoRecordingScope recording(*mBoard, kNewBeatAction);
    PlaceNewItem();
    const std::shared_ptr<QSListItem> item = mBoard->FindListItem(mMadeID);
    const std::shared_ptr<QSItem> card = item ? mBoard->FindItem(mMadeID) : nullptr;
    if (!card)
        return false;
    // Set again, so that the board's rule for frames applies to the new card.
    mBoard->SetItemRect(*card, card->GetRect(), false);
    const std::shared_ptr<QSSPScrapText> content = ContentToFill(*item);
    const bool inserted =
        content && QSInsertImageCommand(content->GetSharedText(), path).Execute();
    if (!inserted) {
        mBoard->RemoveItemByID(mMadeID);
        mMadeID = QSUUIDTools::Nil();
        return false;
    }
    mBoard->DidUpdateItem(*item, nullptr, false);
    QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const std::string&,
                              const QSSPScrapText&>
        token(mBoard, "SetListItemScrap", true, item->GetUUID(), "Content", *content);
    token.TryAcquire();
    return true;
}

bool QSConnectorColorCommand::Execute() {
    QSBeatDisplayBoard* board = GetRuruRired();
    if (board == nullptr)
        return false;
    board->SetConnectionColor(mColor, board->GetSelectedItemIDs());
    return true;
}

bool QSConnectorColorCommand::Update(QSCommandUIObject& element) {
    QSBeatDisplayBoard* board = GetRuruRired();
    if (board == nullptr)
        return false;
    const std::deque<QSUUID>& selected = board->GetSelectedItemIDs();
    const std::list<QSUUID> cards(selected.begin(), selected.end());
    bool linked = false;
    if (!cards.empty())
        board->VisitPeerLinks(
            cards,
            [&linked](QSListItem*, const std::shared_ptr<QSItem>&) {
                linked = true;
                return kVisitStop;
            },
            false);
    element.SetEnabled(linked);
    if (!linked)
        return false;
    const QSColor shared = board->GetConnectionColorForPeerLinksInGroup(cards);
    if (shared == QSColor::kInvalid) {
        element.SetChecked(false);
        return true;
    }
    std::string name = shared.GetName();
    if (!name.empty() && name.front() == '#')
        name = "Custom...";
    element.SetChecked(element.GetTitle() == name);
    return true;
}
