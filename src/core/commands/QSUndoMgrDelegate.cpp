/*
 * Answers each question of the undo manager with yes and leaves its notifications empty, so a
 * subclass overrides just the steps it cares about.
 */
#include "core/commands/QSUndoMgrDelegate.h"

bool QSUndoMgrDelegate::AllowsUndo(QSUndoMgr&, QSUndoable*) {
    return true;
}

void QSUndoMgrDelegate::WillStartRecording(QSUndoMgr&, std::int32_t, bool, QSUndoable*) {}

bool QSUndoMgrDelegate::WillStopRecording(QSUndoMgr&, QSUndoable*) {
    return true;
}

void QSUndoMgrDelegate::DidRecord(QSUndoMgr&) {}

void QSUndoMgrDelegate::DidUndo(QSUndoMgr&) {}

void QSUndoMgrDelegate::DidRedo(QSUndoMgr&) {}

bool QSUndoMgrDelegate::WillRedo(QSUndoMgr&) {
    return true;
}

bool QSUndoMgrDelegate::WillUndo(QSUndoMgr&) {
    return true;
}

void QSUndoMgrDelegate::PopTarget() {
    // Popping an empty deque is undefined, so an unmatched pop does nothing.
    if (!mTargets.empty())
        mTargets.pop_back();
}
