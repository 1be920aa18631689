#include "script/pagemarks/QSSPTextRevisionMarks.h"

#include "core/notify/QSNotificationNames.h"
#include "script/pagemarks/QSRevisionMgr.h"
#include "script/pages/QSLockedPageMgr.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace qs::test;

namespace {

// Revision sets by id, oldest first, each with its colour.
class FakeRevisionMgr : public QSRevisionMgr {
public:
    int GetRevisionCount() const override { return static_cast<int>(mIds.size()); }
    int GetRevisionId(int index) const override {
        return index >= 0 && index < GetRevisionCount() ? mIds[static_cast<size_t>(index)] : -1;
    }
    int FindRevisionIndex(int id) const override {
        const auto found = std::find(mIds.begin(), mIds.end(), id);
        return found == mIds.end() ? -1 : static_cast<int>(found - mIds.begin());
    }
    QSColor GetRevisionColor(int index) const override { return QSColor(0, 0, 256 * (index + 1)); }
    bool GetColorPages() const override { return mColorPages; }

    std::vector<int> mIds{2, 5};
    bool mColorPages = false;
};

class QSSPTextRevisionMarksTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mText->SetRevisionMgr(&mRevisions);
    }
    void TearDown() override { mText->SetRevisionMgr(nullptr); }

    QSRangeSpec Paragraph(int index) {
        const int end = index + 1 < static_cast<int>(mStarts.size()) ? mStarts[index + 1] - 1
                                                                     : mText->GetTextLength();
        return QSRangeSpec(mStarts[index], end);
    }

    ScopedFixedWidthLayout mLayout;
    FakeRevisionMgr mRevisions;
};

TEST_F(QSSPTextRevisionMarksTest, MarksAreReadAndSetInTheStylesOfTheText) {
    EXPECT_EQ(mText->GetRevisionIdAt(Paragraph(1)), std::make_pair(0, true));
    mText->SetRevisionId(2, Paragraph(1));
    mText->SetRevisionId(5, Paragraph(4));
    EXPECT_EQ(mText->GetRevisionIdAt(Paragraph(1)), std::make_pair(2, true));
    EXPECT_FALSE(mText->GetRevisionIdAt(QSRangeSpec(mStarts[0], mStarts[2])).second);
    EXPECT_TRUE(mText->HasRevisionInRange(2, QSRangeSpec(0, mStarts[3])));
    EXPECT_FALSE(mText->HasRevisionInRange(5, QSRangeSpec(0, mStarts[3])));
    EXPECT_EQ(mText->GetHighestRevisionInRange({0, mText->GetTextLength()}), 1);
    EXPECT_TRUE(mText->IsRevisionIndexUsed(1));
    EXPECT_EQ(mText->FindRevisionOnPage(0), 2) << "the first set in list order";
}

TEST_F(QSSPTextRevisionMarksTest, CleaningAfterASetIsDeletedRemovesOnlyItsMarks) {
    mText->SetRevisionId(2, Paragraph(1));
    mText->SetRevisionId(5, Paragraph(4));
    mRevisions.mIds = {2};
    qs::test::NotificationRecorder modified({QSNotificationNames::kDocModified});
    mText->RemoveUnknownRevisionMarks();
    EXPECT_FALSE(modified.mSeen.empty());
    EXPECT_EQ(mText->GetRevisionIdAt(Paragraph(4)), std::make_pair(0, true));
    EXPECT_EQ(mText->GetRevisionIdAt(Paragraph(1)), std::make_pair(2, true));
    EXPECT_FALSE(mText->IsRevisionIndexUsed(1));
}

TEST_F(QSSPTextRevisionMarksTest, ALineDrawsWithTheLaterOfItsSetsUntilTheKeyChanges) {
    mText->SetRevisionDrawKey(7);
    EXPECT_EQ(mText->AddRevisionToDraw(5), 5);
    EXPECT_EQ(mText->AddRevisionToDraw(2), 5);
    EXPECT_EQ(mText->AddRevisionToDraw(9), 5) << "an unknown id changes nothing";
    mText->SetRevisionDrawKey(7);
    EXPECT_EQ(mText->GetRevisionToDraw(), 5);
    mText->SetRevisionDrawKey(8);
    EXPECT_EQ(mText->GetRevisionToDraw(), -1);
    EXPECT_EQ(mText->AddRevisionToDraw(2), 2);
    EXPECT_EQ(mText->AddRevisionToDraw(9), 2);
}

TEST_F(QSSPTextRevisionMarksTest, ColouredPagesTakeTheColourOfTheirRevision) {
    mText->SetRevisionId(5, Paragraph(1));
    EXPECT_EQ(mText->GetPageColor(0), mText->GetBackgroundColor());
    mRevisions.mColorPages = true;
    EXPECT_EQ(mText->GetPageColor(0), mRevisions.GetRevisionColor(1));
    EXPECT_EQ(mText->GetAlternatePageColor(0), QSColor(65535, 65535, 65535));
}

TEST_F(QSSPTextRevisionMarksTest, OnlyALockedLabelWithLettersAfterItsNumberIsSuffixed) {
    while (mText->GetPageCount(true) < 3) {
        const int end = mText->GetTextLength();
        mText->InsertText("\rMore action.", QSRangeSpec(end, end), false, false);
    }
    EXPECT_FALSE(mText->IsPageLabelSuffixed(1));
    mText->GetLockedPageMgr().LockPages();
    EXPECT_FALSE(mText->IsPageLabelSuffixed(1));
    // Text enough for a page more inside the first locked page makes an A-page after it.
    const int inside = mText->GetPageRange(0).start + 1;
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += "Inserted.\r";
    mText->InsertText(lines, QSRangeSpec(inside, inside), false, false);
    ASSERT_GE(mText->GetPageCount(true), 4);
    EXPECT_EQ(mText->FormatPageNumber(1), "1A");
    EXPECT_TRUE(mText->IsPageLabelSuffixed(1));
    EXPECT_FALSE(mText->IsPageLabelSuffixed(0));
}

} // namespace

// The marks' bookkeeping needs no text: without a manager no set is known, and the drawing
// cache forgets a set the manager no longer has.
TEST(QSSPTextRevisionMarksPartTest, SetsAreKnownOnlyThroughTheManagerThatIsInstalled) {
    QSSPTextRevisionMarks marks;
    EXPECT_EQ(marks.GetRevisionIndex(2), -1);
    EXPECT_EQ(marks.GetRevisionIDAt(0), -1);
    EXPECT_FALSE(marks.GetColorPages());
    EXPECT_EQ(marks.AddRevisionToDraw(2), -1);

    FakeRevisionMgr revisions;
    revisions.mIds = {0, 2, 5};
    revisions.mColorPages = true;
    marks.SetRevisionMgr(&revisions);
    EXPECT_EQ(marks.GetRevisionIndex(5), 2);
    EXPECT_EQ(marks.GetRevisionIndex(0), -1) << "0 marks no revision, whatever the list holds";
    EXPECT_EQ(marks.GetRevisionIDAt(1), 2);
    EXPECT_TRUE(marks.GetColorPages());

    marks.SetRevisionDrawKey(1);
    EXPECT_EQ(marks.AddRevisionToDraw(5), 5);
    revisions.mIds = {2};
    EXPECT_EQ(marks.AddRevisionToDraw(2), 2) << "the cached set is gone from the list";
    EXPECT_EQ(marks.AddRevisionToDraw(5), 2);
}
