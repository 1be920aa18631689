// Tracked changes of the engine text: runs marked with the writer who added or deleted them,
// deleted under tracking, accepted, rejected and grown into the whole change around a place.
#include "enginetext/text/QSRozavTextTracking.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "core/events/QSClock.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSNotificationNames.h"
#include "enginetext/styles/QSRozavStyleWalker.h"
#include "enginetext/styles/QSStyleEntries.h"
#include "enginetext/text/QSRozavText.h"
#include "text/ranges/QSRangeConstants.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The undo actions of ending and of starting change tracking.
constexpr int kStopTrackingAction = 1096;
constexpr int kStartTrackingAction = 1097;

// What a tracked deletion does with a run, by whose marks it carries.
enum class RunKind {
    kPlain,
    kOwnAddition,
    kDeletedByWriter,
    kOtherAddition,
    kDeletedByOther,
    kEmbeddedData
};

// A stretch of the text that TrackDeleteText treats in one way. Its positions are those of the
// text before any removal.
struct Segment {
    QSGenericRange<int> range;
    RunKind kind;
};

// The tests run in a fixed order: embedded data first, then the deletion mark, then the addition
// mark. For writer 2, a run added by 2 and deleted by 3 is kDeletedByOther, while the same run
// without the deletion is kOwnAddition. A mark of 0 means that nobody added or deleted the run.
RunKind KindOf(const QSRozavStyleRun& run, int writer) {
    const QSEmbeddedRef* embed = run.GetEmbedRef();
    if (embed && embed->GetKind() == QSEmbeddedRef::kEmbeddedData)
        return RunKind::kEmbeddedData;
    const int added = run.GetTextAddedMark();
    const int deleted = run.GetTextDeletedMark();
    // Text someone deleted already stays as it is, even the writer's own addition, so that
    // the earlier deletion can still be reviewed.
    if (deleted != 0)
        return deleted == writer ? RunKind::kDeletedByWriter : RunKind::kDeletedByOther;
    if (added == writer)
        return RunKind::kOwnAddition;
    if (added != 0)
        return RunKind::kOtherAddition;
    return RunKind::kPlain;
}

// Adds the range to the list, joined to the last one when it follows it.
void Collect(std::vector<QSGenericRange<int>>& ranges, const QSGenericRange<int>& range) {
    if (range.IsEmpty())
        return;
    // The walkers go forward, so ranges arrive in ascending order and only the last one can touch
    // the new one: [3,5) followed by [5,9) becomes [3,9).
    if (!ranges.empty() && ranges.back().end == range.start)
        ranges.back().end = range.end;
    else
        ranges.push_back(range);
}

int64_t WallSeconds() {
    return static_cast<int64_t>(QSWallClock());
}

} // namespace

// Only state 1 counts as tracking. A suspended tracker, state 2, answers false just as a missing
// one does.
bool QSRozavTextTracking::IsTrackingChanges() const {
    return mText.Changes().GetChangeTracker() &&
           mText.Changes().GetChangeTracker()->GetTrackingState() == 1;
}

// Without tracking, the answer is true for whatever key is asked about. Under tracking it is true
// only for a delete key at a caret next to a unit that the event's writer added. The event's own
// writer is looked up when it names one, otherwise the current writer is used.
bool QSRozavTextTracking::DeleteKeyWillDeleteCharacter(const QSKeyEvent& event) {
    if (!IsTrackingChanges())
        return true;
    QSWriterManager* writers = mText.Changes().GetChangeTracker()->GetWriterManager();
    int writer = -1;
    if (writers)
        writer = event.GetWriterUuid().empty() ? writers->GetCurrentWriterIndex()
                                               : writers->FindWriterIndex(event.GetWriterUuid());
    const QSGenericRange<int> selection = mText.GetSelection();
    if (!selection.IsEmpty())
        return false;
    QSGenericRange<int> unit;
    const int32_t key = event.GetKey().GetKeyCode();
    // With the caret at 5, forward delete asks about [5,6) and delete about [4,5).
    if (key == QSKeyMap::kFwdDelete)
        unit = {selection.start, selection.start + 1};
    else if (key == QSKeyMap::kDelete)
        unit = {selection.start - 1, selection.start};
    else
        return false;
    // Delete at the start of the text gives a unit starting at -1, and forward delete at the end
    // gives one past the text. Neither has anything to delete.
    if (unit.start < 0 || unit.end > mText.GetTextLength())
        return false;
    bool objectInUnit = false;
    mText.mEmbedded.VisitEmbeddedRefs(
        QSDirection::kForward, unit,
        [&objectInUnit](const QSRozavEmbeddedRef&, int) { objectInUnit = true; });
    if (objectInUnit)
        return false;
    QSRozavStyleWalker walker(mText, QSRangeSpec(unit), false);
    const QSRozavStyleRun run = walker.NextRun();
    // The mark must be nonzero as well as equal to the writer, so unmarked text answers false
    // whatever index was found.
    return run.IsValid() && run.GetTextAddedMark() != 0 && run.GetTextAddedMark() == writer;
}

// Works in four steps: sort the range into segments, mark those that stay, tell the hooks, then
// remove those that go. With writer 2 and [10,20) made of plain [10,14), the writer's own addition
// [14,17) and [17,20) deleted by writer 3, the first part is marked, the second is removed, the
// third is left alone and the answer is 3.
int QSRozavTextTracking::TrackDeleteText(const QSGenericRange<int>& range, int writerIndex,
                                         bool caretAtStart) {
    if (!mText.Changes().GetChangeTracker() || writerIndex == -1)
        return 0;
    const int64_t now = WallSeconds();
    const QSGenericRange<int> asked = mText.Editing().ResolveInText(QSRangeSpec(range));
    // The segments are complete, and the walker is gone, before the first edit, because marking
    // and removing change the very runs being walked.
    std::vector<Segment> segments;
    {
        QSRozavStyleWalker walker(mText, QSRangeSpec(asked), false);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
            const RunKind kind = KindOf(run, writerIndex);
            // An embedded data object goes whole, whatever part of it the range holds.
            const QSGenericRange<int> part =
                kind == RunKind::kEmbeddedData
                    ? run.GetRunRange()
                    : QSGenericRange<int>(run.GetPosition(), std::min(run.GetRunEnd(), asked.end));
            if (part.IsEmpty())
                continue;
            // Runs that differ only in format are handled as one segment: plain [10,12) in bold
            // and plain [12,15) in regular become [10,15).
            if (!segments.empty() && segments.back().kind == kind &&
                segments.back().range.end == part.start)
                segments.back().range.end = part.end;
            else
                segments.push_back({part, kind});
        }
    }
    // One description with one time serves all segments, so the parts of a single deletion carry
    // the same writer and time stamp.
    QSFontDesc deletion = QSFontDesc::MakeTrackedDeletionNumber(writerIndex);
    deletion.SetTrackedDeletionTimestamp(static_cast<int32_t>(now));
    // Another writer's addition is marked like plain text and not removed, since only its own
    // writer can take it back at once. Marking keeps every position, so it can come before the
    // removals without disturbing the collected ranges.
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment)
        if (segment->kind == RunKind::kPlain || segment->kind == RunKind::kOtherAddition)
            mText.SetFontSpec(deletion, QSRangeSpec(segment->range), false);

    QSWriterManager* writers = mText.Changes().GetChangeTracker()->GetWriterManager();
    const std::string writerId =
        writers ? writers->GetWriter(static_cast<int16_t>(writerIndex)).GetID() : std::string();
    // The notice goes out after the marking but before the removals, while the range and the caret
    // still fit the text. Moved below the loop, it would name positions that the removals had
    // shifted.
    mText.DidTrackDelete(asked, caretAtStart ? asked.start : asked.end, writerId);

    int removed = 0;
    // Removal runs from the last segment to the first, so that the ranges still waiting keep their
    // positions: taking out [14,17) leaves [4,6) where it was, but not the other way round.
    for (auto segment = segments.rbegin(); segment != segments.rend(); ++segment) {
        if (segment->kind != RunKind::kOwnAddition && segment->kind != RunKind::kEmbeddedData)
            continue;
        mText.Editing().RemoveTextWithNotices(segment->range);
        removed += segment->range.GetLength();
    }
    // The sum can exceed the length asked for, because an embedded data object counts whole even
    // when the range holds only part of it.
    return removed;
}

// Serves both directions by swapping the roles of the two marks. Accepting [0,20) with [5,8)
// deleted and [12,15) added unmarks the addition, removes the deleted text and answers [0,17).
QSGenericRange<int> QSRozavTextTracking::ResolveTrackedChanges(const QSRangeSpec& range,
                                                               bool accept) {
    const QSGenericRange<int> resolved = mText.Editing().ResolveInText(range);
    // Accepting removes deleted text and unmarks additions; rejecting the reverse.
    std::vector<QSGenericRange<int>> toRemove;
    std::vector<QSGenericRange<int>> toClear;
    {
        QSRozavStyleWalker walker(mText, QSRangeSpec(resolved), false);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
            // A rejection leaves images, whoever added them.
            const QSEmbeddedRef* embed = run.GetEmbedRef();
            if (!accept && embed && embed->GetKind() == QSEmbeddedRef::kEmbeddedData)
                continue;
            // Text that one writer added and another deleted has both marks nonzero. Since removal
            // is tested first, such a run goes on acceptance as deleted text and on rejection as
            // added text.
            const int removedMark = accept ? run.GetTextDeletedMark() : run.GetTextAddedMark();
            const int clearedMark = accept ? run.GetTextAddedMark() : run.GetTextDeletedMark();
            const QSGenericRange<int> part(run.GetPosition(),
                                           std::min(run.GetRunEnd(), resolved.end));
            // A run is removed only when it ends within the range, whereas unmarking is cut off at
            // the range's end. With the range ending at 20, a run over [16,24) is not removed.
            if (removedMark != 0 && run.GetRunEnd() <= resolved.end)
                Collect(toRemove, part);
            else if (clearedMark != 0)
                Collect(toClear, part);
        }
    }
    // Drawing stays suspended until ResumeDrawing below, so a return added between the two must
    // resume it as well.
    mText.SuspendDrawing();
    // Writer number 0 is what the walkers read as unmarked. The time stamp is reset along with it
    // so that no stale time is left behind.
    QSFontDesc cleared;
    if (accept) {
        cleared.SetTrackedAdditionNumber(0);
        cleared.SetTrackedAdditionTimestamp(0);
    } else {
        cleared.SetTrackedDeletionNumber(0);
        cleared.SetTrackedDeletionTimestamp(0);
    }
    // Unmarking comes first because it moves nothing. The removals that follow would shift the
    // ranges in toClear.
    for (const QSGenericRange<int>& part : toClear)
        mText.SetFontSpec(cleared, QSRangeSpec(part), false);
    int removed = 0;
    for (auto part = toRemove.rbegin(); part != toRemove.rend(); ++part) {
        mText.Editing().RemoveTextWithNotices(*part);
        removed += part->GetLength();
    }
    // These notices are about changed characters. When marks were only cleared, neither is posted.
    if (removed > 0) {
        mText.PostNotification(QSNotificationNames::kTextChanged);
        mText.PostNotification(QSNotificationNames::kCheckMaxScrollChanged);
    }
    mText.ResumeDrawing(true);
    // The start never moves, since the removed parts lie at or after it. Only the end comes back
    // by the units removed.
    return {resolved.start, resolved.end - removed, resolved.flag};
}

// States above 1 only set the tracker: the changes in the text stay as they are and no undo action
// is recorded. The accept argument matters for state 0 alone.
void QSRozavTextTracking::SetTrackChanges(uint8_t state, bool accept) {
    if (!mText.Changes().GetChangeTracker())
        return;
    if (state > 1) {
        mText.Changes().GetChangeTracker()->SetTrackingState(state);
        return;
    }
    // The scope lives to the end of the method, so the recording covers both the resolving of the
    // changes and the new state.
    const QSUndoRecordingScope recording(mText,
                                         state == 0 ? kStopTrackingAction : kStartTrackingAction);
    if (state == 0) {
        // Called on the text and not on ResolveTrackedChanges directly, so that installed hooks
        // take part.
        if (accept)
            mText.AcceptTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
        else
            mText.RejectTrackedChangesInRange(qs::textinterface::range::DOCUMENT);
    }
    // Set last, so that the changes are resolved while the tracker still has its former state.
    mText.Changes().GetChangeTracker()->SetTrackingState(state);
}

// Stops at the first marked run. A text without changes is walked to its end, so the cost grows
// with its number of runs.
bool QSRozavTextTracking::HasTrackedChanges() {
    QSRozavStyleWalker walker(mText, qs::textinterface::range::DOCUMENT, false);
    for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun())
        if (run.GetTextAddedMark() != 0 || run.GetTextDeletedMark() != 0)
            return true;
    return false;
}

// First settles which writer's mark to follow, from the caller's marks or from the text, then
// walks the document for the unbroken block of that mark that holds the range's start. The marks
// are both input and output: nonzero ones choose the change, empty ones are filled in. Null is
// allowed when the caller wants only the range.
QSGenericRange<int> QSRozavTextTracking::ExpandTrackedRange(const QSGenericRange<int>& range,
                                                            style_info* marks) {
    constexpr int kAdded = QSStyleEntries::kTrackedAddition;
    constexpr int kDeleted = QSStyleEntries::kTrackedDeletion;
    const QSGenericRange<int> notFound(std::numeric_limits<int>::max(), 0);
    style_info local{};
    style_info& target = marks ? *marks : local;
    if (target.styles[kAdded] == 0 && target.styles[kDeleted] == 0) {
        // At a caret, the marks of the unit after it.
        const QSRangeSpec looked(range.start, std::max(range.end, range.start + 1));
        QSRozavStyleWalker walker(mText, looked, false);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
            if (run.GetTextAddedMark() != 0 || run.GetTextDeletedMark() != 0) {
                // The first marked run in the range decides, and its whole style information
                // replaces the caller's. That run may begin after the range's start: for [3,9)
                // with marks only on [5,9), the marks are filled but the answer is still notFound.
                target = *run.GetStyleInfo();
                break;
            }
        }
    }
    if (target.styles[kAdded] == 0 && target.styles[kDeleted] == 0)
        return notFound;

    // A deletion outranks an addition. Text added by writer 2 and deleted by writer 3 is followed
    // as the deletion of 3.
    const bool deletion = target.styles[kDeleted] != 0;
    const int16_t wanted = deletion ? target.styles[kDeleted] : target.styles[kAdded];
    bool inBlock = false;
    QSGenericRange<int> block;
    int64_t latest = 0;
    const auto holdsStart = [&] {
        return inBlock && block.start <= range.start && range.start < block.end;
    };
    {
        // Starts at the beginning of the document because the change may begin well before the
        // range.
        QSRozavStyleWalker walker(mText, qs::textinterface::range::DOCUMENT, false);
        for (QSRozavStyleRun run = walker.NextRun(); run.IsValid(); run = walker.NextRun()) {
            // A deletion block runs on across text from different authors, as only the deleter is
            // compared. An addition block ends where deleted text begins, even if the same writer
            // added it.
            const bool differs =
                deletion ? run.GetTextDeletedMark() != wanted
                         : run.GetTextAddedMark() != wanted || run.GetTextDeletedMark() != 0;
            if (differs) {
                // Leaving here keeps inBlock set, which the test after the loop relies on. A block
                // that ended without holding the start is dropped and the search goes on.
                if (holdsStart())
                    break;
                inBlock = false;
                continue;
            }
            const int64_t time = deletion ? run.GetTextDeletedTime() : run.GetTextAddedTime();
            if (!inBlock) {
                inBlock = true;
                block = {run.GetRunStart(), run.GetRunEnd()};
                latest = time;
            } else {
                block.end = run.GetRunEnd();
                // Time stamps do not split a block: [4,6) stamped 100 and [6,9) stamped 130 give
                // [4,9) with 130.
                latest = std::max(latest, time);
            }
        }
    }
    // Also accepts a block that reaches the end of the document, where no differing run came to
    // close it.
    if (!holdsStart())
        return notFound;
    (deletion ? target.tracked_deletion_timestamp : target.tracked_addition_timestamp) = latest;
    return block;
}
