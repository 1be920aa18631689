// A copy of a script text's paragraph runs as an undo step keeps them. Copies taken one after
// another share each stretch of runs that did not change between them but for being moved by an
// edit above it, so that taking one costs what changed, not the length of the script.
#pragma once

#include "script/runs/QSSPParagraphRun.h"

#include <cstddef>
#include <memory>
#include <vector>

class QSSPParagraphRunsSnapshot {
public:
    // The number of runs in a shared stretch.
    static constexpr std::size_t kStretchLength = 64;

    QSSPParagraphRunsSnapshot() = default;
    // A copy of the runs that takes over each of the earlier copy's stretches that holds, at the
    // same place, runs equal to these but for one distance moved.
    QSSPParagraphRunsSnapshot(const std::vector<QSSPParagraphRun>& runs,
                              const QSSPParagraphRunsSnapshot* earlier);

    // Copies of the runs as they were when the copy was taken.
    std::vector<QSSPParagraphRun> MakeRuns() const;
    std::size_t GetCount() const { return mCount; }

private:
    struct Stretch {
        std::shared_ptr<const std::vector<QSSPParagraphRun>> runs;
        // Added to the start and end of each run's range.
        int distance = 0;
    };
    // Whether the runs equal the earlier stretch's moved by one distance, and which.
    static bool Matches(const QSSPParagraphRun* runs, std::size_t count, const Stretch& earlier,
                        int& distance);

    std::vector<Stretch> mStretches;
    std::size_t mCount = 0;
};
