/*
 * Puts new items on the board and colours the links of the selected cards. Both insertions place
 * their item through PlaceNewItem, which leaves the identifier in mMadeID; the image command then
 * finds the card by it, fills it, and removes it again if no image went in. The link colour
 * command works on the selection and does nothing unless GetRuruRired finds the right kind of
 * board.
 */
#include "board/commands/QSInsertBeatCommand.h"

#include "board/clipboard/QSCardContent.h"
#include "board/commands/QSBoardCommandBatch.h"
#include "board/items/QSItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"
#include "editing/commands/QSInsertImageCommand.h"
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

} // namespace

QSBeatDisplayBoard* QSInsertBeatCommand::GetRuruRired() const {
    // The cast gives null for a null board too, so callers need only one test.
    return dynamic_cast<QSBeatDisplayBoard*>(mBoard);
}

void QSInsertBeatCommand::PlaceNewItem() {
    QSGenericPoint<int> point{kNewItemGap, kNewItemGap};
    const std::deque<QSUUID>& selected = mBoard->GetSelectedItemIDs();
    if (!selected.empty())
        if (const std::shared_ptr<QSItem> first = mBoard->FindItem(selected.front())) {
            const QSGenericRect<int> frame = first->GetRect();
            // A first selected card at y 40 with height 100 puts the new one at y 145, with the
            // same x. With no selection, or a first item that is not shown, the corner position
            // stays.
            point = {frame.x, frame.y + frame.height + kNewItemGap};
        }
    // CreateItemAt clears the selection, so the position has to be worked out before this call.
    // The identifier is nil when no item was made.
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
    // Both scopes last until the return, so the removal of a card that got no image falls within
    // them as well. The undo recording, declared second, ends first.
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
        content && QSInsertImageCommand(content->GetSharedText()).Execute();
    if (!inserted) {
        mBoard->RemoveItemByID(mMadeID);
        mMadeID = QSUUIDTools::Nil();
        return false;
    }
    mBoard->DidUpdateItem(*item, nullptr, false);
    QSSubscriberDelegateToken<QSDisplayBoard, const QSUUID&, const std::string&,
                              const QSSPScrapText&>
        token(mBoard, "SetListItemScrap", true, item->GetUUID(), "Content", *content);
    // The image is already in the content here, and the answer to the request is not consulted:
    // the command succeeds either way.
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
                // One link is enough to enable the entry, so the visit stops at the first.
                linked = true;
                return kVisitStop;
            },
            false);
    element.SetEnabled(linked);
    if (!linked)
        return false;
    const QSColor shared = board->GetConnectionColorForPeerLinksInGroup(cards);
    // There is no shared colour to tick here, but the entry stays enabled because links exist.
    if (shared == QSColor::kInvalid) {
        element.SetChecked(false);
        return true;
    }
    std::string name = shared.GetName();
    // A colour named by its code, such as "#A0B1C2", ticks the entry titled "Custom...". The tick
    // depends on entry titles being spelled exactly like the colour names.
    if (!name.empty() && name.front() == '#')
        name = "Custom...";
    element.SetChecked(element.GetTitle() == name);
    return true;
}
