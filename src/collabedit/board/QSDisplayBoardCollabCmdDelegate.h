// The command delegate of the shared script's boards during a collaboration session: it decides
// for every board command whether it runs here and is then sent to the other writers, or goes to
// the host instead; it applies the commands the others send; and it keeps which writer holds
// (has selected) which card, which the cards show in that writer's colour.
#pragma once

#include "board/model/QSDisplayBoardCmdDelegate.h"
#include "collabedit/board/QSRemoteCommandState.h"
#include "core/base/QSUUID.h"
#include "core/collab/QSCollabController.h"
#include "core/commands/QSUndoRecordingScope.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class QSBaseToken;
class QSDisplayBoard;
class QSIStream;

class QSDisplayBoardCollabCmdDelegate : public QSDisplayBoardCmdDelegate {
public:
    // For whom and where one command goes.
    struct SendInfo {
        std::uint64_t author = 0;
        std::uint64_t host = 0;
        std::uint8_t destination = QSCollabPacket::kToSession;
        // Keeps the controller while a command waits to be sent.
        std::shared_ptr<QSCollabController> controller;
    };

    explicit QSDisplayBoardCollabCmdDelegate(std::weak_ptr<QSCollabController> controller);
    ~QSDisplayBoardCollabCmdDelegate() override;

    // Empty when the controller is gone.
    virtual std::shared_ptr<QSCollabController> GetCollabController() const;

    bool AllowTokenRequest(QSDisplayBoardBase* board) override;
    int BeginCommandBatch() override;
    int EndCommandBatch() override;
    bool IsLocalDelegate() const override { return false; }
    void SetUndoTarget(QSDisplayBoard& board) override;
    // Tells the others that the local writer leaves.
    void WillDestroyBoard(QSDisplayBoard& board) override;

    // --- The session's events.
    // A session began on the document: the delegate takes over its boards.
    void DidStartSession(const QSCollabDocumentInfo& info);
    void DidOpenSessionDocument(const QSCollabDocumentInfo& info) { DidStartSession(info); }
    // The boards get their own delegates back; no card stays held.
    void EndSessionForDocument();
    // On the host: the new writer learns which cards are held.
    void DidAddWriter(QSCollabController& controller, std::uint64_t writer);
    // The writer's cards are free again.
    void DidRemoveWriter(std::uint64_t writer);

    // Applies a received board command. A name that is no board command, or one without a
    // handler, is left with the caller; otherwise the state is taken and destroyed. A damaged
    // command changes nothing and is dropped.
    void HandleRemoteCommand(std::unique_ptr<QSRemoteCommandState>& state);

    // The payload of a "command" packet carrying the token.
    static std::vector<std::uint8_t> WriteCommandPayload(std::uint64_t author,
                                                         const QSBaseToken& token);
    void SendCommand(const SendInfo& info, const QSBaseToken& token);

    // The writer's session holding the card; empty when nobody holds it.
    std::optional<std::uint64_t> GetHolder(const QSUUID& card) const;
    // The colour the item's frame shows: the local writer's for a card selected here, else its
    // holder's, else its own.
    QSColor GetHolderColor(const QSDisplayData& item) const;

private:
    using Handler = void (QSDisplayBoardCollabCmdDelegate::*)();

    // The shared script's board of the kind (0 the Rozov Edo, 1 the Ruru Rired).
    std::shared_ptr<QSDisplayBoard> GetMainBoard(int kind) const;
    void AttachToBoard(int kind);
    void DetachFromBoard(int kind);
    void EndRemoteUndoRecording();
    bool IsOwnCommand() const;
    bool IsDocumentHost() const;
    // Holds the card for the command's author, once the script holds its list item.
    void Hold(const QSUUID& card);
    void AnnounceSelectionChange(std::deque<QSUUID> previous, std::deque<QSUUID> next);
    void AnnounceItemUpdate(const QSUUID& card);

    void InitializeCommandHandlers();
    void HandleUpdateSelections();
    void HandleSelectItem();
    void HandleUnSelectItem();
    void HandleAddItem();
    void HandleAddItems();
    void HandleRemoveItem();
    void HandlePasteItems();
    void HandlePasteItem();
    void HandleMoveItemRect();
    void HandleSetItemRect();
    void HandleToggleSnapToGrid();
    void HandleSetListItemColor();
    void HandleSetListItemString();
    void HandleSetListItemScrap();
    void HandleSetListItemPageGoal();
    void HandleAddImage();
    void HandleStartUndoRecording();
    void HandleStopUndoRecording();

    std::unique_ptr<QSRemoteCommandState> mRemoteState;
    std::weak_ptr<QSCollabController> mController;
    // Opened by a received "DisplayBoardStartUndoRecording", for its author's board.
    std::unique_ptr<QSUndoRecordingScope> mUndoRecorder;
    std::uint64_t mUndoRecorderAuthor = 0;
    QSDisplayBoard* mUndoRecorderBoard = nullptr;
    std::unordered_map<std::string, Handler> mCommandHandlers;
    std::unordered_map<QSUUID, QSDisplayBoardCmdDelegate*, QSUUIDHash> mPreviousDelegates;
    std::unordered_map<QSUUID, std::uint64_t, QSUUIDHash> mHeldItems;
};
