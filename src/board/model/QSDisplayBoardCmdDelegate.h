// The local command delegate that every board makes for itself: it grants every command token
// and answers the undo manager of the board's script. A collaboration session puts its own
// delegate in its place.
#pragma once

#include "board/model/QSDisplayData.h"
#include "core/commands/QSCommandDelegate.h"
#include "core/lists/QSDisplayBoardBase.h"
#include "core/notify/QSSubject.h"

#include <memory>
#include <string_view>
#include <unordered_set>

class QSDisplayBoard;
class QSUndoMgr;

class QSDisplayBoardCmdDelegate : public QSDisplayBoardBase::CommandDelegate, public QSSubject {
public:
    QSDisplayBoardCmdDelegate();

    bool AllowTokenRequest(QSDisplayBoardBase*) override { return true; }
    // Null while the board has no script.
    virtual QSUndoMgr* GetUndoMgr(QSDisplayBoard& board);
    virtual void WillDestroyBoard(QSDisplayBoard&) {}
    virtual void OnActiveScrollPositionRefreshed(QSDisplayBoard&) {}
    // The commands between these go out together; the local delegate sends none.
    virtual int BeginCommandBatch() { return 0; }
    virtual int EndCommandBatch() { return 0; }
    virtual bool IsLocalDelegate() const { return true; }
    // Makes the board what the session's undo follows; the local delegate has no session.
    virtual void SetUndoTarget(QSDisplayBoard&) {}

    // Whether the board delegates handle a command of the name; the others are the script
    // text's, or nobody's.
    bool IsBoardCommand(std::string_view name) const;
    // What the board's display items ask whether they may be selected and in which colour they
    // are held; empty in the local delegate.
    const std::shared_ptr<QSDisplayDataDelegate>& GetDisplayDataDelegate() const {
        return mDisplayDataDelegate;
    }

protected:
    std::shared_ptr<QSDisplayDataDelegate> mDisplayDataDelegate;

private:
    std::unordered_set<std::string_view> mBoardCommands;
};
