/*
 * Maintains one vector of deletion places ordered by offset alone, so places of several revision
 * sets can share an offset in the order they were recorded. Adding, following an edit and the
 * look-ups by list index find their start by binary search, which works only on a sorted list; the
 * methods that replace the list therefore sort it, and the others change it in ways that keep its
 * order. Repeats of one set can gather after edits and stay until Normalize, which Write applies
 * to a copy.
 */
#include "script/deletions/QSDeletionMgr.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/streams/QSStreamObjectVector.h"
#include "script/revisions/QSRevisionMgr.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool InRange(int32_t location, const QSGenericRange<int>& range) {
    return location >= range.start && location < range.end;
}

// An ID of kAnyRevision matches whatever set the run has; otherwise the IDs must be equal.
bool OfSet(const QSDeletionRun& run, int32_t revisionID) {
    return revisionID == QSDeletionMgr::kAnyRevision || run.GetRevisionID() == revisionID;
}

} // namespace

void QSDeletionMgr::Sort() {
    // Runs compare by location only, so an unstable sort could shuffle the sets that share an
    // offset and lose the recorded order.
    std::stable_sort(mRuns.begin(), mRuns.end());
}

void QSDeletionMgr::AddDeletion(int32_t revisionID, int32_t location,
                                const std::optional<OwningText>& owner) {
    if (owner) {
        // With a length of 10, location 11 is dropped, and location 10 becomes 9 under a caret
        // selection but stays 10 otherwise.
        if (location > owner->length)
            return;
        // An empty text has no last character: the place stays at 0.
        if (location == owner->length && owner->caretSelection)
            location = std::max(0, owner->length - 1);
    }
    const QSDeletionRun added(location, revisionID);
    // Past the places before the location and those of other sets at it: the new place goes
    // before the first later one, or joins the same place of its own set.
    auto at = std::lower_bound(mRuns.begin(), mRuns.end(), added);
    while (at != mRuns.end() && at->GetLocation() == location && !at->IsSamePlace(added))
        ++at;
    if (at != mRuns.end() && at->IsSamePlace(added))
        return;
    mRuns.insert(at, added);
}

void QSDeletionMgr::AdjustForEdit(int change, int position) {
    if (change == 0)
        return;
    // The comparison ignores the revision ID, so the 0 is only a filler. The upper bound passes
    // over the places exactly at the position, which must stay where they are.
    auto first = std::upper_bound(mRuns.begin(), mRuns.end(), QSDeletionRun(position, 0));
    const int length = std::abs(change);
    for (auto run = first; run != mRuns.end(); ++run) {
        // Inserting 3 at position 5 takes a place at 7 to 10. Deleting 4 there takes 7 to 5, since
        // it lies before 9, and takes 9 to 5 and 12 to 8.
        const int32_t location = run->GetLocation();
        if (change > 0)
            run->SetLocation(location + length);
        else
            run->SetLocation(location < position + length ? position : location - length);
    }
    // Both mappings keep the order of the places, so the list stays sorted.
}

bool QSDeletionMgr::RemoveDeletions(int32_t revisionID, const QSGenericRange<int>& range) {
    // The runs that remain keep their relative order, so no new sort is needed after the erase.
    const auto end = std::remove_if(mRuns.begin(), mRuns.end(), [&](const QSDeletionRun& run) {
        return OfSet(run, revisionID) && InRange(run.GetLocation(), range);
    });
    if (end == mRuns.end())
        return false;
    mRuns.erase(end, mRuns.end());
    return true;
}

std::optional<QSDeletionRun> QSDeletionMgr::FindDeletion(int32_t revisionID,
                                                         const QSGenericRange<int>& range) const {
    for (const QSDeletionRun& run : mRuns) {
        if (!OfSet(run, revisionID))
            continue;
        // A half-open range from 5 to 5 would hold nothing, so a caret asks for an exact match
        // instead.
        const bool inside = range.IsCaret() ? run.GetLocation() == range.start
                                            : InRange(run.GetLocation(), range);
        if (inside)
            return run;
    }
    return std::nullopt;
}

int32_t QSDeletionMgr::GetHighestRevisionIDInRange(const QSGenericRange<int>& range) const {
    int32_t highest = -1;
    for (const QSDeletionRun& run : mRuns)
        if (run.GetLocation() >= range.start && run.GetLocation() <= range.end)
            highest = std::max(highest, run.GetRevisionID());
    return highest;
}

int QSDeletionMgr::GetHighestRevisionIndexInRange(const QSRevisionMgr& revisions,
                                                  const QSGenericRange<int>& range) const {
    int highest = -1;
    // The order of the list allows the walk to begin at a binary search and stop at the first
    // place at or past the end. An empty range therefore visits nothing.
    for (auto run = FirstAtOrAfter(range.start);
         run != mRuns.end() && run->GetLocation() < range.end; ++run)
        highest = std::max(highest, revisions.FindRevisionIndex(run->GetRevisionID()));
    return highest;
}

bool QSDeletionMgr::HasDeletionOfRevisionIndex(const QSRevisionMgr& revisions,
                                               const QSGenericRange<int>& range,
                                               int index) const {
    // A place of a set that is gone has index -1, which names no set.
    if (index < 0)
        return false;
    for (auto run = FirstAtOrAfter(range.start);
         run != mRuns.end() && run->GetLocation() < range.end; ++run)
        if (revisions.FindRevisionIndex(run->GetRevisionID()) == index)
            return true;
    return false;
}

std::vector<QSDeletionRun>::const_iterator QSDeletionMgr::FirstAtOrAfter(int32_t location) const {
    // Only the location takes part in the comparison, so this lands on the first run at an offset
    // whatever its set.
    return std::lower_bound(mRuns.begin(), mRuns.end(), QSDeletionRun(location, 0));
}

void QSDeletionMgr::Normalize() {
    Sort();
    // Repeats can stand apart among the places of one offset (edits move places of several
    // sets onto one), so each is compared with every earlier place at its offset.
    std::vector<QSDeletionRun> kept;
    kept.reserve(mRuns.size());
    // Index in the kept list where the places of the current offset begin; it moves on when the
    // offset changes. For sets 1, 2, 1 at one offset the third run is dropped, which a comparison
    // of neighbours alone would miss.
    size_t offsetStart = 0;
    for (const QSDeletionRun& run : mRuns) {
        if (!kept.empty() && kept.back().GetLocation() != run.GetLocation())
            offsetStart = kept.size();
        const bool repeat =
            std::any_of(kept.begin() + static_cast<std::ptrdiff_t>(offsetStart), kept.end(),
                        [&](const QSDeletionRun& earlier) { return earlier.IsSamePlace(run); });
        if (!repeat)
            kept.push_back(run);
    }
    mRuns = std::move(kept);
}

void QSDeletionMgr::SetRuns(const std::vector<QSDeletionRun>& runs) {
    // GetRuns hands out the member itself, so a caller can pass it back; there is then nothing to
    // copy or reorder.
    if (&runs == &mRuns)
        return;
    mRuns = runs;
    Sort();
}

void QSDeletionMgr::Read(QSIStream& stream) {
    // Read into a local list first, so that an exception on the way leaves the current places
    // untouched.
    std::vector<QSDeletionRun> runs;
    QSStreamObjectVector<QSDeletionRun> stored(&runs);
    stream.ReadObject(stored);
    mRuns = std::move(runs);
    Sort();
}

void QSDeletionMgr::Write(QSOStream& stream) const {
    // Writing is const: repeats are dropped from the copy, while the live list keeps them.
    QSDeletionMgr normalized(*this);
    normalized.Normalize();
    stream.WriteObject(QSStreamObjectVector<QSDeletionRun>(&normalized.mRuns));
}
