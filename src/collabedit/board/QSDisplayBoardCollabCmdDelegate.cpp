/*
 * Stands in as the command delegate of a script's boards during a shared session, deciding for a
 * command whether it runs here, goes out as a packet, or both. A request passes through
 * AllowTokenRequest, which either sends at once and refuses the local run, or grants it and sends
 * on completion; both ways end in SendCommand. The map of held cards, from card ID to the session
 * ID of the writer holding it, drives the colours and enabled state the boards ask for. Starting a
 * session puts this object in place of each board's own delegate and remembers that one, so that
 * ending the session can hand it back.
 */
#include "collabedit/board/QSDisplayBoardCollabCmdDelegate.h"

#include "board/items/QSCardColors.h"
#include "board/model/QSDisplayBoard.h"
#include "board/model/QSItem.h"
#include "core/base/QSMainThread.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/commands/QSBaseToken.h"
#include "core/commands/QSCommandNames.h"
#include "core/commands/QSObjectDelegateToken.h"
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectMap.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"

#include <exception>
#include <stdexcept>

namespace {

// Board commands carry no text range: the text delegates' field holds this marker.
constexpr std::int32_t kNoRangeStart = 2147483647;

// A holder's colour is drawn darker, as grey darkens white.
QSColor Shaded(const QSColor& color) {
    return QSCardColors::Shaded(color, QSCardColors::kBorderShade);
}

// IDs that no longer match a list item are skipped, so a list gathered earlier may name cards that
// have since gone.
void RedrawItems(QSDisplayBoard& board, const std::list<QSUUID>& ids) {
    for (const QSUUID& id : ids)
        if (const std::shared_ptr<QSListItem> item = board.FindListItem(id))
            board.DidUpdateItem(*item, nullptr, false);
}

// The items share one delegate object, so its callbacks must tell them apart by the item passed
// in.
void UseDisplayDataDelegate(QSDisplayBoard& board,
                            const std::shared_ptr<QSDisplayDataDelegate>& delegate) {
    for (const QSUUID& id : board.GetItemIDs())
        if (const std::shared_ptr<QSItem> item = board.FindItem(id))
            item->SetDelegate(delegate);
}

} // namespace

QSDisplayBoardCollabCmdDelegate::QSDisplayBoardCollabCmdDelegate(
    std::weak_ptr<QSCollabController> controller)
    : mController(std::move(controller)) {
    mCommandHandlers.max_load_factor(1.0F);
    mPreviousDelegates.max_load_factor(1.0F);
    mHeldItems.max_load_factor(1.0F);
    InitializeCommandHandlers();
    auto record = std::make_shared<QSDisplayDataDelegate>();
    // A card is disabled while it has an entry in the held map. Display data that is not a card
    // has no ID to look up and stays enabled.
    record->IsItemEnabled = [this](const QSDisplayData& item) {
        const auto* card = dynamic_cast<const QSItem*>(&item);
        return card == nullptr || !GetHolder(card->GetID());
    };
    record->GetItemBorderColor = [this](const QSDisplayData& item) { return GetHolderColor(item); };
    record->IsItemHighlighted = [this](const QSDisplayData& item) {
        const auto* card = dynamic_cast<const QSItem*>(&item);
        return card != nullptr && GetHolder(card->GetID()).has_value();
    };
    mDisplayDataDelegate = std::move(record);
}

QSDisplayBoardCollabCmdDelegate::~QSDisplayBoardCollabCmdDelegate() = default;

// Null once the controller is gone. Callers keep the returned pointer in a local, which holds the
// controller alive for the rest of their work.
std::shared_ptr<QSCollabController> QSDisplayBoardCollabCmdDelegate::GetCollabController() const {
    return mController.lock();
}

std::optional<std::uint64_t> QSDisplayBoardCollabCmdDelegate::GetHolder(const QSUUID& card) const {
    const auto held = mHeldItems.find(card);
    if (held == mHeldItems.end())
        return std::nullopt;
    return held->second;
}

// The order of the checks sets the priority: a card selected here takes the local user's shade
// even if the held map names another writer. Only then is the holder looked up.
QSColor QSDisplayBoardCollabCmdDelegate::GetHolderColor(const QSDisplayData& item) const {
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    const auto* card = dynamic_cast<const QSItem*>(&item);
    if (card == nullptr)
        return QSColor::kInvalid;
    if (!controller)
        return card->GetBackgroundColor();
    if (card->IsSelected())
        return Shaded(controller->GetLocalUserColor());
    if (const std::optional<std::uint64_t> holder = GetHolder(card->GetID())) {
        const std::map<std::uint64_t, QSSessionUser> users = controller->GetUsersBySessionID();
        const auto user = users.find(*holder);
        // A holder may be missing from the user list or have no colour; the card then falls
        // through to its plain background.
        if (user != users.end() && user->second.color)
            return Shaded(*user->second.color);
    }
    return card->GetBackgroundColor();
}

// --- Granting and sending.

bool QSDisplayBoardCollabCmdDelegate::AllowTokenRequest(QSDisplayBoardBase* target) {
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    if (!controller)
        return true;
    // These two grants must come before the readiness check below. While a document is still being
    // set up or received, commands have to run on the board without being sent, and that check
    // would refuse them.
    if (controller->IsHosting() && !controller->IsDocumentReady())
        return true;
    if (controller->IsReceivingDocument())
        return true;
    const std::shared_ptr<QSCollabDocumentInfo> info = controller->FindDocumentInfo("");
    if (!controller->IsDocumentReady() || !info)
        return false;
    QSBaseToken* const token = GetCurrentToken();
    if (token == nullptr)
        return true;

    const std::uint64_t mine = controller->GetSessionID();
    const std::uint64_t host = info->hostSessionID;
    const bool isHost = mine == host;
    const std::string name = token->GetName();
    const bool isSelect = name == QSCommandNames::kSelectItem;
    bool sendNow = !isHost;

    auto* board = dynamic_cast<QSDisplayBoard*>(target);
    // On such a board a rectangle change stays local: it is granted with no completion handler, so
    // no packet follows.
    if (board != nullptr && !board->EditsItemsInPlace() && name == QSCommandNames::kSetItemRect)
        return true;
    // Undo recording marks run directly on the host. A guest sends its own to the host and does
    // not run them here; one that arrives from another writer is refused on a guest.
    if (name == QSCommandNames::kDisplayBoardStartUndoRecording ||
        name == QSCommandNames::kDisplayBoardStopUndoRecording) {
        if (isHost)
            return true;
        if (mRemoteState)
            return false;
        sendNow = true;
    } else {
        // A guest's selection needs the host's word first, while its other commands run here and
        // are sent afterwards. Say guest 7 selects a card: the packet goes to host 1 alone and the
        // local run is refused. The host runs it and relays it to the session with author 7, and
        // guest 7 then runs it as a remote command.
        sendNow = !isHost && isSelect;
    }

    std::uint64_t author = mine;
    if (IsHoldingCurrent())
        return true;
    // Without this stop a received command would be sent out again by each writer that runs it.
    if (mRemoteState) {
        // Only the host's relay of a received selection goes on, for its sender.
        if (sendNow || !isSelect)
            return true;
        author = mRemoteState->GetSender();
    }

    // The completion handler below copies this, so it keeps the controller alive until the token
    // lets go of the handler.
    const SendInfo send{author, host,
                        sendNow ? QSCollabPacket::kToRecipients : QSCollabPacket::kToSession,
                        controller};
    if (sendNow) {
        SendCommand(send, *token);
        return false;
    }
    // Sent once the command has run here, when the board operation completes the token.
    token->SetCompletionHandler(
        [this, send](QSBaseToken& completed) { SendCommand(send, completed); });
    return true;
}

std::vector<std::uint8_t>
QSDisplayBoardCollabCmdDelegate::WriteCommandPayload(std::uint64_t author,
                                                     const QSBaseToken& token) {
    return QSRemoteCommandState::CommandPayload(QSGenericRange<int>(kNoRangeStart, 0), author, 0,
                                                token);
}

// The payload is written before the packet is queued, so it holds the token's state as of this
// call. A packet the queue does not take goes straight to the controller.
void QSDisplayBoardCollabCmdDelegate::SendCommand(const SendInfo& info, const QSBaseToken& token) {
    if (!info.controller)
        return;
    QSCollabPacket packet("command", WriteCommandPayload(info.author, token), info.destination);
    if (info.destination == QSCollabPacket::kToRecipients)
        packet.SetRecipients({info.host});
    if (!info.controller->GetCommandQueue().Enqueue(packet))
        info.controller->HandlePacket(packet);
}

// With no controller there is no queue to open, and the result is 0.
int QSDisplayBoardCollabCmdDelegate::BeginCommandBatch() {
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    return controller ? controller->GetCommandQueue().Begin() : 0;
}

int QSDisplayBoardCollabCmdDelegate::EndCommandBatch() {
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    return controller ? controller->GetCommandQueue().End() : 0;
}

// --- The boards of the session.

std::shared_ptr<QSDisplayBoard> QSDisplayBoardCollabCmdDelegate::GetMainBoard(int kind) const {
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    if (!controller)
        return nullptr;
    const std::shared_ptr<QSCollabDocumentInfo> info = controller->FindDocumentInfo("");
    if (!info)
        return nullptr;
    const auto document = std::dynamic_pointer_cast<QSSPDocument>(info->document.lock());
    if (!document)
        return nullptr;
    // Both handlers are needed, since std::out_of_range is a logic error and not a
    // std::runtime_error. A failed lookup becomes null, which the callers treat as having no board
    // to work on.
    try {
        return std::dynamic_pointer_cast<QSDisplayBoard>(document->GetScript().GetBoard(kind, 0));
    } catch (const std::out_of_range&) {
        return nullptr;
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}

void QSDisplayBoardCollabCmdDelegate::AttachToBoard(int kind) {
    const std::shared_ptr<QSDisplayBoard> board = GetMainBoard(kind);
    if (!board)
        return;
    // The insertion succeeds only on the first attach. On a repeat the current delegate would be
    // this object, and storing it would lose the one to restore.
    if (mPreviousDelegates.emplace(board->GetSubscriberID(), board->GetCommandDelegate()).second)
        board->SetCommandDelegate(this);
    // The board's delegate starts without a current token. Handing the current one back does
    // that directly: a probe token offered here would be sent to the others as a command.
    if (QSDisplayBoardCmdDelegate* delegate = board->GetCommandDelegate())
        if (QSBaseToken* current = delegate->GetCurrentToken())
            delegate->ReleaseToken(board.get(), *current);
}

void QSDisplayBoardCollabCmdDelegate::DetachFromBoard(int kind) {
    const std::shared_ptr<QSDisplayBoard> board = GetMainBoard(kind);
    if (!board)
        return;
    const auto previous = mPreviousDelegates.find(board->GetSubscriberID());
    if (previous != mPreviousDelegates.end()) {
        board->SetCommandDelegate(previous->second);
        mPreviousDelegates.erase(previous);
    }
    RedrawItems(*board, board->GetItemIDs());
}

void QSDisplayBoardCollabCmdDelegate::DidStartSession(const QSCollabDocumentInfo& info) {
    AttachToBoard(1);
    AttachToBoard(0);
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    // Guests stop here; only the host goes on to install the display delegate and redraw its
    // selection.
    if (!controller || controller->GetSessionID() != info.hostSessionID)
        return;
    const std::shared_ptr<QSDisplayBoard> board = GetMainBoard(1);
    if (!board)
        return;
    // The board is captured by reference, so the work has to finish before this function returns.
    QSRunOnMainThreadSync([this, &board] {
        UseDisplayDataDelegate(*board, mDisplayDataDelegate);
        const std::deque<QSUUID> selected = board->GetSelectedItemIDs();
        RedrawItems(*board, std::list<QSUUID>(selected.begin(), selected.end()));
    });
}

void QSDisplayBoardCollabCmdDelegate::EndSessionForDocument() {
    // Cleared before the boards are detached, because detaching redraws the cards and their
    // colours are looked up in this map.
    mHeldItems.clear();
    EndRemoteUndoRecording();
    DetachFromBoard(1);
    DetachFromBoard(0);
}

void QSDisplayBoardCollabCmdDelegate::DidAddWriter(QSCollabController& controller,
                                                   std::uint64_t writer) {
    const std::shared_ptr<QSCollabDocumentInfo> info = controller.FindDocumentInfo("");
    const std::uint64_t mine = controller.GetSessionID();
    if (!info || info->hostSessionID != mine)
        return;
    const std::shared_ptr<QSDisplayBoard> board = GetMainBoard(1);
    if (!board)
        return;
    // Existing holders go in first and emplace never overwrites. If card A is held by 7 and host 1
    // has A and B selected, the result is A for 7 and B for 1.
    std::map<QSUUID, unsigned long long> held(mHeldItems.begin(), mHeldItems.end());
    for (const QSUUID& id : board->GetSelectedItemIDs())
        held.emplace(id, mine);
    const QSStreamObjectMap<QSUUID, unsigned long long> map(&held);
    // Written only: the token is offered to no delegate, and nothing runs here.
    QSSubscriberDelegateToken<QSDisplayBoard, const QSStreamObjectMap<QSUUID, unsigned long long>&>
        token(board.get(), std::string(QSCommandNames::kUpdateDisplayBoardSelections), true, map);
    // A script that went to every writer is followed by its holders for every writer.
    const bool everyone = writer == QSCollabController::kEveryWriter;
    QSCollabPacket packet("command", WriteCommandPayload(mine, token),
                          everyone ? QSCollabPacket::kToSession : QSCollabPacket::kToRecipients);
    if (!everyone)
        packet.SetRecipients({writer});
    controller.HandlePacket(packet);
}

void QSDisplayBoardCollabCmdDelegate::DidRemoveWriter(std::uint64_t writer) {
    // The recorder is tested first, since the author is 0 when nothing is being recorded.
    if (mUndoRecorder && mUndoRecorderAuthor == writer)
        EndRemoteUndoRecording();
    const std::shared_ptr<QSDisplayBoard> board = GetMainBoard(1);
    if (!board)
        return;
    // Cards are released first and redrawn after the loop, so the redraw already finds them
    // without a holder.
    std::list<QSUUID> freed;
    for (auto held = mHeldItems.begin(); held != mHeldItems.end();) {
        if (held->second == writer) {
            freed.push_back(held->first);
            held = mHeldItems.erase(held);
        } else {
            ++held;
        }
    }
    RedrawItems(*board, freed);
}

// The recorder's board is a plain pointer and must be dropped before the board goes. The
// remembered delegate is erased without being put back, as the board has no further use for it.
void QSDisplayBoardCollabCmdDelegate::WillDestroyBoard(QSDisplayBoard& board) {
    if (mUndoRecorderBoard == &board)
        EndRemoteUndoRecording();
    mPreviousDelegates.erase(board.GetSubscriberID());
    const std::shared_ptr<QSCollabController> controller = GetCollabController();
    if (!controller || !controller->IsSessionConnected())
        return;
    QSMemObject memory(256, 256);
    {
        // The inner scope ends the stream before the bytes are read from memory.
        QSOStream stream(&memory);
        stream.WriteString(controller->GetLocalUserName());
        stream.WriteBool(controller->IsDocumentOwner(""));
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(memory.GetData());
    controller->HandlePacket(
        QSCollabPacket("disconn", std::vector<std::uint8_t>(bytes, bytes + memory.GetLength()),
                       QSCollabPacket::kToSession));
}

void QSDisplayBoardCollabCmdDelegate::EndRemoteUndoRecording() {
    mUndoRecorder.reset();
    mUndoRecorderBoard = nullptr;
    mUndoRecorderAuthor = 0;
}

// Replaces the current undo target instead of stacking on it: one existing target is popped before
// this board is pushed. The undo history is cleared first if the delegate does not allow undo for
// this board.
void QSDisplayBoardCollabCmdDelegate::SetUndoTarget(QSDisplayBoard& board) {
    QSUndoMgr* const manager = board.GetUndoMgr();
    QSUndoMgrDelegate* const delegate = manager != nullptr ? manager->GetDelegate() : nullptr;
    if (delegate == nullptr)
        return;
    if (!delegate->AllowsUndo(*manager, &board))
        manager->Clear();
    if (delegate->GetTarget() != nullptr)
        delegate->PopTarget();
    delegate->PushTarget(&board);
}
