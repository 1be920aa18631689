/*
 * Cuts a list of runs into stretches of kStretchLength and, for each, either points at the vector
 * an earlier copy already holds or makes a new one. Matches decides which, and the distance it
 * finds is kept beside the shared pointer because the vector is const and may serve several
 * copies. MakeRuns joins the stretches in order and applies each distance to its own copies of the
 * runs.
 */
#include "script/runs/QSSPParagraphRunsSnapshot.h"

#include <algorithm>
#include <climits>
#include <cstdint>

QSSPParagraphRunsSnapshot::QSSPParagraphRunsSnapshot(const std::vector<QSSPParagraphRun>& runs,
                                                     const QSSPParagraphRunsSnapshot* earlier)
    : mCount(runs.size()) {
    // Rounds up so that a short last stretch has its place: 130 runs give (130 + 63) / 64 = 3
    // stretches, of 64, 64 and 2.
    mStretches.reserve((runs.size() + kStretchLength - 1) / kStretchLength);
    for (std::size_t first = 0; first < runs.size(); first += kStretchLength) {
        const std::size_t count = std::min(kStretchLength, runs.size() - first);
        const std::size_t index = first / kStretchLength;
        int distance = 0;
        if (earlier && index < earlier->mStretches.size() &&
            Matches(&runs[first], count, earlier->mStretches[index], distance)) {
            // The distance replaces the earlier one and is not added to it: for kept runs from 100
            // that the earlier copy moved by 5, runs now at 112 store 12, not 7.
            mStretches.push_back({earlier->mStretches[index].runs, distance});
            continue;
        }
        mStretches.push_back({std::make_shared<const std::vector<QSSPParagraphRun>>(
                                  runs.begin() + static_cast<std::ptrdiff_t>(first),
                                  runs.begin() + static_cast<std::ptrdiff_t>(first + count)),
                              0});
    }
}

bool QSSPParagraphRunsSnapshot::Matches(const QSSPParagraphRun* runs, std::size_t count,
                                        const Stretch& earlier, int& distance) {
    const std::vector<QSSPParagraphRun>& kept = *earlier.runs;
    if (kept.size() != count)
        return false;
    // The distance from the kept runs themselves, which the earlier copy moves by its own.
    const int64_t moved = int64_t(runs[0].GetRange().start) - kept[0].GetRange().start;
    // Two int starts can lie further apart than an int holds, hence the 64-bit difference; such a
    // stretch is copied instead of shared.
    if (moved < INT_MIN || moved > INT_MAX)
        return false;
    for (std::size_t n = 0; n < count; ++n)
        if (!runs[n].CopiesAsMoved(kept[n], static_cast<int>(moved)))
            return false;
    distance = static_cast<int>(moved);
    return true;
}

std::vector<QSSPParagraphRun> QSSPParagraphRunsSnapshot::MakeRuns() const {
    std::vector<QSSPParagraphRun> runs;
    runs.reserve(mCount);
    for (const Stretch& stretch : mStretches)
        for (const QSSPParagraphRun& run : *stretch.runs) {
            runs.push_back(run);
            if (stretch.distance == 0)
                continue;
            const QSGenericRange<int>& range = run.GetRange();
            runs.back().SetRange(QSGenericRange<int>(range.start + stretch.distance,
                                                     range.end + stretch.distance, range.flag));
        }
    return runs;
}
