// The application's delegate of the collaboration controller: it owns the shared script's
// command delegates, attaches them when a session starts and detaches them when it ends, and
// hands every received "command" packet to them.
#pragma once

#include "board/collab/QSDisplayBoardCollabCmdDelegate.h"
#include "collab/controller/QSCollabControllerDelegate.h"
#include "collabedit/QSQuillstoneCollabUndoMgrDelegate.h"
#include "collabedit/QSSPTextCollabCommandDelegate.h"

#include <memory>

class QSCollabControllerWAMP;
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
    bool CheckCollabCompatibility(QSCollabController&, const std::string&) override {
        return true;
    }

    QSSPTextCollabCommandDelegate& GetTextDelegate() { return mTextDelegate; }

private:
    std::weak_ptr<QSCollabControllerWAMP> mController;
    QSSPTextCollabCommandDelegate mTextDelegate;
    QSDisplayBoardCollabCmdDelegate mBoardDelegate;
    QSQuillstoneCollabUndoMgrDelegate mUndoDelegate;
    // The undo manager the undo delegate is pushed on, while it is.
    QSUndoMgr* mUndoMgr = nullptr;
};
