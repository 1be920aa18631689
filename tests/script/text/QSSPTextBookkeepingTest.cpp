#include "script/text/QSSPTextLocalCommandDelegate.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qs::test;

// The engine reports every change of the characters to the text, which keeps its records in step.
class SPTextBookkeepingTest : public ScriptTextTest {
protected:
    void Insert(const std::string& text, int at) {
        mText->QSRozavText::InsertText(text, QSRangeSpec(at, at), false, false);
    }
    void Delete(int start, int end) { mText->Editing().RemoveText(QSRangeSpec(start, end)); }
};

TEST_F(SPTextBookkeepingTest, ParagraphRunsFollowEachChangeOfTheCharacters) {
    QSSPParagraphDataMgr& runs = mText->GetTextData().GetParagraphDataMgr();
    for (int paragraph : {0, 2, 8}) {
        QSSPParagraphRun run;
        run.SetLabel("p" + std::to_string(paragraph));
        runs.InsertRunCopy(run, mStarts[static_cast<size_t>(paragraph)]);
    }
    Insert("BIG ", mStarts[1]);
    EXPECT_EQ(runs.FindRunAt(QSPositionSpec(mStarts[2] + 4))->GetLabel(), "p2");
    // The cue, its parenthetical and dialogue go; the run of the cue with them.
    Delete(mStarts[2] + 4, mStarts[5] + 4);
    ASSERT_EQ(runs.GetRuns().size(), 2u);
    EXPECT_EQ(runs.GetRuns()[1].GetLabel(), "p8");
    const int heading = mStarts[8] + 4 - (mStarts[5] - mStarts[2]);
    EXPECT_EQ(runs.GetRuns()[1].GetRange().start, heading);
}

// A highlighted selection deleted takes every run wholly inside it, unless the run is kept for
// its paragraph; any other deletion keeps the run of a last paragraph it reaches the end of.
TEST_F(SPTextBookkeepingTest, DeletingTheHighlightedSelectionTakesTheRunsWhollyInsideIt) {
    const struct Case {
        const char* name;
        bool highlighted;
        bool keepLast;
        size_t runsLeft;
    } cases[] = {
        {"the selection", true, false, 0},
        {"the selection, the last run kept", true, true, 1},
        {"another range", false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        QSSPParagraphDataMgr& runs = mText->GetTextData().GetParagraphDataMgr();
        runs.InsertRunCopy(QSSPParagraphRun(), mStarts[8]);
        runs.InsertRunCopy(QSSPParagraphRun(), mStarts[9]);
        runs.FindRunAt(QSPositionSpec(mStarts[9]))->SetKeepOnDelete(c.keepLast);
        const QSGenericRange<int> last(mStarts[8] - 1, mText->GetTextLength());
        mText->Selection().SetSelection(
            QSRangeSpec(c.highlighted ? last : QSGenericRange<int>(0, 0)), false);
        mText->DeleteText(QSRangeSpec(last), -1);
        EXPECT_EQ(runs.GetRuns().size(), c.runsLeft);
        EXPECT_EQ(mText->Observers().GetRozavTextDelegate(), nullptr)
            << "the rule lasts for one edit";
    }
}

struct KeptRangesCase {
    const char* what;
    std::vector<QSGenericRange<int>> ranges;
    int insertAt;    // -1: no insertion
    int deleteStart; // with deleteEnd; equal: no deletion
    int deleteEnd;
    std::vector<QSGenericRange<int>> after;
};

class SPTextKeptRangesTest : public SPTextBookkeepingTest,
                             public testing::WithParamInterface<KeptRangesCase> {};

// The delegate's kept ranges move with every edit that reaches the text, whatever its source.
TEST_P(SPTextKeptRangesTest, TheDelegatesKeptRangesFollowEachChangeOfTheCharacters) {
    const KeptRangesCase& each = GetParam();
    QSSPTextLocalCommandDelegate delegate;
    mText->SetCommandDelegate(&delegate);
    delegate.GetKeptRanges() = QSRangeRegion(each.ranges);
    if (each.insertAt >= 0)
        Insert("BIG ", each.insertAt);
    if (each.deleteStart != each.deleteEnd)
        Delete(each.deleteStart, each.deleteEnd);
    EXPECT_EQ(delegate.GetKeptRanges().GetRanges(), each.after) << each.what;
    mText->SetCommandDelegate(nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, SPTextKeptRangesTest,
    testing::Values(
        KeptRangesCase{"insertion before pushes", {{10, 20}}, 2, 0, 0, {{14, 24}}},
        KeptRangesCase{"insertion inside grows", {{10, 20}}, 15, 0, 0, {{10, 24}}},
        KeptRangesCase{"insertion at the start pushes", {{10, 20}}, 10, 0, 0, {{14, 24}}},
        KeptRangesCase{"insertion at the end leaves", {{10, 20}}, 20, 0, 0, {{10, 20}}},
        KeptRangesCase{"deletion before pulls", {{10, 20}}, -1, 2, 6, {{6, 16}}},
        KeptRangesCase{"deletion across the start cuts", {{10, 20}}, -1, 8, 12, {{8, 16}}},
        KeptRangesCase{
            "deletion over a range drops it", {{10, 20}, {30, 34}}, -1, 9, 21, {{18, 22}}},
        KeptRangesCase{"deletion inside shrinks", {{10, 20}}, -1, 12, 15, {{10, 17}}}));

} // namespace
