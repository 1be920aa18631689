// The local command delegate that every board makes for itself: it grants every command token
// and answers the undo manager of the board's script. A collaboration session puts its own
// delegate in its place.
#pragma once

#include "core/commands/QSCommandDelegate.h"
#include "core/lists/QSDisplayBoardBase.h"
#include "core/notify/QSSubject.h"

class QSDisplayBoard;
class QSUndoMgr;

class QSDisplayBoardCmdDelegate : public QSDisplayBoardBase::CommandDelegate, public QSSubject {
public:
    bool AllowTokenRequest(QSDisplayBoardBase*) override { return true; }
    // Null while the board has no script.
    virtual QSUndoMgr* GetUndoMgr(QSDisplayBoard& board);
    virtual void WillDestroyBoard(QSDisplayBoard&) {}
    virtual void OnActiveScrollPositionRefreshed(QSDisplayBoard&) {}
    // The commands between these go out together; the local delegate sends none.
    virtual int BeginCommandBatch() { return 0; }
    virtual int EndCommandBatch() { return 0; }
};
