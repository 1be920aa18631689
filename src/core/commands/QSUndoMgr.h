// Keeps a model's undo and redo history, collects the changes of one user action into one undo
// object while a recording is open (recordings nest), caps the history and lets a stack of
// delegates observe or veto each step.
#pragma once

#include "core/commands/QSUndoObject.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

class QSStringResourceID;
class QSUndoable;
class QSUndoMgrDelegate;

class QSUndoMgr {
public:
    // The action id that names no particular action.
    static constexpr std::int32_t kNoAction = -1;
    // Once the undo stack reaches kHistoryTrigger entries, both stacks keep kHistoryLimit.
    static constexpr std::size_t kHistoryTrigger = 1000;
    static constexpr std::size_t kHistoryLimit = 995;

    enum State : std::int8_t { kIdle = 0, kUndoing = 1, kRedoing = 2 };

    QSUndoMgr();
    QSUndoMgr(const QSUndoMgr&) = delete;
    QSUndoMgr& operator=(const QSUndoMgr&) = delete;
    virtual ~QSUndoMgr();

    // An undo or redo object that throws costs the history, not the program: the manager is
    // cleared and the exception swallowed.
    void Undo();
    void Redo();
    bool CanUndo() const { return !mUndoStack.empty(); }
    bool CanRedo() const { return !mRedoStack.empty(); }
    // "Undo" or "Redo" from the string tables, followed by the action name when there is one;
    // empty when there is nothing to undo or redo.
    std::string GetUndoTitle() const;
    std::string GetRedoTitle() const;
    // Empties both stacks and returns to idle; an open recording stays open. The model stays
    // as it is, and so does whether it is in its saved state.
    void Clear();

    // The saved state is where the history stood when the model was last saved, or when the
    // manager was made. Undo and Redo move away from it and back to it. Once a step is recorded
    // or continued where no undo or redo could lead back to it, or an undo object fails, the
    // model never returns to it until it is marked again.
    void MarkSavedState();
    bool IsAtSavedState() const;

    // Opens a recording (or a nested level of the open one). With continuePrevious, or when the
    // newest object agrees to continue, the recording goes on in that object; with
    // continuePrevious and nothing to continue, nothing is opened.
    void StartUndoRecording(std::int32_t actionId, bool continuePrevious, QSUndoable* target);
    // A new object is a plain one of that name.
    void StartUndoRecording(const std::string& name, bool continuePrevious, QSUndoable* target);
    // A new object is the caller's, which is then taken; an object not needed stays with them.
    void StartUndoRecording(std::unique_ptr<QSUndoObject>& prepared, bool continuePrevious,
                            QSUndoable* target);
    // Closes the innermost level; closing the outermost makes the recorded object an undo step
    // and posts "Undo Redo Changed" about the target.
    void StopUndoRecording(QSUndoable* target);

    std::int8_t GetState() const { return mState; }
    bool IsRecording() const { return mCurrentUndo != nullptr; }
    QSUndoObject* GetCurrentUndo() const { return mCurrentUndo; }
    // Replaces the object the open recording writes into with a new one the manager owns.
    void SetCurrentUndo(std::unique_ptr<QSUndoObject> undo);
    // Hand a value or handler to the open recording's object; nothing when none is open.
    void SetCurrentUndoValue(std::int32_t key, std::intptr_t value);
    void SetCurrentUndoHandler(QSUndoObject::Handler handler);

    // The manager does not own pushed delegates; null is ignored, the default one never popped.
    void PushDelegate(QSUndoMgrDelegate* delegate);
    void PopDelegate();
    QSUndoMgrDelegate* GetDelegate() const {
        return mDelegates.empty() ? nullptr : mDelegates.back();
    }

    QSUndoObject* GetTopUndo() const {
        return mUndoStack.empty() ? nullptr : mUndoStack.back().get();
    }
    QSUndoObject* GetTopRedo() const {
        return mRedoStack.empty() ? nullptr : mRedoStack.back().get();
    }
    std::size_t GetUndoCount() const { return mUndoStack.size(); }
    std::size_t GetRedoCount() const { return mRedoStack.size(); }
    void ClearUndo();
    void ClearRedo();
    void PopUndo();
    void PopRedo();

private:
    using Stack = std::deque<std::shared_ptr<QSUndoObject>>;

    void StartRecording(std::unique_ptr<QSUndoObject>* prepared, std::int32_t actionId,
                        const std::string& name, bool continuePrevious, QSUndoable* target);
    void CloseRecording(bool keep, QSUndoable* target);
    void AddUndo(std::unique_ptr<QSUndoObject> undo);
    void Push(Stack& stack, std::unique_ptr<QSUndoObject> undo);
    void Replay(Stack& from, Stack& to, State state);
    // The title followed by the name of the stack's newest step; empty for an empty stack.
    std::string GetTitle(const Stack& stack, const QSStringResourceID& title) const;
    // Forgets the saved state when it lies above (or below) the position: reached only by redo
    // (or undo) through steps that are gone or no longer lead there.
    void ForgetSavedStateAbove(std::int64_t position);
    void ForgetSavedStateBelow(std::int64_t position);

    Stack mUndoStack; // oldest at the front
    Stack mRedoStack;
    std::size_t mLimit = 0; // 0: unlimited
    std::int8_t mState = kIdle;
    QSUndoObject* mCurrentUndo = nullptr;
    std::unique_ptr<QSUndoObject> mNewUndo; // the new object of the open recording, until pushed
    // The continued object of the open recording: the history may drop it (Clear, PopUndo)
    // while the recording still writes into it.
    std::shared_ptr<QSUndoObject> mContinuedUndo;
    std::int32_t mNestLevel = 0;
    // The steps recorded and redone since the manager was made, less those undone.
    std::int64_t mPosition = 0;
    // The position of the saved state; none once it cannot be reached again.
    std::optional<std::int64_t> mSavedPosition = 0;
    std::deque<QSUndoMgrDelegate*> mDelegates; // only the top is consulted
    std::unique_ptr<QSUndoMgrDelegate> mDefaultDelegate;
};
