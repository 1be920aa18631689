/*
 * Checks the managers that keep one list of runs for a text's paragraphs: looking runs up, moving
 * them on insertion, adding new ones and announcing changes. QSNullParagraphDataMgr serves for
 * what needs no stored runs, and QSParagraphDataMgr<PlainRun> for the rest. The Scanned functions
 * walk the vector from its first run and give the answers that the manager's lookups must match,
 * down to the address of the run found. The last test fills two managers from the same runs, one
 * insertion at a time and all at once, and expects equal ranges, capacity and announcements.
 */
#include "core/notify/QSNotificationNames.h"
#include "enginetext/paragraphdata/QSNullParagraphDataMgr.h"
#include "enginetext/paragraphdata/QSParagraphDataMgr.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using namespace qs::test;
using namespace qs::textinterface;

// Adds nothing to its base but a type that the manager can hold by value; the inherited
// constructors let a run be made straight from a range.
class PlainRun : public QSAbstractParagraphRun {
public:
    using QSAbstractParagraphRun::QSAbstractParagraphRun;
};

class ParagraphDataMgrTest : public EngineTextTest {
protected:
    void SetUp() override {
        mText = NewText();
        // Paragraphs [0, 4) "ONE\r", [4, 8) "TWO\r" and [8, 13) "THREE".
        mText->InsertText("ONE\rTWO\rTHREE", range::DOCUMENT, false, false);
    }
    std::shared_ptr<QSRozavText> mText;
};

TEST_F(ParagraphDataMgrTest, NullManagerHoldsAndAnswersNothing) {
    QSNullParagraphDataMgr manager;
    manager.SetText(mText.get());
    manager.UpdateArray(3, QSPositionSpec(0));
    EXPECT_EQ(manager.InsertRunAt(QSPositionSpec(0)), nullptr);
    for (int offset : {0, 5, 13}) {
        EXPECT_EQ(manager.FindRunAt(QSPositionSpec(offset)), nullptr);
        // The answer is 0 for both directions, whereas a QSParagraphDataMgr without runs answers
        // -1 when asked for the run at or before an offset.
        EXPECT_EQ(manager.GetRunIndexAt(QSPositionSpec(offset), true), 0);
        EXPECT_EQ(manager.GetRunIndexAt(QSPositionSpec(offset), false), 0);
    }
    EXPECT_TRUE(manager.GetRunsInRange({0, 13}).empty());
    EXPECT_EQ(manager.GetRunAt(0), nullptr);
}

TEST_F(ParagraphDataMgrTest, RunsChangedPostsWithTheTextUnlessTurnedOff) {
    NotificationRecorder recorder({QSNotificationNames::kParagraphRunsChanged});
    QSNullParagraphDataMgr manager;
    manager.SetText(mText.get());
    manager.RunsChanged();
    manager.SetNotify(false);
    manager.RunsChanged();
    // Two calls, one post: the second came after SetNotify(false).
    ASSERT_EQ(recorder.mSeen.size(), 1u);
    // Observers are told about the text, not about the manager that posted.
    EXPECT_EQ(recorder.mSubjects[0], mText->AsSubject());
}

TEST_F(ParagraphDataMgrTest, RefreshRunRangeTakesTheParagraphOfTheChosenOffset) {
    struct Case {
        const char* name;
        QSGenericRange<int> run;
        bool adjust;
        int change;
        int offset;
        QSGenericRange<int> expected;
    };
    // Case by case: the first run starts at the offset 0, so 0 + 4 = 4 is looked up and gives [4,
    // 8). The empty run also starts at its offset, but 4 is used as it is; with the change added,
    // 10 would give [8, 13). In the third case the offset 10 is not the run's start, so its start
    // 4 counts. Without adjusting, offset 9 itself is looked up and gives [8, 13).
    const Case cases[] = {
        {"adjusted at its own start looks past the change", {0, 4}, true, 4, 0, {4, 8}},
        {"an empty run at its own start ignores the change", {4, 4}, true, 6, 4, {4, 8}},
        {"adjusted at another offset looks at its start", {4, 8}, true, 4, 10, {4, 8}},
        {"unadjusted looks at the offset", {0, 4}, false, 0, 9, {8, 13}},
    };
    QSNullParagraphDataMgr manager;
    manager.SetText(mText.get());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlainRun run(c.run);
        // Set beforehand so that the check below shows the refresh clearing it.
        run.SetKeepOnDelete(true);
        manager.RefreshRunRange(run, c.adjust, c.change, c.offset);
        EXPECT_EQ(run.GetRange(), c.expected);
        EXPECT_FALSE(run.GetKeepOnDelete());
    }
}

TEST_F(ParagraphDataMgrTest, FirstRunGrowsTheVectorByAStepAndAnnouncesItBeforehand) {
    NotificationRecorder recorder({QSNotificationNames::kParagraphRunsChanged});
    QSParagraphDataMgr<PlainRun> manager;
    manager.SetText(mText.get());
    manager.InsertRunAt(QSPositionSpec(0));
    // Making room for the first run is what gets announced, and the room is a whole step, not a
    // single run.
    EXPECT_EQ(recorder.mSeen.size(), 1u);
    EXPECT_EQ(manager.GetRuns().capacity(), QSParagraphDataMgr<PlainRun>::kCapacityStep);

    QSParagraphDataMgr<PlainRun> quiet;
    quiet.SetText(mText.get());
    quiet.SetNotify(false);
    quiet.InsertRunAt(QSPositionSpec(0));
    // Still the one post from the first manager; the silenced one shares the recorder and added
    // nothing.
    EXPECT_EQ(recorder.mSeen.size(), 1u);

    // A stored vector read back keeps a step of room only when it holds runs.
    QSParagraphDataMgr<PlainRun> read;
    // Nothing is reserved for an empty vector, while a single run below already gets a full step.
    read.SetRuns({});
    EXPECT_EQ(read.GetRuns().capacity(), 0u);
    read.SetRuns(std::vector<PlainRun>(1));
    EXPECT_EQ(read.GetRuns().capacity(), QSParagraphDataMgr<PlainRun>::kCapacityStep);
}

// The answers of the lookups as a scan from the first run gives them.
const PlainRun* ScannedRunAt(const std::vector<PlainRun>& runs, int offset) {
    if (runs.empty())
        return nullptr;
    const PlainRun& last = runs.back();
    // An empty last run is looked at before the scan because it wins over earlier matches: with
    // [0, 4), [4, 4), [4, 4), offset 4 gives the last run, where the scan would stop at the middle
    // one.
    if (last.GetRange().IsEmpty() && last.GetRange().start == offset)
        return &last;
    for (const PlainRun& run : runs) {
        const QSGenericRange<int>& range = run.GetRange();
        // The first match is returned, so an empty run [4, 4) standing before [4, 8) is the answer
        // for offset 4. An offset in a gap between runs matches none and gives null.
        if ((range.start <= offset && offset < range.end) ||
            (range.IsEmpty() && range.start == offset))
            return &run;
    }
    return nullptr;
}

int ScannedIndexAt(const std::vector<PlainRun>& runs, int offset, bool after) {
    if (runs.empty())
        return -1;
    // These are the answers if no run fits: one past the last index when looking after the offset,
    // -1 when looking at or before it.
    int index = after ? static_cast<int>(runs.size()) : -1;
    for (std::size_t n = 0; n < runs.size(); ++n) {
        const QSGenericRange<int>& range = runs[n].GetRange();
        // With runs [0, 4) and [8, 13) and offset 5, the first run to end past 5 is at index 1;
        // the other direction keeps index 0, the last run that starts no later than 5.
        if (after && range.end > offset)
            return static_cast<int>(n);
        if (!after) {
            if (range.start > offset)
                break;
            index = static_cast<int>(n);
        }
    }
    return index;
}

std::vector<QSAbstractParagraphRun*> ScannedRunsIn(const std::vector<PlainRun>& runs,
                                                   const QSGenericRange<int>& range) {
    std::vector<QSAbstractParagraphRun*> found;
    // The last offset inside the range. An empty range has none, so its own position is used.
    const int last = range.start < range.end ? range.end - 1 : range.end;
    for (const PlainRun& run : runs) {
        const QSGenericRange<int>& own = run.GetRange();
        // The comparison with the start includes equality, so a run that only touches the range
        // counts: [4, 5) finds both [0, 4) and [4, 8). At the other end only an empty run counts:
        // [1, 4) finds [4, 4) but not [4, 8).
        if ((own.end >= range.start && own.start <= last) ||
            (own.IsEmpty() && own.start == range.end))
            found.push_back(const_cast<PlainRun*>(&run));
    }
    return found;
}

// Two units inserted at the offset move every placed run after the first that takes them;
// without a text, the run that takes them keeps its range.
std::vector<QSGenericRange<int>> ScannedRangesAfterInsertion(const std::vector<PlainRun>& runs,
                                                             int offset) {
    // The vector's size stands for "no run takes the insertion"; the loop stops at the first run
    // that does.
    std::size_t first = runs.size();
    for (std::size_t n = 0; n < runs.size() && first == runs.size(); ++n)
        if (runs[n].AcceptsInsertionAt(offset))
            first = n;
    std::vector<QSGenericRange<int>> ranges;
    for (std::size_t n = 0; n < runs.size(); ++n) {
        const QSGenericRange<int>& range = runs[n].GetRange();
        // Runs behind the taker move by the two units, so [4, 8) becomes [6, 10). If no run takes
        // them, none moves, and an unplaced run has no position to move.
        const bool moves = first < runs.size() && n > first && range.IsValid();
        ranges.push_back(moves ? QSGenericRange<int>(range.start + 2, range.end + 2) : range);
    }
    return ranges;
}

std::vector<QSGenericRange<int>> RangesAfterInsertion(const std::vector<PlainRun>& runs,
                                                      int offset) {
    // A new manager for each call, because UpdateArray changes the ranges it holds. It has no
    // text, which is why the run that takes the units is not expected to grow.
    QSParagraphDataMgr<PlainRun> manager;
    manager.SetRuns(runs);
    manager.UpdateArray(2, QSPositionSpec(offset));
    std::vector<QSGenericRange<int>> ranges;
    for (const PlainRun& run : manager.GetRuns())
        ranges.push_back(run.GetRange());
    return ranges;
}

TEST(ParagraphDataMgrLookupTest, SearchesAnswerAsAScanFromTheFirstRunDoes) {
    const QSGenericRange<int> unplaced = QSGenericRange<int>::Invalid();
    struct Case {
        const char* name;
        std::vector<QSGenericRange<int>> runs;
    };
    const Case cases[] = {
        {"no runs", {}},
        {"one run", {{0, 4}}},
        {"adjacent paragraphs", {{0, 4}, {4, 8}, {8, 13}}},
        {"paragraphs without runs between", {{0, 4}, {8, 13}, {20, 21}, {30, 40}}},
        {"an empty run between", {{0, 4}, {4, 4}, {4, 8}, {8, 13}}},
        {"empty runs at the start", {{0, 0}, {0, 0}, {0, 5}}},
        {"an empty last run", {{0, 4}, {4, 8}, {8, 8}}},
        {"an empty last run after an empty one", {{0, 4}, {4, 4}, {4, 4}}},
        {"two runs of one paragraph", {{0, 4}, {4, 8}, {4, 8}, {8, 9}}},
        {"many short paragraphs", {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 6}}},
        {"an unplaced run at the end", {{0, 4}, {4, 8}, unplaced}},
        {"two unplaced runs at the end", {{0, 4}, {6, 8}, unplaced, unplaced}},
        {"only an unplaced run", {unplaced}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlainRun> runs;
        for (const QSGenericRange<int>& range : c.runs)
            runs.emplace_back(range);
        QSParagraphDataMgr<PlainRun> manager;
        manager.SetRuns(runs);
        // The scans have to read the manager's own vector: FindRunAt and GetRunsInRange return
        // pointers into it, which could not equal addresses in the local copy.
        const std::vector<PlainRun>& held = manager.GetRuns();
        // The largest int is tried in the lookups, where a sum such as offset + 1 would overflow.
        std::vector<int> offsets = {std::numeric_limits<int>::max()};
        // Reaches from before the first run to past 40, the highest end in the cases.
        for (int offset = -1; offset <= 42; ++offset)
            offsets.push_back(offset);
        for (int offset : offsets) {
            SCOPED_TRACE(offset);
            const PlainRun* scanned = ScannedRunAt(held, offset);
            EXPECT_EQ(manager.FindRunAt(QSPositionSpec(offset)), scanned);
            for (bool after : {false, true})
                EXPECT_EQ(manager.GetRunIndexAt(QSPositionSpec(offset), after),
                          ScannedIndexAt(held, offset, after))
                    << (after ? "after" : "at or before");
            // Leaves out -1, which is no place to insert, and the largest int, to which the
            // lengths below could not be added without overflow.
            if (offset >= 0 && offset != std::numeric_limits<int>::max()) {
                EXPECT_EQ(RangesAfterInsertion(runs, offset),
                          ScannedRangesAfterInsertion(runs, offset))
                    << "inserting";
                for (int length : {0, 1, 3, 9}) {
                    const QSGenericRange<int> range(offset, offset + length);
                    EXPECT_EQ(manager.GetRunsInRange(range), ScannedRunsIn(held, range))
                        << "runs in a range of " << length;
                }
            }
        }
    }
}

// New runs for paragraphs that have none, placed on their paragraphs: once each with
// InsertRunAt, and all together.
TEST_F(ParagraphDataMgrTest, RunsInsertedTogetherLandAsRunsInsertedOneByOne) {
    const QSGenericRange<int> unplaced = QSGenericRange<int>::Invalid();
    struct Case {
        const char* name;
        std::vector<QSGenericRange<int>> runs;
        // The new runs' paragraphs, in text order.
        std::vector<QSGenericRange<int>> added;
    };
    std::vector<Case> cases = {
        {"into no runs", {}, {{0, 4}, {8, 13}}},
        {"before, between and after", {{4, 8}, {20, 30}}, {{0, 4}, {8, 13}, {13, 20}, {30, 31}}},
        {"beside empty runs", {{0, 0}, {4, 4}, {10, 12}}, {{0, 4}, {4, 8}, {12, 13}}},
        {"after an empty last run", {{0, 4}, {4, 4}}, {{4, 9}, {9, 10}}},
        {"while a run waits to be placed", {{0, 4}, {8, 9}, unplaced}, {{4, 8}, {9, 12}}},
        {"none", {{0, 4}}, {}},
    };
    // Runs that fill their room, and more new ones than a step of room holds.
    Case full{"past the room held", {}, {}};
    const int step = static_cast<int>(QSParagraphDataMgr<PlainRun>::kCapacityStep);
    // The held runs are [1, 2), [3, 4) and so on, exactly one step of them, so the first insertion
    // already needs new room.
    for (int n = 0; n < step; ++n)
        full.runs.push_back({2 * n + 1, 2 * n + 2});
    // The new paragraphs [0, 1), [2, 3) and so on fit between the held ones. There are step + 2 of
    // them, so one further step of room is not enough either.
    for (int n = 0; n <= step + 1; ++n)
        full.added.push_back({2 * n, 2 * n + 1});
    cases.push_back(full);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<PlainRun> runs;
        for (const QSGenericRange<int>& range : c.runs)
            runs.emplace_back(range);
        {
            NotificationRecorder recorder({QSNotificationNames::kParagraphRunsChanged});
            QSParagraphDataMgr<PlainRun> oneByOne;
            QSParagraphDataMgr<PlainRun> together;
            for (QSParagraphDataMgr<PlainRun>* manager : {&oneByOne, &together})
                manager->SetRuns(runs);
            // Each run gets its range before the next is inserted, since later insertions find
            // their place by the ranges already there. The returned pointer is used at once, as
            // the next insertion may move the vector.
            for (const QSGenericRange<int>& paragraph : c.added)
                oneByOne.InsertRunAt(QSPositionSpec(paragraph.start))->SetRange(paragraph);
            // Counted between the two ways of inserting, so the announcements that come later
            // belong to the insertion of all together.
            const std::size_t seen = recorder.mSeen.size();
            std::vector<int> offsets;
            for (const QSGenericRange<int>& paragraph : c.added)
                offsets.push_back(paragraph.start);
            // One index comes back for each offset, in the same order. The indexes have to hold
            // for the finished vector, because the ranges are set only after all the runs are in.
            const std::vector<std::size_t> indexes = together.InsertRunsAt(offsets);
            ASSERT_EQ(indexes.size(), c.added.size());
            for (std::size_t n = 0; n < indexes.size(); ++n)
                together.GetRunAt(static_cast<int>(indexes[n]))->SetRange(c.added[n]);
            std::vector<QSGenericRange<int>> expected;
            std::vector<QSGenericRange<int>> found;
            for (const PlainRun& run : oneByOne.GetRuns())
                expected.push_back(run.GetRange());
            for (const PlainRun& run : together.GetRuns())
                found.push_back(run.GetRange());
            EXPECT_EQ(found, expected);
            // Equal capacity shows that room grew by the same steps, and the next check that each
            // growth was announced as often as in the other manager.
            EXPECT_EQ(together.GetRuns().capacity(), oneByOne.GetRuns().capacity());
            EXPECT_EQ(recorder.mSeen.size() - seen, seen) << "announcements of new room";
        }
    }
}

} // namespace
