// Dual dialogue edited in place: the object opens into its speeches' paragraphs, the open range
// follows the writer's edits, and closing gathers the paragraphs into one object again with the
// selection kept where the writer left it.
#include "script/text/QSSPTextDualDialogues.h"

#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSChangeTracker.h"
#include "script/document/StSuspendRevisionMarking.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSSPText.h"
#include "script/undo/QSQuillstoneRozavUndo.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <optional>
#include <string>

int QSSPTextDualDialogues::BeginEditDualDialogue(const QSPositionSpec& position,
                                                 int16_t writerIndex,
                                                 QSGenericRange<int>* selection) {
    int at = mText.ResolvePosition(position);
    if (mText.Embedded()
            .FindEmbeddedRef(QSDirection::kForward, at, QSEmbeddedRef::kDualDialogue)
            .GetKind() != QSEmbeddedRef::kDualDialogue)
        return kNothingDone;
    int opened = kNothingDone;
    const bool granted = mText.mCommands.Run<int, const QSGenericRange<int>&>(
        kBeginEditDualDialogueCommand,
        [&] {
            QSEmbeddedDualDialogue dualDialogue(&mText, mText.Embedded().GetEmbedRecordAt(at));
            opened = ExpandDualDialogue(dualDialogue, QSPositionSpec(at), writerIndex, nullptr,
                                        false, true);
            if (opened < 0 || !selection)
                return;
            *selection = QSGenericRange<int>(opened + selection->start, opened + selection->end);
            mText.SetSelectionRange(QSRangeSpec(selection->start, selection->end), false);
        },
        at, selection ? *selection : kNoRange);
    return granted ? opened : kCommandRefused;
}

void QSSPTextDualDialogues::CloseDualDialoguesInEdit() {
    CloseDDsInEdit(true, false);
}

int QSSPTextDualDialogues::CloseDDsInEdit(bool checkSelection, bool selectObject) {
    if (!IsAutoClose())
        return 0;
    const QSGenericRange<int> open = mOpen;
    if (!open.IsValid())
        return kNothingDone;
    const int start = open.start;
    const int end = open.end;

    // With check, a selection touching the range ends as a caret at the object: before it, or
    // after its paragraph when the selection began at the range's end.
    bool caretAtObject = false;
    bool caretAfterObject = false;
    if (checkSelection) {
        const QSGenericRange<int> selection = mText.GetSelection();
        if (start <= selection.end && selection.start <= end) {
            caretAtObject = true;
            caretAfterObject = selection.start == end;
            mText.SetSelectionRange(QSRangeSpec(start, start), false);
            mText.mCommands.Run<const QSGenericRange<int>&>(
                QSSPTextCommandDelegate::kSelectionChangedCommand, [] {}, mText.GetSelection());
        }
    } else if (mText.GetCommandDelegate() &&
               mText.GetCommandDelegate()->IsSelectionInRange(&mText, open, nullptr)) {
        return kNothingDone;
    }

    int closed = kNothingDone;
    mText.mCommands.Run<>(kEndEditDualDialogueCommand, [&] {
        const QSGenericRange<int> selection = mText.GetSelection();
        const int lengthBefore = mText.GetTextLength();
        // The object gathers its paragraphs as they stand, not as the writer's tracked changes
        // or revisions.
        std::optional<StSuspendRevisionMarking> unmarked;
        if (IsDualDialogueOpen())
            unmarked.emplace(mText);
        QSChangeTracker* tracker =
            IsDualDialogueOpen() ? mText.Changes().GetChangeTracker() : nullptr;
        if (tracker)
            tracker->SuspendTracking();
        const QSScopedAction resume([tracker] {
            if (tracker)
                tracker->ResumeTracking();
        });

        // The step being recorded keeps the open range as the edit left it, to reopen it.
        if (QSUndoMgr* undo = mText.GetUndoMgr())
            if (auto* recording = dynamic_cast<QSQuillstoneRozavUndo*>(undo->GetCurrentUndo()))
                recording->RecordOpenDualDialogueOnce();
        mOpen = kNoRange;
        if (!CanToggleDualDialogueAt(QSPositionSpec(start), true))
            return;
        const StSuspendTextDrawing suspend(mText, true);
        const int offset = InsertDualDialogue(QSPositionSpec(start), false, 0, false);
        if (offset < 0)
            return;
        if (selectObject) {
            mText.SetSelectionRange(QSRangeSpec(offset, offset + kObjectUnits), false);
            return;
        }
        closed = offset;
        QSGenericRange<int> after;
        if (caretAtObject) {
            const int caret = caretAfterObject ? offset + kAfterObjectParagraph : offset;
            after = QSGenericRange<int>(caret, caret);
        } else {
            after = SelectionAfterClosing(selection, start, end, offset,
                                          lengthBefore - mText.GetTextLength());
        }
        // After an object that ends the text there is no paragraph to go to.
        const int length = mText.GetTextLength();
        mText.SetSelectionRange(
            QSRangeSpec(std::min(after.start, length), std::min(after.end, length)), false);
    });
    return closed;
}

int QSSPTextDualDialogues::CloseDDsInEditWithDelegateFlag(char mode) {
    QSSPTextCommandDelegate* delegate = mText.GetCommandDelegate();
    if (!delegate)
        return CloseDDsInEdit(false, false);
    const char previous = delegate->SetCaretEdgeMode(mode);
    const QSScopedAction restore([delegate, previous] { delegate->SetCaretEdgeMode(previous); });
    return CloseDDsInEdit(false, false);
}

int QSSPTextDualDialogues::ToggleDualDialogueAtSelection(bool open, bool undo) {
    int inside = mText.GetSelection().start;
    if (IsDualDialogueOpen(&inside))
        return CloseDDsInEdit(true, false);
    // One dual dialogue is open at a time; closing one elsewhere may move the selection.
    CloseDDsInEdit(true, false);
    const int paragraph = mText.GetParagraphRange(mText.GetSelection().start).start;
    // The selection moves while the paragraphs are gathered or written out, which must not
    // close a dual dialogue open elsewhere halfway through.
    PushAutoClose(false);
    const QSScopedAction allowClosing([this] { PopAutoClose(); });
    if (mText.Embedded().GetEmbeddedRefAt(paragraph).GetKind() != QSEmbeddedRef::kDualDialogue)
        return InsertDualDialogue(QSPositionSpec(paragraph), false, 0, undo);
    if (open)
        return BeginEditDualDialogue(QSPositionSpec(paragraph), 0, nullptr);
    QSEmbeddedDualDialogue dualDialogue(&mText, mText.Embedded().GetEmbedRecordAt(paragraph));
    return ExpandDualDialogue(dualDialogue, QSPositionSpec(paragraph), 0, nullptr, undo, false);
}
