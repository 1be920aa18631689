/*
 * Joins the chosen beats with connectors or takes connectors away, depending on the command number
 * given at construction. Execute passes the number on to Connect or Disconnect, each of which
 * opens its own undo recording on the board, and Update reads the same selection to set the
 * enabled state. Connectors come from the board's CreatePeerLink, so the base's PlaceNewItem plays
 * no part here.
 */
#include "board/ruru/QSInsertConnectorCommand.h"

#include "board/items/QSPeerLinkItem.h"
#include "board/model/QSBoardCommandNumbers.h"
#include "board/model/QSItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/lists/QSListItem.h"
#include "enginetext/text/QSRozavText.h"

#include <deque>
#include <string>
#include <vector>

namespace {

// The same numbers as kConnect and kDisconnect of QSAddRemoveBeatUndoObject, whose GetName picks
// the undo text by them, so both places must change together.
constexpr std::int32_t kConnectAction = 1050;
constexpr std::int32_t kDisconnectAction = 1051;
constexpr QSListItemType kLinkListType = 6;

// Relies on the connect numbers being consecutive, with kConnect lowest and kConnectBothArrows
// highest; a number outside that range makes Execute answer false.
bool IsConnect(int command) {
    return command >= QSBoardCommands::kConnect && command <= QSBoardCommands::kConnectBothArrows;
}

void SetCap(QSListItem& link, const QSAttributeKey<std::string>& cap, bool arrow) {
    // Added first so that there is a value to set; a link that still has none is left as it is.
    link.AddAttribute(cap);
    if (QSAttributeValue<std::string>* value = link.GetAttributeValue(cap))
        value->SetValue(arrow ? "Arrow" : "None");
}

} // namespace

QSInsertConnectorCommand::QSInsertConnectorCommand(QSDisplayBoard* board, int command,
                                                   std::shared_ptr<QSListItem> item)
    : QSInsertBeatCommand(board, QSPeerLinkItem::kItemType), mCommand(command),
      mItem(std::move(item)) {}

bool QSInsertConnectorCommand::Execute() {
    QSBeatDisplayBoard* board = GetRuruRired();
    if (board == nullptr)
        return false;
    if (mCommand == QSBoardCommands::kDisconnect)
        Disconnect(*board);
    else if (IsConnect(mCommand))
        Connect(*board);
    else
        return false;
    return true;
}

bool QSInsertConnectorCommand::Update(QSCommandUIObject& element) {
    QSBeatDisplayBoard* board = GetRuruRired();
    if (board == nullptr) {
        element.SetEnabled(false);
        return false;
    }
    const std::deque<QSUUID>& selected = board->GetSelectedItemIDs();
    if (IsConnect(mCommand)) {
        // The answer says that the number was handled, not that the item is enabled: with one card
        // selected the item is off and the answer still true.
        element.SetEnabled(selected.size() >= 2);
        return true;
    }
    if (mCommand != QSBoardCommands::kDisconnect)
        return false;
    bool linked = false;
    if (!selected.empty())
        board->VisitPeerLinks(
            {selected.begin(), selected.end()},
            [&linked](QSListItem*, const std::shared_ptr<QSItem>&) {
                // One connector settles the question, so the visit stops at the first.
                linked = true;
                return kVisitStop;
            },
            false);
    element.SetEnabled(linked);
    return true;
}

void QSInsertConnectorCommand::Connect(QSBeatDisplayBoard& board) {
    TrackAnalyticsEvent(QSUsageEvents::kEventConnectBeat, "", "");
    const bool frontArrow = mCommand == QSBoardCommands::kConnectArrow ||
                            mCommand == QSBoardCommands::kConnectBothArrows;
    const bool endArrow = mCommand == QSBoardCommands::kConnectReverseArrow ||
                          mCommand == QSBoardCommands::kConnectBothArrows;
    // A copy, because the first beat is popped off below; mBeats stays whole for another run.
    std::list<QSUUID> beats = mBeats;
    if (beats.empty()) {
        const std::deque<QSUUID>& selected = board.GetSelectedItemIDs();
        beats.assign(selected.begin(), selected.end());
    }
    // Checked before the recording opens, so that too few beats start no undo step.
    if (beats.size() < 2)
        return;
    const QSUndoRecordingScope recording(board, kConnectAction, false);
    const QSUUID from = beats.front();
    beats.pop_front();
    const auto setCaps = [frontArrow, endArrow](QSListItem& link) {
        SetCap(link, QSListItemKeys::kFrontCap, frontArrow);
        SetCap(link, QSListItemKeys::kEndCap, endArrow);
    };
    // The connectors fan out from the first beat: A, B and C give A to B and A to C, but none from
    // B to C.
    for (const QSUUID& to : beats) {
        // A new connector is sent to collaborators with its caps.
        const std::shared_ptr<QSItem> link = board.CreatePeerLink(from, to, setCaps);
        if (!link || link->mListItem == nullptr)
            continue;
        // One that joined the cards already takes the command's caps too.
        setCaps(*link->mListItem);
        mMadeID = link->GetID();
    }
}

void QSInsertConnectorCommand::Disconnect(QSBeatDisplayBoard& board) {
    const QSUndoRecordingScope recording(board, kDisconnectAction, false);
    // A copy, so that the identifiers stay put whatever the removals do to the board's selection.
    const std::deque<QSUUID> selected = board.GetSelectedItemIDs();
    if (selected.size() <= 1) {
        const QSUUID id = !selected.empty() ? selected.front()
                          : mItem           ? mItem->GetUUID()
                                            : QSUUIDTools::Nil();
        const std::shared_ptr<QSListItem> item = board.FindListItem(id);
        if (!item)
            return;
        if (item->GetType() == kLinkListType)
            board.RemoveItemByID(id);
        else
            board.RemovePeerLinks(id, id);
        return;
    }
    const std::vector<QSUUID> beats(selected.begin(), selected.end());
    bool removed = false;
    // Tries each pair once: A, B and C give AB, AC and BC. The call stands left of the ||, since a
    // true flag in front of it would skip the remaining pairs.
    for (std::size_t a = 0; a < beats.size(); ++a)
        for (std::size_t b = a + 1; b < beats.size(); ++b)
            removed = board.RemovePeerLinks(beats[a], beats[b]) || removed;
    if (removed)
        return;
    // The same identifier given twice stands for every connector of that beat.
    for (const QSUUID& beat : beats)
        board.RemovePeerLinks(beat, beat);
}
