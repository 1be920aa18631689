// Observes, mirrors or vetoes the undo manager's steps (the script text's delegate, the
// collaboration delegate); the base answers yes to everything and is the manager's default.
#pragma once

#include <cstdint>
#include <deque>

class QSUndoMgr;
class QSUndoable;

class QSUndoMgrDelegate {
public:
    virtual ~QSUndoMgrDelegate() = default;

    virtual bool AllowsUndo(QSUndoMgr& manager, QSUndoable* target);
    virtual void WillStartRecording(QSUndoMgr& manager, std::int32_t actionId,
                                    bool continuePrevious, QSUndoable* target);
    // False discards a newly recorded object.
    virtual bool WillStopRecording(QSUndoMgr& manager, QSUndoable* target);
    virtual void DidRecord(QSUndoMgr& manager);
    virtual void DidUndo(QSUndoMgr& manager);
    virtual void DidRedo(QSUndoMgr& manager);
    // False cancels the redo or undo.
    virtual bool WillRedo(QSUndoMgr& manager);
    virtual bool WillUndo(QSUndoMgr& manager);
    virtual void PushTarget(QSUndoable* target) { mTargets.push_back(target); }
    virtual void PopTarget();
    // Null when no target is pushed.
    virtual QSUndoable* GetTarget() const { return mTargets.empty() ? nullptr : mTargets.back(); }

private:
    std::deque<QSUndoable*> mTargets; // not owned
};
