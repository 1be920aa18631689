// The application's delegate of the collaboration controller: it owns the shared script's
// command delegates, attaches them when a session starts and detaches them when it ends, and
// hands every received "command" packet to them.
#pragma once

#include "collabedit/QSQuillstoneCollabUndoMgrDelegate.h"
#include "collabedit/QSSPTextCollabCommandDelegate.h"
#include "collabedit/board/QSDisplayBoardCollabCmdDelegate.h"
#include "collabedit/controller/QSCollabControllerDelegate.h"

#include <memory>

class QSCollabControllerWAMP;
class QSDisplayBoard;
class QSUndoMgr;

class QSQuillstoneCollabDelegate : public QSCollabControllerDelegate {
public:
    explicit QSQuillstoneCollabDelegate(const std::shared_ptr<QSCollabControllerWAMP>& controller);
    ~QSQuillstoneCollabDelegate() override;

    // A received command, applied silently to the shared script: the text's delegate takes a
    // script-text command, the boards' any other.
    void HandlePacket(const QSCollabPacket& packet) override;
    void WillStartSession(QSCollabController&, std::shared_ptr<QSDocument>, int mode) override;
    void DidStartSession(QSCollabController&, bool success) override;
    void WillEndSession(QSCollabController&, bool hostEnded, bool silent) override;
    bool MayCloseDocument(QSCollabController& controller) override;
    void UserLost(std::uint64_t sessionID) override;
    // Only the writer in control may use the Rozov Edo board; the navigator shows the change.
    void ControlDidChange(QSCollabController& controller) override;
    // False for every peer while the feature switch "CheckCollabCompatibility" is on, else
    // whether the peer runs this very version.
    bool CheckCollabCompatibility(QSCollabController&, const std::string& version) override;

    // --- The session's script and its writers.
    // Opens the host's script as a new untitled document (or reloads the copy the session
    // has), gives it the session's writers and attaches the command delegates. A script that
    // cannot be opened is alerted with the reason and ends the session.
    bool DidReceiveDocument(QSCollabController& controller, std::uint32_t documentID,
                            const QSXMLDocument& xml) override;
    void WillSendDocument(QSCollabController&) override;
    // The writers who were sent the script learn which cards the others hold.
    void DidSendDocument(QSCollabController& controller, std::uint64_t recipient) override;
    // Only a script may be shared.
    bool CanCollaborateOn(QSCollabController&, const QSDocument& document) override;
    bool ShouldOfferSaveOnEnd() override { return true; }

    // --- What the session reports: usage events only.
    void DidLoseConnection(QSCollabController&) override;
    void WillReconnect(QSCollabController&) override;
    void DidShowIdleWarning(QSCollabController&) override;
    void DidKeepWorking(QSCollabController&) override;
    void WillRequestControl(QSCollabController&) override;
    void WillSendChat(QSCollabController&) override;
    void WillSendStatus(QSCollabController&) override;
    void DidResendDocument(QSCollabController&, QSCollabChatController&) override;

    QSSPTextCollabCommandDelegate& GetTextDelegate() { return mTextDelegate; }

private:
    // The session's delegates on the main script, its text activated; on the main thread.
    void AttachToMainScript();
    // The script's first board of the kind; null for none or for another document.
    static std::shared_ptr<QSDisplayBoard> FirstBoard(const std::shared_ptr<QSDocument>& document,
                                                      int kind);
    // The script's first Rozov Edo board, when it has one, enabled or not.
    static void SetRozovEdoEnabled(const std::shared_ptr<QSDocument>& document, bool enabled);
    // A writer who joined is asked, once the host has ended the session, whether to save the
    // shared script and close it or keep it open.
    void OfferSaveOnEnd(const std::shared_ptr<QSDocument>& document, bool hostEnded, bool silent);

    std::weak_ptr<QSCollabControllerWAMP> mController;
    QSSPTextCollabCommandDelegate mTextDelegate;
    QSDisplayBoardCollabCmdDelegate mBoardDelegate;
    QSQuillstoneCollabUndoMgrDelegate mUndoDelegate;
    // The undo manager the undo delegate is pushed on, while it is.
    QSUndoMgr* mUndoMgr = nullptr;
};
