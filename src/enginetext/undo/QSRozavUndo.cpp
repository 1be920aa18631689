#include "enginetext/undo/QSRozavUndo.h"

#include "core/events/QSKey.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/undo/QSRozavUndoAtom.h"
#include "text/ranges/QSRangeSpec.h"

#include <algorithm>
#include <utility>

namespace {

// The "Core" entry that names an action, or null for an action named by the object.
const QSStringResourceID* ActionLabel(std::int32_t actionId) {
    switch (actionId) {
    case 1:
    case 2:
    case 3:
        return &QSCoreStrings::kTyping;
    case 16:
        return &QSCoreStrings::kStyleChange;
    case 11:
        return &QSCoreStrings::kDeleteWord;
    case 4:
        return &QSCoreStrings::kDelete;
    case 5:
        return &QSCoreStrings::kPaste;
    case 6:
        return &QSCoreStrings::kFormat;
    case 7:
        return &QSCoreStrings::kInsert;
    case 15:
        return &QSCoreStrings::kDrag;
    case 8:
        return &QSCoreStrings::kCut;
    case 9:
        return &QSCoreStrings::kClear;
    case 10:
        return &QSCoreStrings::kParagraphFormat;
    case 13:
        return &QSCoreStrings::kTabStops;
    case 23:
        return &QSCoreStrings::kAcceptChange;
    case 24:
        return &QSCoreStrings::kRejectChange;
    case 25:
        return &QSCoreStrings::kChangeRevision;
    case 27:
    case 28:
        return &QSCoreStrings::kTrackedDeletion;
    case 26:
        return &QSCoreStrings::kActiveRevision;
    case QSRozavUndo::kReplaceAction:
        return &QSCoreStrings::kReplace;
    default:
        return nullptr;
    }
}

bool IsKeyAction(std::int32_t actionId) {
    return actionId == QSRozavUndo::kTypingAction || actionId == QSRozavUndo::kDeleteAction ||
           actionId == QSRozavUndo::kFwdDeleteAction ||
           actionId == QSRozavUndo::kTrackedDeleteAction ||
           actionId == QSRozavUndo::kTrackedFwdDeleteAction;
}

// Drawing stays suspended for a scope, however it ends.
class SuspendedDrawing {
public:
    explicit SuspendedDrawing(QSRozavText& text) : mText(text) { mText.SuspendDrawing(); }
    ~SuspendedDrawing() { mText.ResumeDrawing(true); }
    SuspendedDrawing(const SuspendedDrawing&) = delete;
    SuspendedDrawing& operator=(const SuspendedDrawing&) = delete;

private:
    QSRozavText& mText;
};

} // namespace

// The undo manager makes the object when the recording begins, before the action's first edit.
QSRozavUndo::QSRozavUndo(std::int32_t actionId, QSRozavText* text)
    : mActionId(actionId), mText(text) {
    if (mText)
        mSelection = mText->GetSelection();
}

QSRozavUndo::~QSRozavUndo() = default;

std::shared_ptr<QSRozavUndoAtom> QSRozavUndo::MakeAtom(std::int32_t) {
    return std::make_shared<QSRozavUndoAtom>(mText);
}

std::string QSRozavUndo::GetName() const {
    if (const QSStringResourceID* label = ActionLabel(mActionId))
        return QSStringResourceMgr::GetString(*label);
    return mName;
}

void QSRozavUndo::SetValue(std::int32_t kind, std::intptr_t value) {
    auto* last = mAtoms.empty() ? nullptr : dynamic_cast<QSRozavUndoAtom*>(mAtoms.back().get());
    if (kind == kKeyEvent && last) {
        const QSKey& key = *reinterpret_cast<const QSKey*>(value);
        const bool merged = last->CanTakeKey(key);
        if (merged)
            last->AddKey(key);
        if (key.GetKeyCode() == QSRozavUndoAtom::kEnterKey)
            mEnterTyped = true;
        if (merged) {
            mPendingAtom.reset();
            return;
        }
    }
    if (kind == kFormatEvent && !mText->Tracking().IsTrackingChanges()) {
        // A style change right after another of the same action is covered by the first
        // record, which holds the formats as they were before both. One after an edit of the
        // characters is recorded again: a redo must style the text that edit made.
        if (mStyleRecorded) {
            mPendingAtom.reset();
            return;
        }
        mStyleRecorded = true;
    }
    if (kind == kTypedTextEvent && last && last->CanTakeTyping(-1)) {
        last->ExtendTyping(
            static_cast<std::int64_t>(reinterpret_cast<const std::u16string*>(value)->size()));
        mPendingAtom.reset();
        return;
    }
    if (!mPendingAtom)
        mPendingAtom = MakeAtom(kind);
    mPendingAtom->SetValue(kind, value);
    if (!mPendingAtom->GetUndoRecord() && !mPendingAtom->IsComplete())
        return; // the event only stored a value
    mAtoms.push_back(std::move(mPendingAtom));
    if (kind != kFormatEvent)
        mStyleRecorded = false;
    mPendingAtom = MakeAtom(kind);
}

bool QSRozavUndo::IsEmpty() const {
    // A handler alone is a step too: it undoes what the text did not record.
    return mAtoms.empty() && mFunctors.empty() && !mUndoHandler;
}

bool QSRozavUndo::CanContinue(std::int32_t actionId, QSUndoable* target) const {
    if (actionId == 0)
        return true;
    if (target != static_cast<QSUndoable*>(mText) || !IsKeyAction(actionId))
        return false;
    if (mActionId != actionId || !mUnmixed) {
        // A run of deletions may be followed by typing once; then only typing goes on.
        if ((mActionId == kDeleteAction || mActionId == kFwdDeleteAction) &&
            actionId == kTypingAction)
            mUnmixed = false;
        else
            return false;
    }
    if (mEnterTyped)
        return false;
    const QSGenericRange<int> selection = mText->GetSelection();
    if (selection.start < selection.end || mAtoms.empty())
        return false;
    const auto* last = dynamic_cast<const QSRozavUndoAtom*>(mAtoms.back().get());
    return last && last->GetPosition() == selection.start;
}

std::unique_ptr<QSUndoObject> QSRozavUndo::Undo() {
    // What the action left selected, before the hooks move the caret to reopen what it edited.
    const QSGenericRange<int> found = mText->GetSelection();
    const bool hooks = WantsUndoHooks();
    const QSRozavTextChanges::RunsRestoredByUndo runs(mText->Changes(), hooks);
    if (hooks)
        WillUndo();
    std::unique_ptr<QSUndoObject> inverse = mText->MakeUndo(mActionId);
    if (!inverse)
        inverse = std::make_unique<QSRozavUndo>(mActionId, mText);
    SetSelectionToRestore(*inverse, found);
    // A handler that takes the undo over (a card's text on a board) restores the text by asking
    // for the object's own undo (PerformUndo) while it runs.
    if (mUndoHandler)
        PerformUndo(*inverse);
    else
        Restore(*inverse);
    if (hooks)
        DidUndo();
    return inverse;
}

void QSRozavUndo::Restore(QSUndoObject& inverse) {
    const SuspendedDrawing suspended(*mText);
    std::vector<std::shared_ptr<QSUndoObject>> undone;
    for (auto atom = mAtoms.rbegin(); atom != mAtoms.rend(); ++atom)
        if (std::unique_ptr<QSUndoObject> redo = (*atom)->Undo())
            undone.push_back(std::move(redo));
    auto* target = dynamic_cast<QSRozavUndo*>(&inverse);
    for (const auto& [range, functor] : mFunctors) {
        if (target)
            target->PrepareDualDialogueUndoFunctors(range);
        functor();
    }
    if (target) {
        target->mAtoms = std::move(undone);
        target->mStyleRecorded = mStyleRecorded;
    }
    RestoreSelection();
    AnnounceUndo();
}

void QSRozavUndo::SetSelectionToRestore(QSUndoObject& inverse,
                                        const QSGenericRange<int>& selection) {
    if (auto* undo = dynamic_cast<QSRozavUndo*>(&inverse))
        undo->mSelection = selection;
}

void QSRozavUndo::RestoreSelection() {
    if (!mSelection.IsValid())
        return;
    // Each atom selects what it put back; one action of several edits (a change of case letter
    // by letter, a scene folded into its placeholder) would leave the first edit's.
    const int length = mText->GetTextLength();
    const int start = std::clamp(mSelection.start, 0, length);
    const int end = std::clamp(mSelection.end, start, length);
    const QSGenericRange<int> current = mText->GetSelection();
    if (current.start != start || current.end != end)
        mText->SetSelectionRange(QSRangeSpec(start, end), false);
}

void QSRozavUndo::AnnounceUndo() {
    mText->PostNotification(QSNotificationNames::kSelectionChanged);
    mText->PostNotification(QSNotificationNames::kTextChanged);
    mText->GetScroller().ScrollToRange(2, QSRangeSpec(mText->GetSelection()));
    mText->Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    mText->PostNotification(QSNotificationNames::kUndoOccurred);
    mText->PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
}

void QSRozavUndo::AddUndoFunctor(const QSGenericRange<int>& range, std::function<void()> functor) {
    mFunctors.emplace(range, std::move(functor));
}

std::unique_ptr<QSUndoObject> QSRozavText::MakeUndo(std::int32_t actionId) {
    return std::make_unique<QSRozavUndo>(actionId, this);
}
