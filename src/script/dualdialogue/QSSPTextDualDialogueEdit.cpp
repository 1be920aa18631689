// Dual dialogue edited in place: the object opens into its speeches' paragraphs, the open range
// follows the writer's edits, and closing gathers the paragraphs into one object again with the
// selection kept where the writer left it.
#include "script/text/QSSPText.h"

#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSChangeTracker.h"
#include "script/dualdialogue/QSSPTextDualDialogues.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/revisions/StSuspendRevisionMarking.h"
#include "script/undo/QSQuillstoneRozavUndo.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using Parts = QSSPTextDualDialogues;

} // namespace

int QSSPText::BeginEditDualDialogue(const QSPositionSpec& position, int16_t writerIndex,
                                    QSGenericRange<int>* selection) {
    int at = ResolvePosition(position);
    if (Embedded()
            .FindEmbeddedRef(QSDirection::kForward, at, QSEmbeddedRef::kDualDialogue)
            .GetKind() != QSEmbeddedRef::kDualDialogue)
        return kNothingDone;
    int opened = kNothingDone;
    const bool granted = RunCommand<int, const QSGenericRange<int>&>(
        kBeginEditDualDialogueCommand,
        [&] {
            QSEmbeddedDualDialogue dualDialogue(this, Embedded().GetEmbedRecordAt(at));
            opened = ExpandDualDialogue(dualDialogue, QSPositionSpec(at), writerIndex, nullptr,
                                        false, true);
            if (opened < 0 || !selection)
                return;
            *selection = QSGenericRange<int>(opened + selection->start, opened + selection->end);
            SetSelectionRange(QSRangeSpec(selection->start, selection->end), false);
        },
        at, selection ? *selection : Parts::kNoRange);
    return granted ? opened : kCommandRefused;
}

void QSSPText::CloseDualDialoguesInEdit() {
    CloseDDsInEdit(true, false);
}

int QSSPText::CloseDDsInEdit(bool checkSelection, bool selectObject) {
    if (!IsAutoCloseDualDialogue())
        return 0;
    const QSGenericRange<int> open = mDualDialogues.GetOpenRange();
    if (!open.IsValid())
        return kNothingDone;
    const int start = open.start;
    const int end = open.end;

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
    } else if (mCommandDelegate && mCommandDelegate->IsSelectionInRange(this, open, nullptr)) {
        return kNothingDone;
    }

    int closed = kNothingDone;
    RunCommand<>(kEndEditDualDialogueCommand, [&] {
        const QSGenericRange<int> selection = GetSelection();
        const int lengthBefore = GetTextLength();
        // The object gathers its paragraphs as they stand, not as the writer's tracked changes
        // or revisions.
        std::optional<StSuspendRevisionMarking> unmarked;
        if (IsDualDialogueOpen())
            unmarked.emplace(*this);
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
        mDualDialogues.SetOpenRange(Parts::kNoRange);
        if (!CanToggleDualDialogueAt(QSPositionSpec(start), true))
            return;
        const StSuspendTextDrawing suspend(*this, true);
        const int offset = InsertDualDialogue(QSPositionSpec(start), false, 0, false);
        if (offset < 0)
            return;
        if (selectObject) {
            SetSelectionRange(QSRangeSpec(offset, offset + Parts::kObjectUnits), false);
            return;
        }
        closed = offset;
        QSGenericRange<int> after;
        if (caretAtObject) {
            const int caret = caretAfterObject ? offset + Parts::kAfterObjectParagraph : offset;
            after = QSGenericRange<int>(caret, caret);
        } else {
            after = Parts::SelectionAfterClosing(selection, start, end, offset,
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
    if (Embedded().GetEmbeddedRefAt(paragraph).GetKind() != QSEmbeddedRef::kDualDialogue)
        return InsertDualDialogue(QSPositionSpec(paragraph), false, 0, undo);
    if (open)
        return BeginEditDualDialogue(QSPositionSpec(paragraph), 0, nullptr);
    QSEmbeddedDualDialogue dualDialogue(this, Embedded().GetEmbedRecordAt(paragraph));
    return ExpandDualDialogue(dualDialogue, QSPositionSpec(paragraph), 0, nullptr, undo, false);
}
