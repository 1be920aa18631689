#include "script/headers/QSSPHeaderDisplayObject.h"

#include "script/runs/QSSPParagraphDataMgr.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Two numbered scenes of several pages each, a labelled paragraph at the start, and pages that
// begin before the first heading.
class QSSPHeaderDisplayObjectTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // Each action paragraph takes several lines, so that a few make a page.
        std::string block;
        for (int i = 0; i < 40; ++i)
            block += "Lines of action. ";
        std::vector<Paragraph> all;
        for (int i = 0; i < 12; ++i)
            all.push_back({QSElement::kAction, block});
        all.push_back({QSElement::kSceneHeading, "INT. HALL - DAY"});
        for (int i = 0; i < 24; ++i)
            all.push_back({QSElement::kAction, block});
        all.push_back({QSElement::kSceneHeading, "EXT. YARD - NIGHT"});
        for (int i = 0; i < 24; ++i)
            all.push_back({QSElement::kAction, block});
        Build(all);
        mText->SetPaperName("US Letter");
        mHall = mStarts[12];
        mYard = mStarts[37];
        RunAt(mHall).SetNumber("12");
        RunAt(mYard).SetNumber("12A");
        RunAt(mStarts[2]).SetLabel("Cold open");
    }

    // The paragraph's run, made when the paragraph has none yet.
    QSSPParagraphRun& RunAt(int offset) {
        QSSPParagraphDataMgr& runs = mText->GetTextData().GetParagraphDataMgr();
        if (!runs.FindRunAt(QSPositionSpec(offset)))
            runs.InsertRunCopy(QSSPParagraphRun(), offset);
        return *runs.FindRunAt(QSPositionSpec(offset));
    }

    std::string Label(int kind, int page) {
        const std::unique_ptr<QSHeaderDisplayObject> label = mText->NewHeaderDisplayObject(kind);
        return label->GetLabelText(page);
    }
    int PageOf(int offset) { return mText->Pages().GetPageAt(QSPositionSpec(offset), true); }

    ScopedFixedWidthLayout mLayout;
    int mHall = 0;
    int mYard = 0;
};

TEST_F(QSSPHeaderDisplayObjectTest, SceneNumberIsTheSceneInProgressAtThePageTop) {
    ASSERT_GT(PageOf(mHall), 0);
    EXPECT_EQ(Label(QSHeaderDisplayObject::kSceneNumberLabel, 0), "");
    EXPECT_EQ(Label(QSHeaderDisplayObject::kSceneNumberLabel, PageOf(mHall) + 1), "12");
    EXPECT_EQ(Label(QSHeaderDisplayObject::kSceneNumberLabel, PageOf(mYard) + 1), "12A");
}

TEST_F(QSSPHeaderDisplayObjectTest, ParagraphLabelIsTheNearestLabelManyPagesBack) {
    const int last = mText->Pages().GetPageCount(true) - 1;
    ASSERT_GT(last, 3);
    EXPECT_EQ(Label(QSHeaderDisplayObject::kParagraphLabel, last), "Cold open");
    EXPECT_EQ(Label(QSHeaderDisplayObject::kParagraphLabel, 0), "");
}

// A script without sets gets the default set once it is asked for its active set.
TEST_F(QSSPHeaderDisplayObjectTest, RevisionLabelsOfAScriptWithoutSetsAndPageNumbers) {
    EXPECT_EQ(Label(QSHeaderDisplayObject::kCollatedRevisionsLabel, 1), "");
    EXPECT_EQ(Label(QSHeaderDisplayObject::kActiveRevisionLabel, 1), "Red");
    EXPECT_EQ(Label(QSHeaderDisplayObject::kPageNumberLabel, 1), "2");
}

} // namespace
