#include "../ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qs::test;

// The engine reports every change of the characters to the text, which keeps its records in step.
class SPTextBookkeepingTest : public ScriptTextTest {
protected:
    void Insert(const std::string& text, int at) {
        mText->QSRozavText::InsertText(text, QSRangeSpec(at, at), false, false);
    }
    void Delete(int start, int end) { mText->QSRozavText::RemoveText(QSRangeSpec(start, end)); }
};

TEST_F(SPTextBookkeepingTest, ParagraphRunsFollowEachChangeOfTheCharacters) {
    QSSPParagraphDataMgr& runs = mText->GetParagraphDataMgr();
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

} // namespace
