// Dual dialogue edited in place: the object opens into its speeches' paragraphs, the open range
// follows the writer's edits, and closing gathers the paragraphs into one object again with the
// selection kept where the writer left it.
#include "script/text/QSSPText.h"

#include "core/base/QSChangeTracker.h"
#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/commands/QSUndoMgr.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/undo/QSQuillstoneRozavUndo.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kObjectUnits = 2;
// The object's paragraph return follows it, so the caret after the object's paragraph is here.
constexpr int kAfterObjectParagraph = 3;

constexpr QSGenericRange<int> kNoRange{QSGenericRange<int>::kInvalidStart, 0};

// Editing dual dialogue in place is an experimental feature: "disabled" switches it off.
bool IsEditingInPlaceOff() {
    return QSGetExperimentalSetting(QSExperimentalKeys::kDDEditMode,
                                    QSExperimentalBuiltIns::kDDEditMode) ==
           QSExperimentalValues::kDisabled;
}

// Where the selection goes once the open range [start, end] has become the object at offset,
// the text having become shortened units shorter.
QSGenericRange<int> SelectionAfterClosing(const QSGenericRange<int>& selection, int start, int end,
                                          int offset, int shortened) {
    const QSGenericRange<int> object(offset, offset + kObjectUnits);
    if (selection.IsCaret() && selection.start == end)
        return QSGenericRange<int>(offset + kAfterObjectParagraph, offset + kAfterObjectParagraph);
    if (start <= selection.start && selection.end <= end)
        return object;
    if (shortened > 0 && selection.start > end)
        return QSGenericRange<int>(selection.start - shortened, selection.end - shortened);
    if (selection.IsCaret())
        return selection;
    // A selection that reaches into the range from before takes the whole object, and one that
    // runs out of it takes the object and what follows.
    if (selection.start < start && start <= selection.end)
        return QSGenericRange<int>(selection.start, offset + kObjectUnits);
    if (selection.start <= end && end < selection.end)
        return QSGenericRange<int>(offset, selection.end - shortened);
    return selection;
}

} // namespace

QSGenericRange<int> QSSPText::GetOpenDualDialogueRange() const {
    return IsEditingInPlaceOff() ? kNoRange : mOpenDualDialogue;
}

bool QSSPText::IsDualDialogueOpen(int* offset) const {
    const QSGenericRange<int> open = GetOpenDualDialogueRange();
    if (!open.IsValid() || open.start >= open.end)
        return false;
    if (!offset)
        return true;
    if (*offset < open.start || *offset > open.end)
        return false;
    *offset = open.start;
    return true;
}

int QSSPText::BeginEditDualDialogue(const QSPositionSpec& position, int16_t writerIndex,
                                    QSGenericRange<int>* selection) {
    int at = ResolvePosition(position);
    if (FindEmbeddedRef(QSDirection::kForward, at, QSEmbeddedRef::kDualDialogue).GetKind() !=
        QSEmbeddedRef::kDualDialogue)
        return kNothingDone;
    int opened = kNothingDone;
    const bool granted = RunCommand<int, const QSGenericRange<int>&>(
        kBeginEditDualDialogueCommand,
        [&] {
            QSEmbeddedDualDialogue dualDialogue(this, GetEmbedRecordAt(at));
            opened = ExpandDualDialogue(dualDialogue, QSPositionSpec(at), writerIndex, nullptr,
                                        false, true);
            if (opened < 0 || !selection)
                return;
            *selection = QSGenericRange<int>(opened + selection->start, opened + selection->end);
            SetSelectionRange(QSRangeSpec(selection->start, selection->end), false);
        },
        at, selection ? *selection : kNoRange);
    return granted ? opened : kCommandRefused;
}

void QSSPText::OpenDualDialogueForEdit(const QSGenericRange<int>& range) {
    if (IsEditingInPlaceOff())
        return;
    mOpenDualDialogue = range;
}

void QSSPText::CloseDualDialoguesInEdit() {
    CloseDDsInEdit(true, false);
}

int QSSPText::CloseDDsInEdit(bool checkSelection, bool selectObject) {
    if (!IsAutoCloseDualDialogue())
        return 0;
    if (!mOpenDualDialogue.IsValid())
        return kNothingDone;
    const int start = mOpenDualDialogue.start;
    const int end = mOpenDualDialogue.end;

    // With check, a selection touching the range ends as a caret at the object: before it, or
    // after its paragraph when the selection began at the range's end.
    bool caretAtObject = false;
    bool caretAfterObject = false;
    if (checkSelection) {
        const QSGenericRange<int> selection = GetSelection();
        if (start <= selection.end && selection.start <= end) {
            caretAtObject = true;
            caretAfterObject = selection.start == end;
            SetSelectionRange(QSRangeSpec(start, start), false);
            RunCommand<const QSGenericRange<int>&>(
                kSelectionChangedCommand, [] {}, GetSelection());
        }
    } else if (mCommandDelegate &&
               mCommandDelegate->IsSelectionInRange(this, mOpenDualDialogue, nullptr)) {
        return kNothingDone;
    }

    int closed = kNothingDone;
    RunCommand<>(kEndEditDualDialogueCommand, [&] {
        const QSGenericRange<int> selection = GetSelection();
        const int lengthBefore = GetTextLength();
        // The object gathers its paragraphs as they stand, not as the writer's tracked changes.
        QSChangeTracker* tracker = IsDualDialogueOpen() ? GetChangeTracker() : nullptr;
        if (tracker)
            tracker->SuspendTracking();
        const QSScopedAction resume([tracker] {
            if (tracker)
                tracker->ResumeTracking();
        });

        // The step being recorded keeps the open range as the edit left it, to reopen it.
        if (QSUndoMgr* undo = GetUndoMgr())
            if (auto* recording = dynamic_cast<QSQuillstoneRozavUndo*>(undo->GetCurrentUndo()))
                recording->RecordOpenDualDialogueOnce();
        mOpenDualDialogue = kNoRange;
        if (!CanToggleDualDialogueAt(QSPositionSpec(start), true))
            return;
        const StSuspendTextDrawing suspend(*this, true);
        const int offset = InsertDualDialogue(QSPositionSpec(start), false, 0, false);
        if (offset < 0)
            return;
        if (selectObject) {
            SetSelectionRange(QSRangeSpec(offset, offset + kObjectUnits), false);
            return;
        }
        closed = offset;
        QSGenericRange<int> after;
        if (caretAtObject) {
            const int caret = caretAfterObject ? offset + kAfterObjectParagraph : offset;
            after = QSGenericRange<int>(caret, caret);
        } else {
            after = SelectionAfterClosing(selection, start, end, offset,
                                          lengthBefore - GetTextLength());
        }
        // After an object that ends the text there is no paragraph to go to.
        const int length = GetTextLength();
        SetSelectionRange(QSRangeSpec(std::min(after.start, length), std::min(after.end, length)),
                          false);
    });
    return closed;
}

int QSSPText::CloseDDsInEditWithDelegateFlag(char mode) {
    if (!mCommandDelegate)
        return CloseDDsInEdit(false, false);
    QSSPTextCommandDelegate* delegate = mCommandDelegate;
    const char previous = delegate->SetCaretEdgeMode(mode);
    const QSScopedAction restore([delegate, previous] { delegate->SetCaretEdgeMode(previous); });
    return CloseDDsInEdit(false, false);
}

int QSSPText::ToggleDualDialogueAtSelection(bool open, bool undo) {
    int inside = GetSelection().start;
    if (IsDualDialogueOpen(&inside))
        return CloseDDsInEdit(true, false);
    // One dual dialogue is open at a time; closing one elsewhere may move the selection.
    CloseDDsInEdit(true, false);
    const int paragraph = GetParagraphRange(GetSelection().start).start;
    // The selection moves while the paragraphs are gathered or written out, which must not
    // close a dual dialogue open elsewhere halfway through.
    PushAutoCloseDualDialogue(false);
    const QSScopedAction allowClosing([this] { PopAutoCloseDualDialogue(); });
    if (GetEmbeddedRefAt(paragraph).GetKind() != QSEmbeddedRef::kDualDialogue)
        return InsertDualDialogue(QSPositionSpec(paragraph), false, 0, undo);
    if (open)
        return BeginEditDualDialogue(QSPositionSpec(paragraph), 0, nullptr);
    QSEmbeddedDualDialogue dualDialogue(this, GetEmbedRecordAt(paragraph));
    return ExpandDualDialogue(dualDialogue, QSPositionSpec(paragraph), 0, nullptr, undo, false);
}
