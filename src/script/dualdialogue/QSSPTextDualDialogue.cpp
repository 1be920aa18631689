// Dual dialogue in the script text: making one of two speeches, expanding it back into their
// paragraphs, expanding and collapsing all of them around whole-script operations, and what the
// find engines ask before they look inside one.
#include "script/text/QSSPTextDualDialogues.h"

#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/notify/QSNotificationNames.h"
#include "engine/record/PgEngineHooks.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/record/PgEngineStyles.h"
#include "enginetext/styles/QSRozavStyleRun.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "enginetext/text/QSRozavTextProcs.h"
#include "script/document/StSuspendRevisionMarking.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/text/QSDualDialogueObject.h"
#include "script/text/QSSPText.h"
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
    // A writer index other than 0 and -1 names a writer and is kept, as is whatever was passed
    // when tracking is not on. With tracking on and a current writer of 2, an index of 3 stays 3
    // and 0 becomes 2.
    if (!tracker || tracker->GetTrackingState() != kTracking ||
        (writerIndex != 0 && writerIndex != -1))
        return writerIndex;
    QSWriterManager* writers = tracker->GetWriterManager();
    const int current = writers ? writers->GetCurrentWriterIndex() : -1;
    // Without a writer manager or a current writer the marks go to index 0.
    return static_cast<int16_t>(current == -1 ? 0 : current);
}

} // namespace

// Three places answer yes: an object that is not wholly marked as deleted, the range open for
// editing with both its ends, and two speeches that could be made into one.
bool QSSPTextDualDialogues::CanToggleDualDialogueAt(const QSPositionSpec& position, bool flag) {
    const int at = mText.ResolvePosition(position);
    if (mText.Embedded().GetEmbeddedRefAt(at).GetKind() == QSEmbeddedRef::kDualDialogue) {
        style_info marks{};
        // The first test fills the marks that the second one reads, so their order matters. Only
        // an object tracked throughout and marked as a deletion is refused.
        return !IsEntirelyTrackedDD(QSGenericRange<int>(at, at + kObjectUnits), &marks) ||
               marks.styles[QSStyleEntries::kTrackedDeletion] == 0;
    }
    const QSGenericRange<int>& open = mOpen;
    if (open.IsValid() && open.start <= at && at <= open.end)
        return true;
    QSGenericRange<int> range;
    return QSEmbeddedDualDialogue(&mText).CanInsert(QSPositionSpec(at), flag, range);
}

int QSSPTextDualDialogues::InsertDualDialogue(const QSPositionSpec& position, bool flag,
                                              int16_t writerIndex, bool undo) {
    // Resolved once, so that the command and every edit inside it work at the same offset.
    const int at = mText.ResolvePosition(position);
    int inserted = kNothingDone;
    const bool granted = mText.mCommands.Run<int>(
        kInsertDualDialogueCommand,
        [&] {
            mText.SetSelectionRange(QSRangeSpec(at, at), false);
            // Lives to the end of the command, so both notifications and the edit between them
            // fall inside the undo recording.
            std::unique_ptr<QSUndoRecordingScope> scope;
            if (undo)
                scope = std::make_unique<QSUndoRecordingScope>(mText, kDualDialogueUndoCode);
            mText.Changes().NotifyDocModified(kDualDialogueUndoCode);
            QSEmbeddedDualDialogue dualDialogue(&mText);
            inserted = dualDialogue.Insert(
                QSPositionSpec(at), flag,
                TrackingWriter(mText.Changes().GetChangeTracker(), writerIndex));
            // Follow-up work needs the object's offset, which is negative when nothing was
            // inserted.
            if (inserted >= 0)
                mText.RevisionMode().PostInsertDualDialogue(inserted, dualDialogue);
            mText.Changes().NotifyDocModified(kDualDialogueDoneCode);
        },
        at);
    return granted ? inserted : kCommandRefused;
}

int QSSPTextDualDialogues::ExpandDualDialogue(QSEmbeddedDualDialogue& dualDialogue,
                                              const QSPositionSpec& position, int16_t writerIndex,
                                              mem_reference embed, bool undo, bool open) {
    const int at = mText.ResolvePosition(position);
    // Keeps this value when one of the checks inside the command returns early; a command that was
    // not granted is answered separately at the end.
    int expanded = kNothingDone;
    const bool granted = mText.mCommands.Run<int>(
        kExpandDualDialogueCommand,
        [&] {
            if (!CanToggleDualDialogueAt(QSPositionSpec(at), false))
                return;
            // The caller read the dual dialogue from the object it names; written out in place
            // of another object it would take that one's speeches away.
            if (embed && embed != mText.Embedded().GetEmbedRecordAt(at))
                return;
            // Paragraphs opened for editing are the object's own, not the writer's changes nor
            // revisions.
            std::optional<StSuspendRevisionMarking> unmarked;
            if (open)
                unmarked.emplace(mText);
            // Null unless the paragraphs are opened for editing, so a plain expansion leaves
            // change tracking as it is.
            QSChangeTracker* tracker = open ? mText.Changes().GetChangeTracker() : nullptr;
            if (tracker)
                tracker->SuspendTracking();
            // Declared before the undo scope so that it ends after it: the recording closes first,
            // then tracking resumes, and the revision mode declared above both comes back last.
            const QSScopedAction resume([tracker] {
                if (tracker)
                    tracker->ResumeTracking();
            });
            std::unique_ptr<QSUndoRecordingScope> scope;
            if (undo)
                scope = std::make_unique<QSUndoRecordingScope>(mText, kDualDialogueUndoCode);
            mText.Changes().NotifyDocModified(kDualDialogueUndoCode);
            QSGenericRange<int> range;
            expanded = dualDialogue.Expand(
                QSPositionSpec(at), TrackingWriter(mText.Changes().GetChangeTracker(), writerIndex),
                range);
            // Expand fills the range only when it succeeds, so it is not used otherwise.
            if (open && expanded >= 0)
                OpenDualDialogueForEdit(range);
            mText.Changes().NotifyDocModified(kDualDialogueDoneCode);
        },
        at);
    return granted ? expanded : kCommandRefused;
}

void QSSPTextDualDialogues::ExpandAllDualDialogues() {
    std::vector<QSDualDialogueObject>& expanded = mText.GetTextData().GetExpandedDualDialogues();
    // A filled list means an earlier expansion has not been collapsed yet. Going on would mix new
    // offsets with the ones the collapse still needs.
    if (!expanded.empty())
        return;
    // Tracking stays suspended until the collapse, over the operation that needs the
    // paragraphs: nothing it does is the writer's change.
    QSChangeTracker* tracker = mText.Changes().GetChangeTracker();
    // Holding the tracker marks the suspension as ours, so it is taken once and the collapse knows
    // whom to resume.
    if (tracker && !mTrackingHeld) {
        tracker->SuspendTracking();
        mTrackingHeld = tracker;
    }
    const StSuspendRevisionMarking unmarked(mText);
    const QSGenericRange<int> selection = mText.GetSelection();
    for (int at = 0;;) {
        // The answer is not needed: the search moves the offset to the next dual dialogue, or
        // makes it negative after the last.
        mText.Embedded().FindEmbeddedRef(QSDirection::kForward, at, QSEmbeddedRef::kDualDialogue);
        if (at < 0)
            break;
        // The recorded offsets are those of the closed state. With objects at 10 and 50 that each
        // expand to 40 positions, the second speeches end up at 88, since the first expansion adds
        // 38. Collapsing the one at 10 takes the 38 away again, and 50 is right for the second.
        expanded.emplace_back(at);
        at += kObjectUnits;
    }
    {
        const StSuspendTextDrawing suspend(mText, false);
        // From the last to the first, so that each expansion leaves the offsets before it.
        for (auto object = expanded.rbegin(); object != expanded.rend(); ++object) {
            const int at = object->GetOffset();
            try {
                QSEmbeddedDualDialogue dualDialogue(&mText, mText.Embedded().GetEmbedRecordAt(at));
                // A null embed skips the check that the object is the one read, which was fetched
                // from this very offset just above. There is no undo step, and nothing is opened
                // for editing.
                ExpandDualDialogue(dualDialogue, QSPositionSpec(at), 0, nullptr, false, false);
            } catch (const QSException&) {
                // An object whose data is damaged stays as it is.
            }
        }
    }
    mText.SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
}

void QSSPTextDualDialogues::CollapseAllDualDialogues() {
    std::vector<QSDualDialogueObject>& expanded = mText.GetTextData().GetExpandedDualDialogues();
    const StSuspendRevisionMarking unmarked(mText);
    const QSGenericRange<int> selection = mText.GetSelection();
    {
        const StSuspendTextDrawing suspend(mText, false);
        // In the recorded order: collapsing one gives the offsets after it back their values.
        for (const QSDualDialogueObject& object : expanded)
            InsertDualDialogue(QSPositionSpec(object.GetOffset()), false, 0, false);
        // The next ExpandAllDualDialogues does its work only if it finds this list empty.
        expanded.clear();
    }
    // Runs after the block above has ended, so drawing is no longer suspended by it.
    mText.GetScroller().CheckScrollLimits();
    mText.PostNotification(QSNotificationNames::kDualDialoguesRestored);
    mText.PostNotification(QSNotificationNames::kScrollPositionChanged);
    // A collapse after a file read expanded nothing here, and resumes nobody's suspension.
    if (QSChangeTracker* tracker = mTrackingHeld) {
        // Let go before resuming, so that the suspension cannot be resumed a second time and a
        // later expansion can take a new one.
        mTrackingHeld = nullptr;
        tracker->ResumeTracking();
    }
    mText.SetSelectionRange(QSRangeSpec(selection.start, selection.end), false);
}

bool QSSPTextDualDialogues::IsEntirelyTrackedDD(const QSGenericRange<int>& range,
                                                style_info* marks) {
    // An object takes two positions, so a range of three or more holds other text as well.
    if (range.end - range.start >= 3)
        return false;
    bool tracked = false;
    mText.Embedded().VisitEmbeddedRefsWhile(
        QSDirection::kBackward, range, [&](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                return false;
            try {
                const QSEmbeddedDualDialogue dualDialogue(&mText,
                                                          mText.Embedded().GetEmbedRecordAt(at));
                // The tracked range grown from the first character must cover the column exactly.
                // In a column of 40, a tracked stretch that ends at 25 gives 0 to 25 and fails; an
                // empty column fails too.
                const auto whole = [](QSRozavText& column, style_info* into) {
                    const int length = column.GetTextLength();
                    return length > 0 &&
                           column.Tracking().ExpandTrackedRange(QSGenericRange<int>(0, 1), into) ==
                               QSGenericRange<int>(0, length);
                };
                // The caller's marks come from the left column alone, and the right one is looked
                // at only when the left is tracked throughout.
                tracked = whole(*dualDialogue.GetLeftText(), marks) &&
                          whole(*dualDialogue.GetRightText(), nullptr);
            } catch (const QSException&) {
                // A dual dialogue that cannot be read counts as not tracked.
                tracked = false;
            }
            return true;
        });
    return tracked;
}

// Reads each dual dialogue and stores it again with its content unchanged, which brings the
// embedded data into the layout that Write produces now.
void QSSPTextDualDialogues::UpdateEmbeddedRefs() {
    mText.Embedded().VisitEmbeddedRefs(
        QSDirection::kForward, QSGenericRange<int>(0, mText.GetTextLength()),
        [this](const QSRozavEmbeddedRef& object, int at) {
            if (object.GetKind() != QSEmbeddedRef::kDualDialogue)
                return;
            try {
                QSEmbeddedDualDialogue(&mText, mText.Embedded().GetEmbedRecordAt(at))
                    .WriteToEmbed();
            } catch (const QSException&) {
                // Data that does not read is kept as it is.
            }
        });
}

void QSSPTextDualDialogues::AdjustOpenDualDialogue(int offset, int length) {
    // Kept from before AdjustOpenRange, which may move the open range, so that the last test can
    // tell whether the start changed. The extra space belongs to the line at the start, so a new
    // end alone asks for no refresh.
    const int before = mOpen.start;
    // An offset comes back when the open range has to be found again from the text.
    const std::optional<int> from = AdjustOpenRange(offset, length);
    if (from) {
        QSGenericRange<int> range;
        // CanInsert serves only to find the two speeches here; nothing is inserted. If the edit
        // broke them up, no range stays open.
        const bool found =
            QSEmbeddedDualDialogue(&mText).CanInsert(QSPositionSpec(*from), false, range);
        mOpen = found ? range : kNoRange;
    }
    // The engine is inside its edit here: the line is laid out again at the next idle.
    if (mOpen.IsValid() && mOpen.start != before)
        mRefreshPending = true;
}

void QSSPTextDualDialogues::OpenDualDialogueForEdit(const QSGenericRange<int>& range) {
    OpenForEdit(range);
    RefreshOpenDualDialogue();
}

int QSSPTextDualDialogues::GetDualDialogueEditSpace(int offset) {
    // Asked for every line laid out: the stored range, which stays empty while editing in
    // place is switched off.
    const QSGenericRange<int>& open = mOpen;
    // Only the line that begins exactly at the start of the open range gets the space; an empty
    // range gives none.
    return open.IsValid() && open.start < open.end && open.start == offset
               ? kDualDialogueEditSpace
               : 0;
}

void QSSPTextDualDialogues::RefreshOpenDualDialogue() {
    // Cleared before the early returns, so a refresh with nothing open is not left pending.
    mRefreshPending = false;
    const QSGenericRange<int> open = GetOpenDualDialogueRange();
    if (!open.IsValid() || open.start >= open.end)
        return;
    const QSGenericRange<int> page =
        mText.GetPageRange(mText.Pages().GetPageAt(QSPositionSpec(open.start), false));
    if (page.IsEmpty())
        return;
    pg_record_hooks hooks{};
    // The hooks are fetched first and set back as a whole, so the ones other than the line height
    // hook keep their values.
    PgEngineGetHooks(mText.GetRozavRef(), &hooks);
    // An open dual dialogue at the very top of its page gets the plain line height procedure;
    // anywhere else the one that knows of dual dialogues is used.
    hooks.line_adjust_hook =
        open.start == page.start ? QSLineHeightProc : QSLineHeightWithDualDialogueProc;
    PgEngineSetHooks(mText.GetRozavRef(), &hooks, false);
    // One position is enough to have the first line laid out again with the hook just set.
    mText.RecalcRange(QSRangeSpec(open.start, open.start + 1));
}

std::vector<QSStyledText*>
QSSPTextDualDialogues::GetDualDialogueColumns(const QSEmbeddedRef& object) {
    // A reference that is not of the text engine's kind has no record to look up, and it answers
    // no columns, as do other kinds of object and data that does not read.
    const auto* embedded = dynamic_cast<const QSRozavEmbeddedRef*>(&object);
    if (!embedded || object.GetKind() != QSEmbeddedRef::kDualDialogue)
        return {};
    try {
        const std::shared_ptr<QSEmbeddedDualDialogue> dualDialogue =
            mCache.Get(mText, embedded->GetEmbedRecord());
        // These plain pointers hold no share in the dual dialogue, so a caller must not keep them
        // beyond the life of the object that the cache answered.
        return {dualDialogue->GetLeftText(), dualDialogue->GetRightText()};
    } catch (const QSException&) {
        return {};
    }
}

bool QSSPTextDualDialogues::CanOpenDualDialogueAt(int offset) {
    // Both positions of the object have to lie inside the text before its styles are walked.
    if (offset < 0 || offset + 2 > mText.GetTextLength())
        return false;
    QSRozavStyleWalker walker(mText, QSRangeSpec(offset, offset + 2), false);
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
        // A deleted mark on either of the two positions is enough to keep the dual dialogue
        // closed.
        if (run.GetTextDeletedMark() != 0)
            return false;
        // This run reaches the end of the object, so no later one can matter.
        if (run.GetRunRange().end >= offset + 2)
            break;
    }
    QSSPTextCommandDelegate* delegate = mText.GetCommandDelegate();
    // Without a delegate nobody objects, and the answer is yes.
    return delegate == nullptr || delegate->MayOpenDualDialogueForSearch(&mText);
}
