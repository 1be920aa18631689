/*
 * Checks that a snapshot of a list of runs gives the runs back as they stood when it was taken,
 * also when it was built with an earlier snapshot to share from. The first test takes three
 * snapshots of one live list with changes in between, changes the list once more, and compares
 * each result with the state recorded at that moment. The second test covers the comparison of a
 * run with its copy, which allows for a range moved by a given distance and for no other
 * difference.
 */
#include "script/runs/QSSPParagraphRunsSnapshot.h"

#include "core/base/QSUUID.h"
#include "support/xmltree/XMLTestTrees.h"
#include "xmltree/QSXMLUserDataCollection.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// What a copy of a run must give back.
struct RunState {
    QSGenericRange<int> range;
    std::string label;
    // Compared by address, so a run that is given back must hold the very same collection and not
    // an equal one.
    const QSXMLUserDataCollection* userData;
    size_t links;
    int32_t streamVersion;
    bool operator==(const RunState&) const = default;
};

void PrintTo(const RunState& run, std::ostream* out) {
    *out << run.label << '@' << run.range.start << '-' << run.range.end
         << (run.range.flag ? "f" : "") << " links " << run.links << " version "
         << run.streamVersion;
}

std::vector<RunState> States(const std::vector<QSSPParagraphRun>& runs) {
    std::vector<RunState> states;
    for (const QSSPParagraphRun& run : runs)
        states.push_back({run.GetRange(), run.GetLabel(), run.GetUserData(), run.GetLinks().size(),
                          run.GetStreamVersion()});
    return states;
}

// Shifts each placed run from the given index on, keeping the flag of its range. Ranges that are
// not valid stay as they are: a start at the largest int would overflow if a distance were added.
void Move(std::vector<QSSPParagraphRun>& runs, size_t from, int distance) {
    for (size_t n = from; n < runs.size(); ++n) {
        const QSGenericRange<int> range = runs[n].GetRange();
        if (range.IsValid())
            runs[n].SetRange(
                QSGenericRange<int>(range.start + distance, range.end + distance, range.flag));
    }
}

// 150 runs, more than two stretches: run n covers [10n, 10n + 9).
std::vector<QSSPParagraphRun> ManyRuns() {
    std::vector<QSSPParagraphRun> runs(150);
    for (size_t n = 0; n < runs.size(); ++n) {
        // A gap of one offset lies between neighbours: run 70 covers [700, 709) and run 71 starts
        // at 710.
        runs[n].SetRange(QSGenericRange<int>(int(n) * 10, int(n) * 10 + 9));
        runs[n].SetLabel("r" + std::to_string(n));
    }
    return runs;
}

// A user data mark inside the run's paragraph, which an edit of the paragraph moves.
void AddMark(QSSPParagraphRun& run) {
    std::unique_ptr<QSXML> mark = NewTree();
    mark->CreateDocument("Mark");
    mark->SetAttribute("Offset", 2);
    run.GetUserData()->Add(QSXMLUserDataCollection::MakeItem(*mark));
}

// Each copy gives back the runs as they stood when it was taken, whatever changed between it and
// the copy it shares from, and a later change of the live runs reaches neither.
TEST(QSSPParagraphRunsSnapshotTest, EachCopyGivesBackTheRunsAsTheyWereWhenTaken) {
    using Runs = std::vector<QSSPParagraphRun>;
    struct Case {
        const char* what;
        std::function<void(Runs&)> change;
    };
    const std::vector<Case> cases = {
        {"nothing", [](Runs&) {}},
        {"every run moved by typing above them", [](Runs& runs) { Move(runs, 0, 3); }},
        {"the runs of the last stretch moved back", [](Runs& runs) { Move(runs, 130, -5); }},
        {"one run grown and the rest moved",
         [](Runs& runs) {
             // Typing has already moved all runs by 1, so run 70 goes from [701, 710) to [700,
             // 712), and run 71 from [711, 720) to [714, 723). No single distance fits the whole
             // stretch.
             runs[70].SetRange(QSGenericRange<int>(700, 712));
             Move(runs, 71, 3);
         }},
        {"a label in the second stretch", [](Runs& runs) { runs[70].SetLabel("renamed"); }},
        {"user data moved by an edit of its paragraph",
         [](Runs& runs) { runs[5].TextChanged(1, runs[5].GetRange().start + 1); }},
        {"a run inserted in the first stretch",
         [](Runs& runs) {
             QSSPParagraphRun run;
             // An empty range at the start of the run that was at index 10, which covers [101,
             // 110) by now. The insertion moves each later run up one index, so runs no longer
             // stand where the earlier snapshot has them.
             run.SetRange(QSGenericRange<int>(101, 101));
             run.SetLabel("new");
             runs.insert(runs.begin() + 10, run);
         }},
        {"a run removed from the third stretch",
         [](Runs& runs) { runs.erase(runs.begin() + 140); }},
        {"runs appended", [](Runs& runs) { runs.resize(200); }},
        {"all runs gone", [](Runs& runs) { runs.clear(); }},
        {"a link kept on a run", [](Runs& runs) { runs[3].KeepLink({}, QSUUIDTools::Generate()); }},
        {"a stored-form version", [](Runs& runs) { runs[100].SetStreamVersion(3); }},
        {"a range's flag",
         [](Runs& runs) {
             const QSGenericRange<int> range = runs[0].GetRange();
             runs[0].SetRange(QSGenericRange<int>(range.start, range.end, true));
         }},
        {"a run not placed",
         [](Runs& runs) { runs[149].SetRange(QSGenericRange<int>::Invalid()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Runs live = ManyRuns();
        AddMark(live[5]);
        const QSSPParagraphRunsSnapshot first(live, nullptr);
        // Recorded right after the snapshot and before the next change, so it holds what that
        // snapshot must give back.
        const std::vector<RunState> before = States(live);
        // Typing above every run, as between two undo steps.
        Move(live, 0, 1);
        const QSSPParagraphRunsSnapshot second(live, &first);
        const std::vector<RunState> typed = States(live);
        c.change(live);
        const QSSPParagraphRunsSnapshot third(live, &second);
        const std::vector<RunState> changed = States(live);
        // Changes the live runs after the last snapshot. Anything a snapshot still shared with
        // them in a changeable way would show up in the checks below.
        for (QSSPParagraphRun& run : live)
            run.SetLabel("after every copy");
        Move(live, 0, 7);

        EXPECT_EQ(States(first.MakeRuns()), before);
        EXPECT_EQ(States(second.MakeRuns()), typed);
        EXPECT_EQ(States(third.MakeRuns()), changed);
        // The count has to follow the list when a change makes it longer, shorter or empty.
        EXPECT_EQ(third.GetCount(), changed.size());
    }
}

// A copy compares equal to a run only when nothing but the moved range tells them apart.
TEST(QSSPParagraphRunsSnapshotTest, ARunCopiesAsMovedOnlyWhenItDiffersByItsRangeAlone) {
    struct Case {
        const char* what;
        std::function<void(QSSPParagraphRun&)> change;
        // The distance from the copy's range to the run's: a copy at [10, 19) and a run at [15,
        // 24) match at 5 and not at 4. Both ends must have moved by it, so [10, 24) does not match
        // at 0.
        int distance;
        bool equal;
    };
    const std::vector<Case> cases = {
        {"unchanged", [](QSSPParagraphRun&) {}, 0, true},
        {"moved", [](QSSPParagraphRun& r) { r.SetRange(QSGenericRange<int>(15, 24)); }, 5, true},
        {"moved by another distance",
         [](QSSPParagraphRun& r) { r.SetRange(QSGenericRange<int>(15, 24)); }, 4, false},
        {"only its end moved", [](QSSPParagraphRun& r) { r.SetRange(QSGenericRange<int>(10, 24)); },
         0, false},
        {"a label", [](QSSPParagraphRun& r) { r.SetLabel("other"); }, 0, false},
        {"user data of its own", [](QSSPParagraphRun& r) { r.TextChanged(1, 12); }, 0, false},
        {"a link", [](QSSPParagraphRun& r) { r.KeepLink({}, QSUUIDTools::Generate()); }, 0, false},
        {"a stored-form version", [](QSSPParagraphRun& r) { r.SetStreamVersion(2); }, 0, false},
        {"not placed, at the distance that moves its start to the largest offset",
         [](QSSPParagraphRun& r) { r.SetRange(QSGenericRange<int>::Invalid()); }, INT_MAX - 10,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QSSPParagraphRun original;
        original.SetRange(QSGenericRange<int>(10, 19));
        original.SetLabel("label");
        // Added before the copy is made, so both runs share the collection until the edit in one
        // of the cases gives the original its own.
        AddMark(original);
        const QSSPParagraphRun copy(original);
        c.change(original);
        EXPECT_EQ(original.CopiesAsMoved(copy, c.distance), c.equal);
    }
}

} // namespace
