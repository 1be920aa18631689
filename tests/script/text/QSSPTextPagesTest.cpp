#include "script/text/QSSPText.h"

#include "script/pages/QSLockedPageMgr.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;
namespace range = qs::textinterface::range;

namespace {

class QSSPTextPagesTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mText->SetPaperName("US Letter");
    }

    // Adds action paragraphs of one line each until the text has the number of pages.
    void GrowToPages(int pages) {
        while (mText->Pages().GetPageCount(true) < pages) {
            const int end = mText->GetTextLength();
            mText->InsertText("\rMore action.", QSRangeSpec(end, end), false, false);
        }
    }

    ScopedFixedWidthLayout mLayout;
};

} // namespace

TEST_F(QSSPTextPagesTest, TenParagraphsFitOneUSLetterPage) {
    EXPECT_EQ(mText->GetPaperName(), "US Letter");
    EXPECT_EQ(mText->Pages().GetPageCount(true), 1);
    EXPECT_EQ(mText->Pages().GetPageAt(QSPositionSpec(mStarts.back()), true), 0);
    EXPECT_EQ(mText->FormatPageNumber(0), "1");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(mStarts[2], mStarts[2])),
              QSElement::kCharacter);
}

TEST_F(QSSPTextPagesTest, UnlockedPageNumbersParseAsPlainNumbersFromTheFirstPage) {
    GrowToPages(3);
    mText->GetHeaderMgr().SetFirstPage(4); // pages are numbered 5, 6, 7
    struct Case {
        const char* text;
        int page;
    };
    for (const Case c : {Case{"5", 0}, Case{"7", 2}, Case{"3", 0}, Case{"8", -1}, Case{"6A", -1},
                         Case{"six", -2}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(mText->ParsePageNumber(c.text), c.page);
    }
    EXPECT_EQ(mText->FormatPageNumber(1), "6");
}

TEST_F(QSSPTextPagesTest, LockedPagesNumberAndParseByTheirLabels) {
    GrowToPages(3);
    mText->GetHeaderMgr().SetFirstPage(4);
    QSLockedPageMgr& pages = mText->PageNumbers().GetLockedPageMgr();
    EXPECT_EQ(pages.GetText(), &mText->PageNumbers());
    pages.LockPages();
    ASSERT_TRUE(pages.ArePagesLocked());
    EXPECT_EQ(mText->FormatPageNumber(0), "5");
    EXPECT_EQ(mText->FormatPageNumber(2), "7");
    const int secondPageStart = mText->GetPageRange(1).start;
    EXPECT_EQ(mText->FormatPageNumberAt(*mText, QSPositionSpec(secondPageStart)), "6");
    EXPECT_EQ(mText->ParsePageNumber("6"), 1);
    // A label that no page has names the page after the last.
    EXPECT_EQ(mText->ParsePageNumber("6B"), 3);
}

TEST_F(QSSPTextPagesTest, ANewPageLockedInAOnePageScriptBreaksThereAndIsPageTwo) {
    QSLockedPageMgr& pages = mText->PageNumbers().GetLockedPageMgr();
    pages.LockPages();
    mText->Selection().SetSelection(QSRangeSpec(mStarts[5]), false);
    pages.LockPageAt(QSPositionSpec(mStarts[5]));
    EXPECT_EQ(mText->Pages().GetPageCount(true), 2);
    EXPECT_EQ(mText->GetPageRange(1).start, mStarts[5]);
    EXPECT_EQ(mText->FormatPageNumber(1), "2");
    EXPECT_EQ(pages.GetPageRun(1).mLabel, "2");
}

TEST_F(QSSPTextPagesTest, TheLinkedTextKeepsTheLockedPagesUntilTheLinkIsCleared) {
    GrowToPages(2);
    mText->PageNumbers().GetLockedPageMgr().LockPages();
    const std::vector<QSPageRun> locked = mText->PageNumbers().GetLockedPageMgr().GetPageRuns();
    mText->CreateLinkedText();
    auto* linked = dynamic_cast<QSSPText*>(mText->GetLinkedText().get());
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetScript(), mScript.get());
    EXPECT_EQ(linked->GetTopMargin(), mText->GetRawTopMargin());
    mText->UpdateLinkedText();
    EXPECT_EQ(&mText->PageNumbers().GetLockedPageMgr(), &linked->PageNumbers().GetLockedPageMgr());
    EXPECT_EQ(linked->PageNumbers().GetLockedPageMgr().GetPageRunCount(),
              static_cast<int>(locked.size()));

    linked->PageNumbers().GetLockedPageMgr().UnlockPages(true);
    mText->ClearLinkedText();
    EXPECT_EQ(mText->GetLinkedText(), nullptr);
    // What changed in the linked text's pages comes back.
    EXPECT_FALSE(mText->PageNumbers().GetLockedPageMgr().ArePagesLocked());
}

TEST_F(QSSPTextPagesTest, ClearingALinkToAPlainPagedTextOnlyDropsIt) {
    mText->PageNumbers().GetLockedPageMgr().LockPages();
    mText->QSMultiPageText::CreateLinkedText();
    mText->ClearLinkedText();
    EXPECT_EQ(mText->GetLinkedText(), nullptr);
    EXPECT_TRUE(mText->PageNumbers().GetLockedPageMgr().ArePagesLocked());
}

TEST_F(QSSPTextPagesTest, TheSentenceSwitchIsKeptAndTheTextStaysLaidOut) {
    GrowToPages(2);
    EXPECT_TRUE(mText->BreakSettings().GetBreakDialogueAndActionAtSentences());
    mText->BreakSettings().SetBreakDialogueAndActionAtSentences(false);
    EXPECT_FALSE(mText->BreakSettings().GetBreakDialogueAndActionAtSentences());
    EXPECT_EQ(mText->Pages().GetPageCount(true), 2);
}

TEST_F(QSSPTextPagesTest, InSpeedViewTheLinkedScriptHoldsTheTextWithItsElements) {
    GrowToPages(3);
    mText->SetSpeedView();
    ASSERT_TRUE(mText->IsSpeedView());
    auto* linked = dynamic_cast<QSSPText*>(mText->GetLinkedText().get());
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->GetText(range::DOCUMENT, 0), mText->GetText(range::DOCUMENT, 0));
    for (const int start : mStarts) {
        SCOPED_TRACE(start);
        EXPECT_EQ(linked->Elements().GetElementTypeInRange(QSRangeSpec(start, start)),
                  mText->Elements().GetElementTypeInRange(QSRangeSpec(start, start)));
    }
    EXPECT_EQ(mText->Pages().GetPageCount(true), 3);
    const int lastPageStart = mText->GetPageRange(2).start;
    mText->SetPageView();
    EXPECT_EQ(mText->GetLinkedText(), nullptr);
    EXPECT_EQ(mText->Pages().GetPageCount(true), 3);
    EXPECT_EQ(mText->GetPageRange(2).start, lastPageStart);
}
