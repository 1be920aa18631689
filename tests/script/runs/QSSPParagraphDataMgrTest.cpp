/*
 * Checks that the runs attached to paragraphs stay with them while the text is edited, and that
 * they can be looked up, visited and stored. The text and the manager are separate objects: the
 * fixture's Insert and Delete first change the text and then report the same change to the
 * manager, which moves, grows or drops runs. Results are compared as complete lists of ranges and
 * labels, so a run too many is noticed as well. The last test makes the same edits singly and as a
 * batch and expects the same runs.
 */
#include "script/runs/QSSPParagraphDataMgr.h"
#include "support/enginetext/EngineTextFixture.h"
#include "support/text/MemoryText.h"
#include "support/text/StreamObjectBytes.h"
#include "core/base/QSException.h"
#include "core/notify/QSNotificationNames.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace qs::test;
using namespace qs::textinterface;

using Ranges = std::vector<QSGenericRange<int>>;

// Four paragraphs: [0, 11) "INT. HOUSE\r", [11, 22) "Bob walks.\r", [22, 26) "BOB\r" and
// [26, 30) "Hi.\r"; runs on the first, second and last.
class SPParagraphDataMgrTest : public EngineTextTest {
public:
    void SetUp() override {
        // Some tests call SetUp again for each of their cases, so the runs of the case before must
        // go first.
        mManager.SetRuns({});
        mText = NewText();
        mText->InsertText("INT. HOUSE\rBob walks.\rBOB\rHi.\r", range::DOCUMENT, false, false);
        // The text is set before any run is added, since a run is given by an offset alone and
        // gets its range from the paragraph there.
        mManager.SetText(mText.get());
        for (int start : {0, 11, 26})
            AddRun(start, "run at " + std::to_string(start));
    }

    QSSPParagraphRun& AddRun(int offset, const std::string& label) {
        QSSPParagraphRun run;
        run.SetLabel(label);
        mManager.InsertRunCopy(run, offset);
        // The manager stores a copy, so the run is looked up again. The reference points into the
        // manager's vector; do not hold it across another insertion, which may move the runs.
        return *mManager.FindRunAt(QSPositionSpec(offset));
    }
    void Insert(const std::string& text, int at) {
        mText->InsertText(text, QSRangeSpec(at, at), false, false);
        // The manager is told after the text has changed, with a positive length for text that
        // came in.
        mManager.UpdateArray(static_cast<int>(text.size()), QSPositionSpec(at));
    }
    void Delete(int start, int end) {
        mText->Editing().RemoveText(QSRangeSpec(start, end));
        // A deletion is reported as a negative length at its start: removing [11, 22) is -11 at
        // 11.
        mManager.UpdateArray(start - end, QSPositionSpec(start));
    }
    Ranges RunRanges() const {
        Ranges ranges;
        for (const QSSPParagraphRun& run : mManager.GetRuns())
            ranges.push_back(run.GetRange());
        return ranges;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (const QSSPParagraphRun& run : mManager.GetRuns())
            labels.push_back(run.GetLabel());
        return labels;
    }

    std::shared_ptr<QSRozavText> mText;
    QSSPParagraphDataMgr mManager;
};

TEST_F(SPParagraphDataMgrTest, RunsFollowEachEdit) {
    struct Case {
        const char* name;
        std::function<void(SPParagraphDataMgrTest&)> edit;
        Ranges expected;
        std::vector<std::string> labels;
    };
    const std::vector<std::string> all{"run at 0", "run at 11", "run at 26"};
    // Positions follow from the layout of the fixture. Removing the break at 10 joins the first
    // two paragraphs into one of 10 + 11 = 21 characters, so the first run becomes [0, 21), the
    // second run goes and the last moves from 26 to 25. Emptying the last paragraph leaves its run
    // with the empty range [26, 26).
    const std::vector<Case> cases = {
        {"typing inside a paragraph with a run grows it and moves the later ones",
         [](auto& t) { t.Insert("xx", 15); },
         {{0, 11}, {11, 24}, {28, 32}},
         all},
        {"a paragraph break pasted at a run's start moves the run with its text",
         [](auto& t) { t.Insert("NEW\r", 11); },
         {{0, 11}, {15, 26}, {30, 34}},
         all},
        {"typing in a paragraph without a run moves only the later runs",
         [](auto& t) { t.Insert("xx", 23); },
         {{0, 11}, {11, 22}, {28, 32}},
         all},
        {"typing at the very end, after the last run's paragraph, moves no run",
         [](auto& t) { t.Insert("ab", 30); },
         {{0, 11}, {11, 22}, {26, 30}},
         all},
        {"deleting a whole paragraph drops its run",
         [](auto& t) { t.Delete(11, 22); },
         {{0, 11}, {15, 19}},
         {"run at 0", "run at 26"}},
        {"a kept run survives its paragraph's deletion",
         [](auto& t) {
             // The kept run has no text of its own left and takes the paragraph that now starts at
             // 11, "BOB\r", as [11, 15), while the last run moves back by 11.
             t.mManager.GetRunAt(1)->SetKeepOnDelete(true);
             t.Delete(11, 22);
         },
         {{0, 11}, {11, 15}, {15, 19}},
         all},
        {"deleting the break between two paragraphs with runs keeps the first run",
         [](auto& t) { t.Delete(10, 11); },
         {{0, 21}, {25, 29}},
         {"run at 0", "run at 26"}},
        {"deleting text without runs only moves the later runs",
         [](auto& t) { t.Delete(23, 25); },
         {{0, 11}, {11, 22}, {24, 28}},
         all},
        {"deleting the last paragraph's text to the old end keeps its run",
         [](auto& t) { t.Delete(26, 30); },
         {{0, 11}, {11, 22}, {26, 26}},
         all},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case edits the text, so each needs the starting state built anew.
        SetUp();
        c.edit(*this);
        EXPECT_EQ(RunRanges(), c.expected);
        EXPECT_EQ(Labels(), c.labels);
    }
}

TEST_F(SPParagraphDataMgrTest, ARunNotPlacedYetIsLeftAloneByEdits) {
    // InsertRunAt adds a run that has no valid range until one is set, unlike InsertRunCopy, which
    // places it on a paragraph.
    mManager.InsertRunAt(QSPositionSpec(30))->SetLabel("unplaced");
    Insert("xx", 15);
    Insert("yy", mText->GetTextLength());
    Delete(0, 11);
    // Of four runs the deletion drops only the one on [0, 11). The unplaced run is still last, so
    // it is now at index 2.
    ASSERT_EQ(mManager.GetRuns().size(), 3u);
    EXPECT_EQ(mManager.GetRuns()[2].GetLabel(), "unplaced");
    EXPECT_FALSE(mManager.GetRuns()[2].GetRange().IsValid());
}

// A run inserted before others moves each of them along the vector: each keeps its own fields
// and user data, and a copy made before keeps what it had.
TEST_F(SPParagraphDataMgrTest, RunsInsertedBeforeOthersLeaveEachItsOwnData) {
    // The first run makes way, so that the new one goes in at the front and shifts the other two.
    mManager.RemoveRunsIf([](const QSSPParagraphRun& run) { return run.GetRange().start == 0; });
    mManager.FindRunAt(QSPositionSpec(11))->SetNumber("2");
    // A copy and not a reference: the insertion that follows moves the runs in the vector, and the
    // copy must not change with them.
    const QSSPParagraphRun kept = *mManager.FindRunAt(QSPositionSpec(26));
    AddRun(0, "new run");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"new run", "run at 11", "run at 26"}));
    EXPECT_EQ(RunRanges(), (Ranges{{0, 11}, {11, 22}, {26, 30}}));
    // The new run takes the place where the run numbered "2" stood, but must not pick up its
    // number.
    EXPECT_EQ(mManager.FindRunAt(QSPositionSpec(0))->GetNumber(), "");
    EXPECT_EQ(mManager.FindRunAt(QSPositionSpec(11))->GetNumber(), "2");
    EXPECT_EQ(kept.GetLabel(), "run at 26");
    EXPECT_EQ(mManager.FindRunAt(QSPositionSpec(26))->GetUserData(), kept.GetUserData());
}

TEST_F(SPParagraphDataMgrTest, LooksUpRunsByPositionIndexAndRange) {
    EXPECT_EQ(mManager.FindRunAt(QSPositionSpec(5))->GetRange(), (QSGenericRange<int>{0, 11}));
    // Position 23 is in "BOB\r", the paragraph without a run; the run before it is not given
    // instead.
    EXPECT_EQ(mManager.FindRunAt(QSPositionSpec(23)), nullptr);
    struct Case {
        int offset;
        int after;
        int atOrBefore;
    };
    // With true the index is that of the first run starting at or after the offset, with false
    // that of the last one starting at or before it. Offset 24 lies between the runs at 11 and 26
    // and gives 2 and 1. After the last run, true gives 3, the number of runs, so the index must
    // be checked before use.
    for (const Case& c : {Case{0, 0, 0}, Case{11, 1, 1}, Case{24, 2, 1}, Case{30, 3, 2}}) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(mManager.GetRunIndexAt(QSPositionSpec(c.offset), true), c.after);
        EXPECT_EQ(mManager.GetRunIndexAt(QSPositionSpec(c.offset), false), c.atOrBefore);
    }
    // A run that ends where the range starts touches it.
    EXPECT_EQ(mManager.GetRunsInRange({12, 26}).size(), 1u);
    // The end of the range does not touch: the run at 26 is left out here, and comes in only when
    // the range reaches 27.
    EXPECT_EQ(mManager.GetRunsInRange({11, 26}).size(), 2u);
    EXPECT_EQ(mManager.GetRunsInRange({10, 27}).size(), 3u);
    EXPECT_EQ(mManager.GetRunAt(3), nullptr);
    EXPECT_EQ(mManager.GetRunAt(-1), nullptr);

    QSSPParagraphDataMgr empty;
    // With no runs the answer is -1 and not the number of runs, so callers have to expect both.
    EXPECT_EQ(empty.GetRunIndexAt(QSPositionSpec(0), true), -1);
}

TEST_F(SPParagraphDataMgrTest, VisitsTheRunsOfARangeUntilStopped) {
    std::vector<std::string> seen;
    mManager.VisitParagraphRuns(range::DOCUMENT, [&](QSSPParagraphRun& run) {
        seen.push_back(run.GetLabel());
        return kVisitContinue;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"run at 0", "run at 11", "run at 26"}));
    seen.clear();
    // The range starts inside the first paragraph, and its run is visited although it starts
    // before 5. Returning kVisitStop ends the visit after that one.
    mManager.VisitParagraphRuns(QSRangeSpec(5, 30), [&](QSSPParagraphRun& run) {
        seen.push_back(run.GetLabel());
        return kVisitStop;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"run at 0"}));
}

TEST_F(SPParagraphDataMgrTest, StoredVectorLeavesEmptyRunsOutAndReadsBack) {
    // This run has a range but no label or other content, which is what counts as empty when
    // storing.
    mManager.InsertRunAt(QSPositionSpec(22))->SetRange({22, 26});
    ASSERT_EQ(mManager.GetRuns().size(), 4u);
    QSSPParagraphDataMgr copy;
    QSRoundTrip(mManager, copy);
    // Writing also removes the empty run from the manager that is written, not just from the
    // stream, so its indexes can change by storing it.
    EXPECT_EQ(mManager.GetRuns().size(), 3u);
    ASSERT_EQ(copy.GetRuns().size(), 3u);
    EXPECT_EQ(copy.GetRuns()[2].GetLabel(), "run at 26");
    EXPECT_EQ(copy.GetRuns()[2].GetRange(), (QSGenericRange<int>{26, 30}));

    QSSPParagraphDataMgr blank;
    blank.InsertRunAt(QSPositionSpec(0));
    // A framed object holding a count of 0.
    EXPECT_EQ(QSHexOfObject(blank), "00 00 00 04 00 00 00 00");
    EXPECT_TRUE(blank.GetRuns().empty());
}

TEST_F(SPParagraphDataMgrTest, TruncatedVectorLeavesTheRunsAsTheyWere) {
    const std::string hex = QSHexOfObject(mManager);
    QSSPParagraphDataMgr target;
    target.InsertRunCopy(*mManager.GetRunAt(0), 0);
    // Each byte is two digits with a space between bytes, so dropping eight characters takes off
    // the last three bytes. The target holds a run beforehand, to show that a failed read does not
    // clear it.
    EXPECT_THROW(QSReadObjectFromHex(target, hex.substr(0, hex.size() - 8)), QSException);
    ASSERT_EQ(target.GetRuns().size(), 1u);
    EXPECT_EQ(target.GetRuns()[0].GetLabel(), "run at 0");
}

TEST_F(SPParagraphDataMgrTest, AssigningAnotherKindOfRunFails) {
    // InsertRunCopy accepts the base type, so a run of the wrong kind compiles and is refused only
    // when it runs. That is why other code can cast the manager's runs to QSSPParagraphRun.
    class OtherRun : public QSAbstractParagraphRun {};
    EXPECT_THROW(mManager.InsertRunCopy(OtherRun(), 0), std::bad_cast);
}

} // namespace

// A batch of deletions from the last to the first leaves the runs as deleting one range at a time
// leaves them, with look-ups between the deletions, also when an insertion or a deletion after an
// earlier one comes between, or a deletion empties a run.
TEST_F(SPParagraphDataMgrTest, DeletionsFromTheLastLeaveTheRunsAsSingleDeletionsDo) {
    // (start, end) a deletion; (at, -1) an insertion of "xy".
    using Edit = std::pair<int, int>;
    struct Case {
        const char* name;
        std::vector<Edit> edits;
    };
    // Each position refers to the text as the edits before it have left it. Working from the end,
    // a deletion does not shift the places still to come; the insertion at 64 and the deletion at
    // 85 are there to break that pattern.
    const std::vector<Case> cases = {
        {"inside paragraphs", {{100, 103}, {75, 77}, {52, 55}, {30, 31}, {3, 6}}},
        {"a whole paragraph and a paragraph break", {{96, 99}, {60, 72}, {47, 48}, {20, 22}}},
        {"touching ranges", {{58, 60}, {55, 58}, {9, 10}}},
        {"an insertion between them", {{90, 92}, {64, -1}, {40, 44}, {2, 4}}},
        {"a deletion after an earlier one", {{80, 83}, {30, 33}, {85, 88}, {5, 7}}},
        {"a paragraph left empty", {{108, 119}, {36, 38}}},
    };
    const auto build = [&] {
        SetUp();
        // With no runs held, the whole text can be replaced below without reporting it to the
        // manager.
        mManager.SetRuns({});
        std::string text;
        for (int n = 0; n < 10; ++n)
            text += "Paragraph " + std::to_string(n) + std::string(size_t(n % 3), '!') + "\r";
        mText->InsertText(text, range::DOCUMENT, false, false);
        // The offset only picks a paragraph, as lengths vary from 12 to 14. For n = 2 it is 24,
        // which lies in the paragraph [12, 25), so "run 2" starts at 12; the number in a label is
        // not that of its paragraph.
        for (int n : {0, 2, 3, 5, 8, 9})
            AddRun(mText->GetParagraphRange(n * 12).start, "run " + std::to_string(n));
    };
    // Returns the labels found along the way, so that the two passes can be compared during the
    // edits and not only at the end.
    const auto apply = [&](const std::vector<Edit>& edits) {
        std::vector<std::string> looked;
        for (const auto& [start, end] : edits) {
            if (end < 0) {
                Insert("xy", start);
                continue;
            }
            Delete(start, end);
            // What the text's listeners ask after each deletion: the runs about it.
            const QSGenericRange<int> paragraph = mText->GetParagraphRange(start);
            for (QSAbstractParagraphRun* run : mManager.GetRunsInRange(paragraph))
                looked.push_back(static_cast<QSSPParagraphRun&>(*run).GetLabel());
            // And a look-up far after it, which finds the runs there where they now are.
            for (const int at : {start, mText->GetTextLength() - 2}) {
                // A position without a run is recorded as "none", so a miss in one pass and a hit
                // in the other shows up as a difference.
                const QSSPParagraphRun* held = mManager.FindRunAt(QSPositionSpec(at));
                looked.push_back(held ? held->GetLabel() : "none");
            }
        }
        return looked;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        const std::vector<std::string> looked = apply(c.edits);
        const Ranges ranges = RunRanges();
        const std::vector<std::string> labels = Labels();

        build();
        // The same edits go through the same helpers; only this pair of calls differs. Look-ups
        // made inside the batch must already be right, whereas the full list of runs is read only
        // after the batch has ended.
        mManager.BeginDeletionsFromLast();
        EXPECT_EQ(apply(c.edits), looked);
        mManager.EndDeletionsFromLast();
        EXPECT_EQ(RunRanges(), ranges);
        EXPECT_EQ(Labels(), labels);
    }
}
