// The shared script's undo manager's delegate during a session: every start and stop of a
// recorded step, undo and redo of the script text is a command the other writers apply too, so
// that every copy keeps the same history. On a writer who does not host, an undo runs only when
// the host's broadcast of it comes back. Board steps are not kept: the history is cleared.
#pragma once

#include "core/commands/QSUndoMgrDelegate.h"

class QSSPText;

class QSQuillstoneCollabUndoMgrDelegate : public QSUndoMgrDelegate {
public:
    // Boards record no steps in a session.
    bool AllowsUndo(QSUndoMgr& manager, QSUndoable* target) override;
    void WillStartRecording(QSUndoMgr& manager, std::int32_t actionId, bool continuePrevious,
                            QSUndoable* target) override;
    bool WillStopRecording(QSUndoMgr& manager, QSUndoable* target) override;
    // Granted, the step runs here.
    bool WillUndo(QSUndoMgr& manager) override;
    bool WillRedo(QSUndoMgr& manager) override;
    // The selection the step left is told to the others.
    void DidUndo(QSUndoMgr& manager) override;
    void DidRedo(QSUndoMgr& manager) override;

private:
    QSSPText* GetTargetText() const;
};
