// Dual dialogue in the script text: making one of two speeches, expanding it back into their
// paragraphs, and expanding and collapsing all of them around whole-script operations.
#include "script/text/QSSPText.h"

#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/hooks/PgEngineHooks.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/procs/QSRozavTextProcs.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "script/dualdialogue/QSSPTextDualDialogues.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/revisions/StSuspendRevisionMarking.h"
#include "script/text/QSDualDialogueObject.h"
#include "text/textinterface/StSuspendTextDrawing.h"

#include <optional>
#include <vector>

namespace {

// The undo codes told before and after a dual dialogue is made or expanded.
constexpr int kDualDialogueUndoCode = 1006;
constexpr int kDualDialogueDoneCode = 1008;
// The tracking state in which edits are marked.
constexpr uint8_t kTracking = 1;

// The writer whose marks an edit under change tracking carries: the current writer unless one
// was named.
int16_t TrackingWriter(QSChangeTracker* tracker, int16_t writerIndex) {
    if (!tracker || tracker->GetTrackingState() != kTracking ||
        (writerIndex != 0 && writerIndex != -1))
        return writerIndex;
    QSWriterManager* writers = tracker->GetWriterManager();
    const int current = writers ? writers->GetCurrentWriterIndex() : -1;
    return static_cast<int16_t>(current == -1 ? 0 : current);
}

} // namespace

bool QSSPText::CanToggleDualDialogueAt(const QSPositionSpec& position, bool flag) {
    const int at = ResolvePosition(position);
    if (Embedded().GetEmbeddedRefAt(at).GetKind() == QSEmbeddedRef::kDualDialogue) {
        style_info marks{};
        return !IsEntirelyTrackedDD(
                   QSGenericRange<int>(at, at + QSSPTextDualDialogues::kObjectUnits), &marks) ||
               marks.styles[QSStyleEntries::kTrackedDeletion] == 0;
    }
    const QSGenericRange<int>& open = mDualDialogues.GetOpenRange();
    if (open.IsValid() && open.start <= at && at <= open.end)
        return true;
    QSGenericRange<int> range;
    return QSEmbeddedDualDialogue(this).CanInsert(QSPositionSpec(at), flag, range);
}

int QSSPText::InsertDualDialogue(const QSPositionSpec& position, bool flag, int16_t writerIndex,
                                 bool undo) {
    const int at = ResolvePosition(position);
    int inserted = kNothingDone;
    const bool granted = RunCommand<int>(
        kInsertDualDialogueCommand,
        [&] {
            SetSelectionRange(QSRangeSpec(at, at), false);
            std::unique_ptr<QSUndoRecordingScope> scope;
            if (undo)
                scope = std::make_unique<QSUndoRecordingScope>(*this, kDualDialogueUndoCode);
            NotifyDocModified(kDualDialogueUndoCode);
            QSEmbeddedDualDialogue dualDialogue(this);
            inserted = dualDialogue.Insert(QSPositionSpec(at), flag,
                                           TrackingWriter(GetChangeTracker(), writerIndex));
            if (inserted >= 0)
                PostInsertDualDialogue(inserted, dualDialogue);
            NotifyDocModified(kDualDialogueDoneCode);
        },
        at);
    return granted ? inserted : kCommandRefused;
}

int QSSPText::ExpandDualDialogue(QSEmbeddedDualDialogue& dualDialogue,
                                 const QSPositionSpec& position, int16_t writerIndex,
                                 mem_reference embed, bool undo, bool open) {
    const int at = ResolvePosition(position);
    int expanded = kNothingDone;
    const bool granted = RunCommand<int>(
        kExpandDualDialogueCommand,
        [&] {
            if (!CanToggleDualDialogueAt(QSPositionSpec(at), false))
                return;
            // The caller read the dual dialogue from the object it names; written out in place
            // of another object it would take that one's speeches away.
            if (embed && embed != Embedded().GetEmbedRecordAt(at))
                return;
            // Paragraphs opened for editing are the object's own, not the writer's changes nor
            // revisions.
            std::optional<StSuspendRevisionMarking> unmarked;
            if (open)
                unmarked.emplace(*this);
            QSChangeTracker* tracker = open ? GetChangeTracker() : nullptr;
            if (tracker)
                tracker->SuspendTracking();
            const QSScopedAction resume([tracker] {
                if (tracker)
                    tracker->ResumeTracking();
            });
            std::unique_ptr<QSUndoRecordingScope> scope;
            if (undo)
                scope = std::make_unique<QSUndoRecordingScope>(*this, kDualDialogueUndoCode);
            NotifyDocModified(kDualDialogueUndoCode);
            QSGenericRange<int> range;
            expanded = dualDialogue.Expand(QSPositionSpec(at),
                                           TrackingWriter(GetChangeTracker(), writerIndex), range);
            if (open && expanded >= 0)
                OpenDualDialogueForEdit(range);
            NotifyDocModified(kDualDialogueDoneCode);
        },
        at);
    return granted ? expanded : kCommandRefused;
}

void QSSPText::ExpandAllDualDialogues() {
    std::vector<QSDualDialogueObject>& expanded = mTextData.GetExpandedDualDialogues();
    if (!expanded.empty())
        return;
    // Tracking stays suspended until the collapse, over the operation that needs the
    // paragraphs: nothing it does is the writer's change.
    QSChangeTracker* tracker = GetChangeTracker();
    if (tracker && !mDualDialogues.GetTrackingHeldForExpansion()) {
        tracker->SuspendTracking();
        mDualDialogues.SetTrackingHeldForExpansion(tracker);
    }
    const StSuspendRevisionMarking unmarked(*this);
    const QSGenericRange<int> selection = GetSelection();
    for (int at = 0;;) {
        Embedded().FindEmbeddedRef(QSDirection::kForward, at, QSEmbeddedRef::kDualDialogue);
        if (at < 0)
            break;
        expanded.emplace_back(at);
        at += QSSPTextDualDialogues::kObjectUnits;
    }
    {
        const StSuspendTextDrawing suspend(*this, false);
        // From the last to the first, so that each expansion leaves the offsets before it.
        for (auto object = expanded.rbegin(); object != expanded.rend(); ++object) {
            const int at = object->GetOffset();
            try {
                QSEmbeddedDualDialogue dualDialogue(this, Embedded().GetEmbedRecordAt(at));
                ExpandDualDialogue(dualDialogue, QSPositionSpec(at), 0, nullptr, false, false);
            } catch (const QSException&) {
                // An object whose data is damaged stays as it is.
            }
        }
    }
    SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
}

void QSSPText::CollapseAllDualDialogues() {
    std::vector<QSDualDialogueObject>& expanded = mTextData.GetExpandedDualDialogues();
    const StSuspendRevisionMarking unmarked(*this);
    const QSGenericRange<int> selection = GetSelection();
    {
        const StSuspendTextDrawing suspend(*this, false);
        // In the recorded order: collapsing one gives the offsets after it back their values.
        for (const QSDualDialogueObject& object : expanded)
            InsertDualDialogue(QSPositionSpec(object.GetOffset()), false, 0, false);
        expanded.clear();
    }
    UpdateScroller();
    PostNotification(QSNotificationNames::kDualDialoguesRestored);
    PostNotification(QSNotificationNames::kScrollPositionChanged);
    // A collapse after a file read expanded nothing here, and resumes nobody's suspension.
    if (QSChangeTracker* tracker = mDualDialogues.GetTrackingHeldForExpansion()) {
        mDualDialogues.SetTrackingHeldForExpansion(nullptr);
        tracker->ResumeTracking();
    }
    SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
}

bool QSSPText::IsEntirelyTrackedDD(const QSGenericRange<int>& range, style_info* marks) {
    if (range.end - range.start >= 3)
        return false;
    bool tracked = false;
    Embedded().VisitEmbeddedRefsWhile(
        QSDirection::kBackward, range, [&](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                return false;
            try {
                const QSEmbeddedDualDialogue dualDialogue(this, Embedded().GetEmbedRecordAt(at));
                const auto whole = [](QSRozavText& column, style_info* into) {
                    const int length = column.GetTextLength();
                    return length > 0 &&
                           column.ExpandTrackedRange(QSGenericRange<int>(0, 1), into) ==
                               QSGenericRange<int>(0, length);
                };
                tracked = whole(*dualDialogue.GetLeftText(), marks) &&
                          whole(*dualDialogue.GetRightText(), nullptr);
            } catch (const QSException&) {
                tracked = false;
            }
            return true;
        });
    return tracked;
}

void QSSPText::UpdateEmbeddedRefs() {
    Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, QSGenericRange<int>(0, GetTextLength()),
        [this](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                return;
            try {
                QSEmbeddedDualDialogue(this, Embedded().GetEmbedRecordAt(at)).WriteToEmbed();
            } catch (const QSException&) {
                // Data that does not read is kept as it is.
            }
        });
}

void QSSPText::AdjustOpenDualDialogue(int offset, int length) {
    const int before = mDualDialogues.GetOpenRange().start;
    const std::optional<int> from = mDualDialogues.AdjustOpenRange(offset, length);
    if (from) {
        QSGenericRange<int> range;
        const bool found =
            QSEmbeddedDualDialogue(this).CanInsert(QSPositionSpec(*from), false, range);
        mDualDialogues.SetOpenRange(found ? range : QSSPTextDualDialogues::kNoRange);
    }
    // The engine is inside its edit here: the line is laid out again at the next idle.
    const QSGenericRange<int>& open = mDualDialogues.GetOpenRange();
    if (open.IsValid() && open.start != before)
        mDualDialogues.SetRefreshPending(true);
}

void QSSPText::OpenDualDialogueForEdit(const QSGenericRange<int>& range) {
    mDualDialogues.OpenForEdit(range);
    RefreshOpenDualDialogue();
}

int QSSPText::GetDualDialogueEditSpace(int offset) {
    // Asked for every line laid out: the stored range, which stays empty while editing in
    // place is switched off.
    const QSGenericRange<int>& open = mDualDialogues.GetOpenRange();
    return open.IsValid() && open.start < open.end && open.start == offset
               ? kDualDialogueEditSpace
               : 0;
}

void QSSPText::RefreshOpenDualDialogue() {
    mDualDialogues.SetRefreshPending(false);
    const QSGenericRange<int> open = GetOpenDualDialogueRange();
    if (!open.IsValid() || open.start >= open.end)
        return;
    const QSGenericRange<int> page = GetPageRange(GetPageAt(QSPositionSpec(open.start), false));
    if (page.IsEmpty())
        return;
    pg_record_hooks hooks{};
    PgEngineGetHooks(GetRozavRef(), &hooks);
    hooks.line_adjust_hook =
        open.start == page.start ? QSLineHeightProc : QSLineHeightWithDualDialogueProc;
    PgEngineSetHooks(GetRozavRef(), &hooks, false);
    RecalcRange(QSRangeSpec(open.start, open.start + 1));
}

std::vector<QSStyledText*> QSSPText::GetDualDialogueColumns(const QSEmbeddedRef& object) {
    const auto* embedded = dynamic_cast<const QSRozavEmbeddedRef*>(&object);
    if (!embedded || object.GetKind() != QSEmbeddedRef::kDualDialogue)
        return {};
    try {
        const std::shared_ptr<QSEmbeddedDualDialogue> dualDialogue =
            mDualDialogues.GetCache().Get(*this, embedded->GetEmbedRecord());
        return {dualDialogue->GetLeftText(), dualDialogue->GetRightText()};
    } catch (const QSException&) {
        return {};
    }
}
