/*
 * Holds the runs of one script ordered by their start and keeps that order through edits and
 * restored snapshots. Text changes arrive through ShiftRuns, which alters the runs in place and
 * then has the order repaired; range queries and the next and previous lookups walk the ordered
 * runs. Two observed messages also act on them: a deleted note takes its run away, and a shown
 * dialog gets its run selected and scrolled into view. Lookups by identifier are linear walks that
 * give null or -1 when no run has it.
 */
#include "script/notes/QSScriptNoteRunsMgr.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"

#include <algorithm>
#include <utility>

QSScriptNoteRunsMgr::QSScriptNoteRunsMgr(QSSPText* script) : mScript(script) {
    RegisterNotifications();
}

QSScriptNoteRunsMgr::~QSScriptNoteRunsMgr() {
    // Registration handed the centre a raw pointer to this object, so it has to be withdrawn here;
    // the null check lets destruction go through when there is no centre.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

void QSScriptNoteRunsMgr::RegisterNotifications() {
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.AddObserver(this, QSScriptNoteDeletedMessage::kName, nullptr);
    center.AddObserver(this, QSDidShowScriptNoteDialogMessage::kName, nullptr);
}

// A second run for the same identifier is not refused, and GetRun and RemoveRun then reach only
// the first in order. Without a script the run gets no manager and never draws.
void QSScriptNoteRunsMgr::AddRun(const QSGenericRange<int>& range, std::int32_t noteId) {
    mRuns.insert(std::make_shared<QSScriptNoteRun>(
        range, noteId, mScript ? mScript->ScriptNotes().GetScriptNoteMgr() : nullptr));
}

void QSScriptNoteRunsMgr::RemoveRun(std::int32_t noteId) {
    const auto found = std::find_if(mRuns.begin(), mRuns.end(),
                                    [&](const RunPtr& run) { return run->GetNoteId() == noteId; });
    if (found != mRuns.end())
        mRuns.erase(found);
}

QSScriptNoteRunsMgr::RunPtr QSScriptNoteRunsMgr::GetRun(std::int32_t noteId) const {
    for (const RunPtr& run : mRuns)
        if (run->GetNoteId() == noteId)
            return run;
    return nullptr;
}

bool QSScriptNoteRunsMgr::RunMatchesRange(const QSScriptNoteRun& run,
                                          const QSGenericRange<int>& range,
                                          bool paragraphMode) const {
    const QSGenericRange<int> anchor = run.GetRange();
    // An empty range, such as a caret, matches only anchors that start exactly there; the
    // half-open test below could never succeed for it.
    if (range.start == range.end)
        return anchor.start == range.start;
    if (range.start <= anchor.start && anchor.start < range.end)
        return true;
    // The half-open test misses an anchor sitting at the very end of the text. In a text of 100, a
    // collapsed anchor at 100 is found for the range 90 to 100 through its end instead.
    if (!mScript || anchor.end != range.end || range.end != mScript->GetTextLength())
        return false;
    if (!paragraphMode)
        return true;
    // Matching by the end alone also lets in anchors that start earlier, such as 80 to 100 for the
    // range 90 to 100. Paragraph mode rules these out: the range must be exactly the last
    // paragraph and the anchor must start within it.
    const QSGenericRange<int> last = mScript->GetParagraphRange(range.end);
    return last.start == range.start && last.end == range.end && anchor.start >= last.start &&
           anchor.start <= last.end;
}

std::vector<QSScriptNoteRunsMgr::RunPtr>
QSScriptNoteRunsMgr::GetRunsInRange(const QSGenericRange<int>& range, bool paragraphMode) const {
    std::vector<RunPtr> found;
    if (!mScript)
        return found;
    for (const RunPtr& run : mRuns)
        if (RunMatchesRange(*run, range, paragraphMode))
            found.push_back(run);
    return found;
}

std::vector<QSScriptNoteRunsMgr::RunPtr> QSScriptNoteRunsMgr::GetVisibleRuns() const {
    if (!mScript || mRuns.empty())
        return {};
    QSGenericRange<int> visible = mScript->GetVisibleRange();
    const QSGenericRange<int> last = mScript->GetParagraphRange(visible.end);
    // The range is widened to the whole paragraph at the bottom of the view. Its end is excluded
    // in the query, so one more is added to include an anchor starting at last.end; the cap at the
    // text length lets the end-of-text case apply.
    visible.end = std::min(last.end + 1, mScript->GetTextLength());
    return GetRunsInRange(visible, false);
}

std::int32_t QSScriptNoteRunsMgr::GetNextNoteId(std::int32_t noteId) const {
    for (auto it = mRuns.begin(); it != mRuns.end(); ++it)
        if ((*it)->GetNoteId() == noteId) {
            const auto next = std::next(it);
            // The last run is followed by the first, so a single run is its own neighbour.
            return (next == mRuns.end() ? *mRuns.begin() : *next)->GetNoteId();
        }
    return -1;
}

std::int32_t QSScriptNoteRunsMgr::GetPreviousNoteId(std::int32_t noteId) const {
    for (auto it = mRuns.begin(); it != mRuns.end(); ++it)
        if ((*it)->GetNoteId() == noteId)
            return (it == mRuns.begin() ? *mRuns.rbegin() : *std::prev(it))->GetNoteId();
    return -1;
}

void QSScriptNoteRunsMgr::ShiftRuns(const QSPositionSpec& position, int count) {
    if (mRuns.empty() || !mScript)
        return;
    ShiftRuns(mScript->ResolvePosition(position), count);
}

void QSScriptNoteRunsMgr::ShiftRuns(int position, int count) {
    if (mRuns.empty())
        return;
    for (const RunPtr& run : mRuns) {
        const int start = run->GetRange().start;
        // Both ends of a protected range count, and the run's start before the edit decides: with
        // 50 to 60 protected, a run starting at 60 stays put.
        const bool isProtected =
            std::any_of(mProtectedRanges.begin(), mProtectedRanges.end(),
                        [&](const QSGenericRange<int>& range) {
                            return range.start <= start && start <= range.end;
                        });
        if (!isProtected)
            run->ApplyEdit(position, count);
    }
    // ApplyEdit changes the starts by which the container is ordered without the container
    // noticing, so the order must be repaired before anything relies on it.
    Reorder();
}

// A run that stays while the others move, or runs collapsed onto one offset, can leave the set
// out of order; inserting again in the old order keeps ties as they were.
void QSScriptNoteRunsMgr::Reorder() {
    if (std::is_sorted(mRuns.begin(), mRuns.end(), StartLess()))
        return;
    Runs ordered;
    for (const RunPtr& run : mRuns)
        ordered.insert(run);
    mRuns = std::move(ordered);
}

QSScriptNoteRunsMgr::Snapshot QSScriptNoteRunsMgr::SnapshotRuns() const {
    Snapshot snapshot;
    // The entries are keyed by identifier, so each one keeps a single range and dual dialogue
    // flag.
    for (const RunPtr& run : mRuns)
        snapshot[run->GetNoteId()] = {run->GetRange(), run->IsInDualDialogue()};
    return snapshot;
}

// Runs named in the snapshot are moved back, or made again if they are gone. Runs it does not name
// are neither removed nor changed.
void QSScriptNoteRunsMgr::RestoreRuns(const Snapshot& snapshot) {
    for (const auto& [id, entry] : snapshot) {
        RunPtr run = GetRun(id);
        if (!run) {
            AddRun(entry.mRange, id);
            // AddRun returns nothing, so the new run is fetched again to receive its dual dialogue
            // flag.
            run = GetRun(id);
        }
        run->SetRange(entry.mRange);
        run->SetInDualDialogue(entry.mInDualDialogue);
    }
    Reorder();
}

void QSScriptNoteRunsMgr::RemoveDualDialogueRuns(const QSGenericRange<int>& range) {
    for (auto it = mRuns.begin(); it != mRuns.end();) {
        const int start = (*it)->GetRange().start;
        // Unlike the range queries, this includes a run starting exactly at range.end.
        if ((*it)->IsInDualDialogue() && range.start <= start && start <= range.end)
            it = mRuns.erase(it);
        else
            ++it;
    }
}

void QSScriptNoteRunsMgr::Notify(const QSNotification& notification) {
    const QSMessage* message = notification.GetMessage();
    // The cast gives null for a null message or another type, so unrelated notifications fall
    // through both tests without effect.
    if (const auto* deleted = dynamic_cast<const QSScriptNoteDeletedMessage*>(message)) {
        RemoveRun(deleted->GetNote());
        return;
    }
    const auto* shown = dynamic_cast<const QSDidShowScriptNoteDialogMessage*>(message);
    if (!shown || !mScript)
        return;
    const RunPtr run = GetRun(shown->GetNote());
    // A run whose start and end are both -2 is passed over, leaving the selection and scroll
    // position alone.
    if (run && !(run->GetRange().start == -2 && run->GetRange().end == -2))
        run->OnDialogShown(*mScript);
}
