/*
 * Checks how revision marks are stored in the text's styles, read back, cleaned up and turned into
 * line marks, page colours and page labels. SetRevisions fills a manager with sets; the marks in
 * the text hold a set's id, while many queries answer with its index in that list. Changing the
 * list therefore changes what existing marks mean, and several tests swap the list halfway to see
 * what becomes of them.
 */
#include "script/text/QSSPTextRevisionMarks.h"

#include "core/notify/QSNotificationNames.h"
#include "script/pages/QSLockedPageMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/revisions/QSRevisionPageColors.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace qs::test;

namespace {

// Sets of the ids, oldest first, the first on blue pages and the rest on pink.
void SetRevisions(QSRevisionMgr& manager, const std::vector<int>& ids) {
    manager.GetRevisions()->clear();
    for (const int id : ids) {
        QSRevisionObject revision;
        revision.SetID(id);
        // The list is still empty for the first id alone, so {2, 5} gives set 2 the page colour at
        // 1 and set 5 the one at 2.
        revision.SetPageColor(GetRevisionPageColorAt(manager.GetRevisions()->empty() ? 1 : 2));
        manager.GetRevisions()->push_back(revision);
    }
}

class QSSPTextRevisionMarksTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // The ids differ from their indexes 0 and 1, so a mix-up of the two shows in the results.
        SetRevisions(mText->GetTextData().GetRevisionMgr(), {2, 5});
    }

    // The range stops one short of the next paragraph's start, which leaves out the character that
    // ends the paragraph. The last paragraph has no successor and runs to the end of the text.
    QSRangeSpec Paragraph(int index) {
        const int end = index + 1 < static_cast<int>(mStarts.size()) ? mStarts[index + 1] - 1
                                                                     : mText->GetTextLength();
        return QSRangeSpec(mStarts[index], end);
    }

    ScopedFixedWidthLayout mLayout;
};

TEST_F(QSSPTextRevisionMarksTest, MarksAreReadAndSetInTheStylesOfTheText) {
    // The pair holds the id, 0 for unmarked text, and whether the whole range agrees on it.
    EXPECT_EQ(QSSPTextRevisionMarks::GetRevisionIdAt(*mText, Paragraph(1)),
              std::make_pair(0, true));
    mText->RevisionMarks().SetRevisionId(2, Paragraph(1));
    mText->RevisionMarks().SetRevisionId(5, Paragraph(4));
    EXPECT_EQ(QSSPTextRevisionMarks::GetRevisionIdAt(*mText, Paragraph(1)),
              std::make_pair(2, true));
    // Paragraph 0 is unmarked and paragraph 1 belongs to set 2, so the range is mixed and the
    // second value is false.
    EXPECT_FALSE(
        QSSPTextRevisionMarks::GetRevisionIdAt(*mText, QSRangeSpec(mStarts[0], mStarts[2])).second);
    EXPECT_TRUE(QSSPTextRevisionMarks::HasRevisionInRange(*mText, 2, QSRangeSpec(0, mStarts[3])));
    // Set 5 marks paragraph 4, which lies beyond the end of this range at paragraph 3.
    EXPECT_FALSE(QSSPTextRevisionMarks::HasRevisionInRange(*mText, 5, QSRangeSpec(0, mStarts[3])));
    // The answer is an index: 1 is set 5, the later of the two sets used.
    EXPECT_EQ(mText->PageNumbers().GetHighestRevisionInRange({0, mText->GetTextLength()}), 1);
    EXPECT_TRUE(mText->RevisionMarks().IsRevisionIndexUsed(1));
    EXPECT_EQ(mText->RevisionMarks().FindRevisionOnPage(0), 2) << "the first set in list order";
}

TEST_F(QSSPTextRevisionMarksTest, CleaningAfterASetIsDeletedRemovesOnlyItsMarks) {
    mText->RevisionMarks().SetRevisionId(2, Paragraph(1));
    mText->RevisionMarks().SetRevisionId(5, Paragraph(4));
    SetRevisions(mText->GetTextData().GetRevisionMgr(), {2});
    // The recorder starts after the marks are set, so what it sees comes from the cleaning and not
    // from the set-up.
    qs::test::NotificationRecorder modified({QSNotificationNames::kDocModified});
    mText->RevisionMarks().RemoveUnknownRevisionMarks();
    EXPECT_FALSE(modified.mSeen.empty());
    EXPECT_EQ(QSSPTextRevisionMarks::GetRevisionIdAt(*mText, Paragraph(4)),
              std::make_pair(0, true));
    EXPECT_EQ(QSSPTextRevisionMarks::GetRevisionIdAt(*mText, Paragraph(1)),
              std::make_pair(2, true));
    EXPECT_FALSE(mText->RevisionMarks().IsRevisionIndexUsed(1));
}

TEST_F(QSSPTextRevisionMarksTest, ALineDrawsWithTheLaterOfItsSetsUntilTheKeyChanges) {
    // The key names the line being drawn. Setting the same key again keeps the set gathered so
    // far; a different key starts from none, which is -1.
    mText->RevisionMarks().SetRevisionDrawKey(7);
    EXPECT_EQ(mText->RevisionMarks().AddRevisionToDraw(5), 5);
    // Set 2 comes before set 5 in the list, so adding it later does not replace 5.
    EXPECT_EQ(mText->RevisionMarks().AddRevisionToDraw(2), 5);
    EXPECT_EQ(mText->RevisionMarks().AddRevisionToDraw(9), 5) << "an unknown id changes nothing";
    mText->RevisionMarks().SetRevisionDrawKey(7);
    EXPECT_EQ(mText->RevisionMarks().GetRevisionToDraw(), 5);
    mText->RevisionMarks().SetRevisionDrawKey(8);
    EXPECT_EQ(mText->RevisionMarks().GetRevisionToDraw(), -1);
    EXPECT_EQ(mText->RevisionMarks().AddRevisionToDraw(2), 2);
    EXPECT_EQ(mText->RevisionMarks().AddRevisionToDraw(9), 2);
}

TEST_F(QSSPTextRevisionMarksTest, ColouredPagesTakeTheColourOfTheirRevision) {
    mText->RevisionMarks().SetRevisionId(5, Paragraph(1));
    // A marked page keeps the background colour until page colours are switched on.
    EXPECT_EQ(mText->GetPageColor(0), mText->GetBackgroundColor());
    mText->GetTextData().GetRevisionMgr().SetShowPageColor(true);
    EXPECT_EQ(mText->GetPageColor(0), GetRevisionPageColorAt(2));
    EXPECT_EQ(mText->GetAlternatePageColor(0), QSColor(65535, 65535, 65535));
}

TEST_F(QSSPTextRevisionMarksTest, OnlyALockedLabelWithLettersAfterItsNumberIsSuffixed) {
    // Paragraphs are added at the end until there are three pages, so that a locked page follows
    // the one that grows below.
    while (mText->Pages().GetPageCount(true) < 3) {
        const int end = mText->GetTextLength();
        mText->InsertText("\rMore action.", QSRangeSpec(end, end), false, false);
    }
    EXPECT_FALSE(mText->PageNumbers().IsPageLabelSuffixed(1));
    mText->PageNumbers().GetLockedPageMgr().LockPages();
    // Locking alone gives plain numbers, and a plain number has no suffix.
    EXPECT_FALSE(mText->PageNumbers().IsPageLabelSuffixed(1));
    // Text enough for a page more inside the first locked page makes an A-page after it.
    const int inside = mText->GetPageRange(0).start + 1;
    std::string lines;
    for (int i = 0; i < 60; ++i)
        lines += "Inserted.\r";
    mText->InsertText(lines, QSRangeSpec(inside, inside), false, false);
    ASSERT_GE(mText->Pages().GetPageCount(true), 4);
    // Page 1 is now the new page between locked pages 1 and 2, hence "1A"; page 0 keeps its plain
    // label.
    EXPECT_EQ(mText->FormatPageNumber(1), "1A");
    EXPECT_TRUE(mText->PageNumbers().IsPageLabelSuffixed(1));
    EXPECT_FALSE(mText->PageNumbers().IsPageLabelSuffixed(0));
}

} // namespace

// The marks know the sets only through the manager installed in them: a part of the text with
// none knows no set, and the drawing cache forgets a set the manager no longer has.
TEST_F(QSSPTextRevisionMarksTest, SetsAreKnownOnlyThroughTheManagerThatIsInstalled) {
    // A separate object over the same text, with no manager installed: lookups answer -1 and pages
    // are not coloured.
    QSSPTextRevisionMarks marks(*mText);
    EXPECT_EQ(marks.GetRevisionIndex(2), -1);
    EXPECT_EQ(marks.GetRevisionIDAt(0), -1);
    EXPECT_FALSE(marks.GetColorPages());
    EXPECT_EQ(marks.AddRevisionToDraw(2), -1);

    QSRevisionMgr revisions;
    // An id of 0 takes up index 0, so set 5 stands at index 2, yet looking up 0 still finds
    // nothing.
    SetRevisions(revisions, {0, 2, 5});
    revisions.SetShowPageColor(true);
    marks.SetRevisionMgr(&revisions);
    EXPECT_EQ(marks.GetRevisionIndex(5), 2);
    EXPECT_EQ(marks.GetRevisionIndex(0), -1) << "0 marks no revision, whatever the list holds";
    EXPECT_EQ(marks.GetRevisionIDAt(1), 2);
    EXPECT_TRUE(marks.GetColorPages());

    marks.SetRevisionDrawKey(1);
    EXPECT_EQ(marks.AddRevisionToDraw(5), 5);
    // The installed manager is the same object with a shorter list. The gathered set 5 is no
    // longer found in it, so set 2 takes its place, and adding 5 afterwards changes nothing.
    SetRevisions(revisions, {2});
    EXPECT_EQ(marks.AddRevisionToDraw(2), 2) << "the cached set is gone from the list";
    EXPECT_EQ(marks.AddRevisionToDraw(5), 2);
}
