/*
 * Links the selected cards or takes their links away, depending on the command number. Execute
 * chooses between Connect and Disconnect, and each opens its own undo recording. Connect prefers
 * the cards in mBeats to the selection, whereas Disconnect turns to mItem only when nothing is
 * selected.
 */
#include "board/commands/QSInsertConnectorCommand.h"

#include "board/commands/QSBoardCommandNumbers.h"
#include "board/items/QSItem.h"
#include "board/items/QSPeerLinkItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/base/QSAnalytics.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"

#include <deque>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kConnectAction = 1050;
constexpr std::int32_t kDisconnectAction = 1051;
constexpr QSListItemType kLinkListType = 6;

void SetCap(QSListItem& link, const QSAttributeKey<std::string>& cap, bool arrow) {
    // The attribute is added first because the lookup gives null for one the link does not have.
    link.AddAttribute(cap);
    if (QSAttributeValue<std::string>* value = link.GetAttributeValue(cap))
        value->SetValue(arrow ? "Arrow" : "None");
}

} // namespace

QSInsertConnectorCommand::QSInsertConnectorCommand(QSBeatDisplayBoard* board, int command,
                                                   std::shared_ptr<QSListItem> item)
    : QSInsertBeatCommand(board, QSPeerLinkItem::kItemType), mCommand(command),
      mItem(std::move(item)) {}

bool QSInsertConnectorCommand::Execute() {
    if (mBoard == nullptr)
        return true;
    // The range test relies on the connect commands being numbered from kConnect to
    // kConnectBothArrows with no other command between them. Plain kConnect sets neither arrow in
    // Connect, so both caps become "None".
    if (mCommand == QSBoardCommands::kDisconnect)
        Disconnect();
    else if (mCommand >= QSBoardCommands::kConnect &&
             mCommand <= QSBoardCommands::kConnectBothArrows)
        Connect();
    return true;
}

void QSInsertConnectorCommand::Connect() {
    TrackAnalyticsEvent("ConnectBeat", "", "");
    const bool frontArrow = mCommand == QSBoardCommands::kConnectArrow ||
                            mCommand == QSBoardCommands::kConnectBothArrows;
    const bool endArrow = mCommand == QSBoardCommands::kConnectReverseArrow ||
                          mCommand == QSBoardCommands::kConnectBothArrows;
    std::list<QSUUID> beats = mBeats;
    if (beats.empty()) {
        const std::deque<QSUUID>& selected = mBoard->GetSelectedItemIDs();
        beats.assign(selected.begin(), selected.end());
    }
    // Leaving before the recording scope opens means that too few cards start no undo recording.
    if (beats.size() < 2)
        return;
    const QSUndoRecordingScope recording(*mBoard, kConnectAction, false);
    const QSUUID from = beats.front();
    beats.pop_front();
    // The links form a star around the first card: A, B and C give A to B and A to C, but none
    // from B to C. mMadeID ends up with the last link made.
    for (const QSUUID& to : beats) {
        const std::shared_ptr<QSItem> link = mBoard->CreatePeerLink(from, to);
        if (!link || link->mListItem == nullptr)
            continue;
        SetCap(*link->mListItem, QSListItemKeys::kFrontCap, frontArrow);
        SetCap(*link->mListItem, QSListItemKeys::kEndCap, endArrow);
        mMadeID = link->GetID();
    }
}

void QSInsertConnectorCommand::Disconnect() {
    const QSUndoRecordingScope recording(*mBoard, kDisconnectAction, false);
    // A copy, so the work below does not depend on what the removals do to the board's own
    // selection.
    const std::deque<QSUUID> selected = mBoard->GetSelectedItemIDs();
    if (selected.size() <= 1) {
        const QSUUID id = !selected.empty() ? selected.front()
                          : mItem           ? mItem->GetUUID()
                                            : QSUUIDTools::Nil();
        const std::shared_ptr<QSListItem> item = mBoard->FindListItem(id);
        if (!item)
            return;
        // A link picked by itself is removed as an item; for a card, its links are removed and the
        // card stays.
        if (item->GetType() == kLinkListType)
            mBoard->RemoveItemByID(id);
        else
            mBoard->RemovePeerLinks(id, id);
        return;
    }
    const std::vector<QSUUID> beats(selected.begin(), selected.end());
    bool removed = false;
    for (std::size_t a = 0; a < beats.size(); ++a)
        for (std::size_t b = a + 1; b < beats.size(); ++b)
            removed = mBoard->RemovePeerLinks(beats[a], beats[b]) || removed;
    if (removed)
        return;
    // Reached only when no pair had a link to remove. Each card is then treated as if it had been
    // selected alone.
    for (const QSUUID& beat : beats)
        mBoard->RemovePeerLinks(beat, beat);
}
