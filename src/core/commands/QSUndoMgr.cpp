/*
 * Records user actions as undo objects and replays them between two stacks. StartRecording chooses
 * the object that changes go into, and CloseRecording hands a finished new one to AddUndo, which
 * pushes it and drops the redo history. Undo and Redo share Replay, which runs the newest object
 * of one stack and pushes the inverse it returns onto the other. A running step count, mPosition,
 * is compared with the saved position to tell whether the model is in its saved state, so code
 * that drops steps must also forget a saved position that can no longer be reached.
 */
#include "core/commands/QSUndoMgr.h"

#include "core/base/QSAnalytics.h"
#include "core/base/QSUsageEvents.h"
#include "core/commands/QSUndoMgrDelegate.h"
#include "core/commands/QSUndoable.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSSubject.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"

#include <exception>

namespace {

void TrimFront(std::deque<std::shared_ptr<QSUndoObject>>& stack, std::size_t limit) {
    while (stack.size() > limit)
        stack.pop_front();
}

} // namespace

// The default delegate sits at the bottom of the delegate stack, so GetDelegate finds one even
// when none was pushed.
QSUndoMgr::QSUndoMgr() : mDefaultDelegate(std::make_unique<QSUndoMgrDelegate>()) {
    mDelegates.push_back(mDefaultDelegate.get());
}

QSUndoMgr::~QSUndoMgr() {
    Clear();
}

// Leaves mPosition, mSavedPosition and mLimit alone: dropping the history does not change the
// model, so a saved model still counts as saved.
void QSUndoMgr::Clear() {
    mState = kIdle;
    mUndoStack.clear();
    mRedoStack.clear();
}

void QSUndoMgr::StartUndoRecording(std::int32_t actionId, bool continuePrevious,
                                   QSUndoable* target) {
    StartRecording(nullptr, actionId, std::string(), continuePrevious, target);
}

void QSUndoMgr::StartUndoRecording(const std::string& name, bool continuePrevious,
                                   QSUndoable* target) {
    StartRecording(nullptr, kNoAction, name, continuePrevious, target);
}

void QSUndoMgr::StartUndoRecording(std::unique_ptr<QSUndoObject>& prepared, bool continuePrevious,
                                   QSUndoable* target) {
    StartRecording(&prepared, kNoAction, std::string(), continuePrevious, target);
}

// The delegate hears of each start, including nested ones and those that open nothing.
void QSUndoMgr::StartRecording(std::unique_ptr<QSUndoObject>* prepared, std::int32_t actionId,
                               const std::string& name, bool continuePrevious, QSUndoable* target) {
    if (QSUndoMgrDelegate* delegate = GetDelegate())
        delegate->WillStartRecording(*this, actionId, continuePrevious, target);
    // A nested start only counts a level. Its action id, name and prepared object are ignored, and
    // its changes join the outer object.
    if (mCurrentUndo) {
        ++mNestLevel;
        return;
    }
    if (!mUndoStack.empty() && mUndoStack.back() &&
        (continuePrevious || mUndoStack.back()->CanContinue(actionId, target))) {
        // The newest step changes: the state it led to is gone, and so is everything redo led to.
        ForgetSavedStateAbove(mPosition - 1);
        mRedoStack.clear();
        mContinuedUndo = mUndoStack.back();
        mCurrentUndo = mContinuedUndo.get();
        return;
    }
    // With mCurrentUndo still null, the matching stop finds nothing open and returns without
    // effect.
    if (continuePrevious)
        return;
    // The only place that takes the caller's object, so the nested and continued paths above leave
    // it with the caller.
    if (prepared && *prepared)
        mNewUndo = std::move(*prepared);
    else if (!name.empty())
        mNewUndo = std::make_unique<QSUndoObject>(name);
    else
        mNewUndo = target ? target->MakeUndo(actionId) : QSUndoable::MakePlainUndo(actionId);
    mCurrentUndo = mNewUndo.get();
}

// The delegate is asked at each level, but its answer counts only when the outermost level of a
// new object closes; a continued object stays on the stack whatever it says.
void QSUndoMgr::StopUndoRecording(QSUndoable* target) {
    QSUndoMgrDelegate* delegate = GetDelegate();
    bool keep = true;
    try {
        keep = delegate ? delegate->WillStopRecording(*this, target) : true;
    } catch (...) {
        // The level closes all the same, or every later edit would pile into this one step. A
        // delegate that could not agree to keep a new object has not kept it.
        CloseRecording(false, target);
        throw;
    }
    CloseRecording(keep, target);
}

void QSUndoMgr::CloseRecording(bool keep, QSUndoable* target) {
    if (!mCurrentUndo)
        return;
    if (mNestLevel > 0) {
        --mNestLevel;
        return;
    }
    if (!mNewUndo) { // a continued recording: the object is on the stack, or was dropped from it
        mCurrentUndo = nullptr;
        mContinuedUndo.reset();
        return;
    }
    std::unique_ptr<QSUndoObject> recorded = std::move(mNewUndo);
    // Closed before anything is called back, so that a failing observer leaves no open recording.
    mCurrentUndo = nullptr;
    // A refused or empty object is destroyed here, before AddUndo, so the redo history survives a
    // recording that changed nothing.
    if (!keep || recorded->IsEmpty())
        return;
    AddUndo(std::move(recorded));
    // Posted for new steps only, not for continued ones. The cast yields null when the target is
    // null or is not a QSSubject.
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kUndoRedoChanged,
                                                      dynamic_cast<QSSubject*>(target));
}

void QSUndoMgr::AddUndo(std::unique_ptr<QSUndoObject> undo) {
    // At 1000 entries both stacks are cut to 995 and mLimit is set for good. From then on Push
    // drops the oldest entry for each one beyond 995, so this branch is not entered again.
    if (mUndoStack.size() >= kHistoryTrigger) {
        mLimit = kHistoryLimit;
        TrimFront(mUndoStack, kHistoryLimit);
        TrimFront(mRedoStack, kHistoryLimit);
    }
    Push(mUndoStack, std::move(undo));
    // Must come before the increment. If the model was saved at 6 and undone to 5, the new step
    // also leads to 6, which would otherwise pass for the saved state.
    ForgetSavedStateAbove(mPosition);
    ++mPosition;
    if (QSUndoMgrDelegate* delegate = GetDelegate())
        delegate->DidRecord(*this);
    mRedoStack.clear();
}

void QSUndoMgr::Push(Stack& stack, std::unique_ptr<QSUndoObject> undo) {
    stack.push_back(std::move(undo));
    if (mLimit != 0)
        TrimFront(stack, mLimit);
}

void QSUndoMgr::Undo() {
    // Counted before the checks, so an attempt with an empty stack or a delegate's veto is
    // reported too.
    TrackAnalyticsEvent(QSUsageEvents::kEventUndo, std::string(), std::string());
    if (mUndoStack.empty())
        return;
    if (QSUndoMgrDelegate* delegate = GetDelegate(); delegate && !delegate->WillUndo(*this))
        return;
    Replay(mUndoStack, mRedoStack, kUndoing);
}

void QSUndoMgr::Redo() {
    TrackAnalyticsEvent(QSUsageEvents::kEventRedo, std::string(), std::string());
    if (mRedoStack.empty())
        return;
    if (QSUndoMgrDelegate* delegate = GetDelegate(); delegate && !delegate->WillRedo(*this))
        return;
    Replay(mRedoStack, mUndoStack, kRedoing);
}

// Redo also calls the entry's Undo, since a redo entry is the inverse an earlier undo returned.
// mState keeps the direction until the delegate has been told.
void QSUndoMgr::Replay(Stack& from, Stack& to, State state) {
    // Kept alive here: the object may clear the manager while it runs.
    std::shared_ptr<QSUndoObject> entry = std::move(from.back());
    from.pop_back();
    try {
        mState = state;
        std::unique_ptr<QSUndoObject> inverse = entry->Undo();
        // Moves only after the entry has run without throwing. Undoing from 5 gives 4; if no
        // inverse came back, a saved position of 5 is then forgotten.
        mPosition += state == kUndoing ? -1 : 1;
        // A step without an inverse cannot be replayed back: what lay beyond it is out of reach.
        if (inverse)
            Push(to, std::move(inverse));
        else if (state == kUndoing)
            ForgetSavedStateAbove(mPosition);
        else
            ForgetSavedStateBelow(mPosition);
        if (QSUndoMgrDelegate* delegate = GetDelegate()) {
            if (state == kUndoing)
                delegate->DidUndo(*this);
            else
                delegate->DidRedo(*this);
        }
        mState = kIdle;
    } catch (...) {
        // A half-applied step leaves the history meaningless, whatever was thrown; losing it
        // beats corrupting the model.
        Clear();
        // Needed besides Clear, which keeps the saved position: a half-changed model must not pass
        // for the saved one.
        mSavedPosition.reset();
    }
}

void QSUndoMgr::MarkSavedState() {
    mSavedPosition = mPosition;
}

bool QSUndoMgr::IsAtSavedState() const {
    // An empty optional equals no number, so a forgotten saved state answers false at every
    // position.
    return mSavedPosition == mPosition;
}

void QSUndoMgr::ForgetSavedStateAbove(std::int64_t position) {
    if (mSavedPosition && *mSavedPosition > position)
        mSavedPosition.reset();
}

void QSUndoMgr::ForgetSavedStateBelow(std::int64_t position) {
    if (mSavedPosition && *mSavedPosition < position)
        mSavedPosition.reset();
}

std::string QSUndoMgr::GetUndoTitle() const {
    return GetTitle(mUndoStack, QSCoreStrings::kUndo);
}

std::string QSUndoMgr::GetRedoTitle() const {
    return GetTitle(mRedoStack, QSCoreStrings::kRedo);
}

std::string QSUndoMgr::GetTitle(const Stack& stack, const QSStringResourceID& title) const {
    if (stack.empty())
        return std::string();
    std::string text = QSStringResourceMgr::GetString(title);
    // The newest step is at the back. A title "Undo" and a step named "Typing" give "Undo Typing".
    const std::string name = stack.back()->GetName();
    if (!name.empty())
        text += " " + name;
    return text;
}

// An earlier new object is destroyed, while a continued one is merely let go and stays on the undo
// stack. The replacement is pushed as a step of its own when the recording closes.
void QSUndoMgr::SetCurrentUndo(std::unique_ptr<QSUndoObject> undo) {
    mNewUndo = std::move(undo);
    mContinuedUndo.reset();
    mCurrentUndo = mNewUndo.get();
}

void QSUndoMgr::SetCurrentUndoValue(std::int32_t key, std::intptr_t value) {
    if (mCurrentUndo)
        mCurrentUndo->SetValue(key, value);
}

void QSUndoMgr::SetCurrentUndoHandler(QSUndoObject::Handler handler) {
    if (mCurrentUndo)
        mCurrentUndo->SetUndoHandler(std::move(handler));
}

void QSUndoMgr::PushDelegate(QSUndoMgrDelegate* delegate) {
    if (delegate)
        mDelegates.push_back(delegate);
}

void QSUndoMgr::PopDelegate() {
    // The last entry is the default delegate, so surplus pops are ignored.
    if (mDelegates.size() > 1)
        mDelegates.pop_back();
}

// Drops the newest step without running it, so mPosition stays. With position 5 and saved position
// 3, two more undos would count down to 3 while the model still holds the dropped change.
void QSUndoMgr::PopUndo() {
    if (!mUndoStack.empty())
        mUndoStack.pop_back();
    // The change stays in the model: undoing the steps before it no longer leads back.
    ForgetSavedStateBelow(mPosition);
}

void QSUndoMgr::PopRedo() {
    if (!mRedoStack.empty())
        mRedoStack.pop_back();
    // Later redo steps would now run without the dropped one, so a saved position ahead cannot
    // truly be reached.
    ForgetSavedStateAbove(mPosition);
}

void QSUndoMgr::ClearUndo() {
    mUndoStack.clear();
    // Positions below can no longer be reached by undo; a saved position equal to the current one,
    // or ahead through redo, is kept.
    ForgetSavedStateBelow(mPosition);
}

void QSUndoMgr::ClearRedo() {
    mRedoStack.clear();
    ForgetSavedStateAbove(mPosition);
}
