#include "script/text/QSSPTextPageBands.h"

#include "core/events/QSTimeHandler.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/headers/QSHeaderFooterTimeHandler.h"
#include "script/text/QSRavuzArazMgr.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "support/script/completion/NullRavuzArazMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Rect = QSGenericRect<int>;

// A script text shown in a view: it is active, shows a chosen rectangle and records what it
// marks for display.
class ShownScriptText : public QSSPText {
public:
    using QSSPText::QSSPText;
    bool IsTextActive() override { return mActive; }
    Rect GetVisibleBounds() override { return mVisible; }
    void InvalidateRect(const Rect& rect) override { mMarked.push_back(rect); }

    bool mActive = true;
    Rect mVisible;
    std::vector<Rect> mMarked;
};

class QSSPTextPageBandsTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mText->SetPaperName("US Letter");
        mText->BreakSettings().SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
        mShownText = std::make_unique<ShownScriptText>(mScript.get(), false);
        mShownText->SetPaperName("US Letter");
        std::string lines;
        for (int i = 0; i < 150; ++i)
            lines += "A line of the second text.\r";
        mShownText->InsertText(lines, QSRangeSpec(0, 0), false, false);
        ASSERT_GE(mShownText->Pages().GetPageCount(true), 3);
    }

    // The page's rectangle in the view, from the top of its header margin to its bottom.
    Rect PageRect(int page) {
        const QSPageBands bands = mShownText->PageBands().GetPageBandRects(page);
        const int top = bands.mHeader.y - mShownText->GetHeaderMargin();
        return {bands.mHeader.x, top, bands.mHeader.width,
                bands.mFooter.y + bands.mFooter.height - top};
    }

    ScopedFixedWidthLayout mLayout;
    // A second text of the fixture's script, made once the script is.
    std::unique_ptr<ShownScriptText> mShownText;
};

TEST_F(QSSPTextPageBandsTest, TheBandsOfAPageLieBetweenItsMarginsAndFollowFromPageToPage) {
    const Rect area = mShownText->Pages().GetPageAreaBounds();
    const QSPageInsets insets = mShownText->PageBands().GetPageInsets();
    const QSPageBands first = mShownText->PageBands().GetPageBandRects(0);
    EXPECT_EQ(first.mHeader, Rect(area.x, area.y + mShownText->GetHeaderMargin(), area.width,
                                  insets.mHeaderHeight));
    EXPECT_EQ(first.mFooter.y + first.mFooter.height, area.y + area.height);
    EXPECT_EQ(first.mDialogueTop.y + first.mDialogueTop.height, area.y + insets.mTextTop);
    EXPECT_EQ(first.mDialogueTop.height, mShownText->PageBands().GetMoreContinuedLineHeight());
    EXPECT_EQ(first.mSceneTop.height, 0) << "the scene's top mark is off in a new document";
    // The line under the page's text reaches down to the footer.
    EXPECT_GT(first.mBottom.height, 0);
    EXPECT_EQ(first.mBottom.y + first.mBottom.height, first.mFooter.y);
    EXPECT_LE(first.mBottom.y, area.y + area.height - insets.mTextBottom);

    const QSPageBands second = mShownText->PageBands().GetPageBandRects(1);
    const int step = second.mHeader.y - first.mHeader.y;
    EXPECT_GE(step, area.height);
    EXPECT_EQ(second.mFooter.y - first.mFooter.y, step);
    EXPECT_EQ(second.mBody.y - first.mBody.y, step);
}

TEST_F(QSSPTextPageBandsTest, RedrawingMarksOnlyTheBandsOfTheVisiblePages) {
    const Rect page0 = PageRect(0);
    const QSPageBands first = mShownText->PageBands().GetPageBandRects(0);
    const QSPageBands second = mShownText->PageBands().GetPageBandRects(1);
    // Page 1 whole and the top of page 2 down into the line of its continued cue; the header
    // and the scene's top line have no room in a new document, so only the cue's line shows.
    mShownText->mVisible = {page0.x, page0.y, page0.width, second.mDialogueTop.y + 5 - page0.y};
    const auto seen = [&](const Rect& band) {
        return Rect::Intersection(band, mShownText->mVisible);
    };
    struct Case {
        const char* name;
        int kind;
        std::vector<Rect> marked;
    };
    const std::vector<Case> cases = {
        {"header",
         QSSPTextPageBands::kHeaderBands,
         {seen(first.mDialogueTop), seen(second.mDialogueTop)}},
        {"footer",
         QSSPTextPageBands::kFooterBands,
         {seen(first.mDialogueTop), seen(first.mFooter), seen(second.mDialogueTop)}},
        {"bottom", QSSPTextPageBands::kBottomBand, {seen(first.mBottom)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mShownText->mMarked.clear();
        mShownText->PageBands().RedrawPageBands(c.kind, 0);
        EXPECT_EQ(mShownText->mMarked, c.marked);
    }
    // A position on a page below the visible ones redraws nothing.
    mShownText->mMarked.clear();
    const int below = mShownText->GetPageRange(2).start;
    mShownText->PageBands().RedrawPageBands(QSSPTextPageBands::kFooterBands, below);
    EXPECT_TRUE(mShownText->mMarked.empty());
}

TEST_F(QSSPTextPageBandsTest, TheTimeHandlerRedrawsThePendingPagesOnceTheTextIsShown) {
    mShownText->mVisible = PageRect(0);
    mShownText->PageBands().SetPendingHeaderPage(-1);
    mShownText->PageBands().SetPendingFooterPage(-1);
    // An edit lays its block out again: the footer from there on must be redrawn.
    mShownText->InsertText("More. ", QSRangeSpec(40, 40), false, false);
    mShownText->Pages().GetPageCount(true);
    EXPECT_NE(mShownText->PageBands().GetPendingFooterPage(), -1);
    EXPECT_LE(mShownText->PageBands().GetPendingFooterPage(), 40);
    mShownText->PageBands().SetPendingHeaderPage(0);

    QSHeaderFooterTimeHandler& handler = mShownText->PageBands().GetHeaderFooterTimeHandler();
    mShownText->mActive = false;
    mShownText->Invalidate(QSRozavTextInvalidation::kTextChangedReason, false);
    EXPECT_TRUE(handler.IsBusy());
    QSTimeHandler::RunTimeHandlers();
    EXPECT_TRUE(handler.IsBusy()) << "a text that is not shown waits";
    EXPECT_EQ(mShownText->PageBands().GetPendingHeaderPage(), 0);
    EXPECT_TRUE(mShownText->mMarked.empty());

    mShownText->mActive = true;
    handler.HandleTime();
    EXPECT_FALSE(handler.IsBusy());
    EXPECT_EQ(mShownText->PageBands().GetPendingHeaderPage(), -1);
    EXPECT_EQ(mShownText->PageBands().GetPendingFooterPage(), -1);
    EXPECT_FALSE(mShownText->mMarked.empty());
}

// RavuzAraz lists that keep the mouse events they are given.
class FakeRavuzArazMgr : public NullRavuzArazMgr {
public:
    void MouseDown(const QSTextMouseEvent& event) override { mTypes.push_back(event.mElementType); }
    std::vector<int32_t> mTypes;
};

TEST_F(QSSPTextPageBandsTest, MouseEventsAndCompletionSwitchesReachTheListsOfAShownText) {
    const QSMouseEvent click;
    EXPECT_FALSE(mShownText->HandleMouseEvent(click)) << "no lists yet";
    EXPECT_FALSE(mShownText->Typing().IsRavuzArazEnabledFor(QSElement::kCharacter));

    ScopedFake<QSRavuzArazMgr, FakeRavuzArazMgr> lists;
    lists->mTransitionOn = false;
    EXPECT_FALSE(mShownText->HandleMouseEvent(click)) << "the click goes on to the text";
    EXPECT_EQ(lists->mTypes.size(), 1u);
    const std::vector<std::pair<int32_t, bool>> switches = {{QSElement::kSceneHeading, true},
                                                            {QSElement::kTransition, false},
                                                            {QSElement::kCharacter, true},
                                                            {QSElement::kDialogue, false}};
    for (const auto& [type, enabled] : switches)
        EXPECT_EQ(mShownText->Typing().IsRavuzArazEnabledFor(type), enabled) << type;

    mShownText->mActive = false;
    EXPECT_FALSE(mShownText->HandleMouseEvent(click));
    EXPECT_EQ(lists->mTypes.size(), 1u) << "an inactive text tells no one";
    EXPECT_FALSE(mShownText->Typing().IsRavuzArazEnabledFor(QSElement::kSceneHeading));
}

TEST_F(QSSPTextPageBandsTest, TypingOverAReturnKeepsTheElementWhereTheSelectionBegan) {
    // From inside the action "Bob cooks." into the cue "BOB".
    mText->SetSelectionRange(QSRangeSpec(mStarts[1] + 3, mStarts[2] + 1), false);
    mText->WillReplaceSelection();
    mText->TypeText("x");
    mText->DidReplaceSelection();
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[1], mStarts[1] + 6), 0), "BobxOB");
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(mStarts[1], mStarts[1])),
              QSElement::kAction);
    // The rest of the cue joined the action and takes its style.
    const int joined = mStarts[1] + 4;
    EXPECT_EQ(
        mText->GetStyleSheetId(QSRangeSpec(joined, joined + 2)).GetStyleID(),
        mScript->GetElementList().GetAction()->GetParagraphSpec().GetStyleSheetID().GetStyleID());
}

} // namespace

// The bands' arithmetic on its own: a page 1000 high at (10, 2000), 600 wide, with a header of
// 40 under a 30 margin, a footer of 20 over a 25 margin, and every mark's line 12 high.
TEST(QSSPTextPageBandsLayOutTest, EachBandTakesItsRoomBetweenTheMarginsAndNoneOverlapsTheText) {
    const Rect area(10, 0, 600, 1000);
    QSPageInsets insets;
    insets.mHeaderHeight = 40;
    insets.mFooterHeight = 20;
    insets.mSceneTopHeight = 12;
    insets.mDialogueTopHeight = 12;
    insets.mBottomHeight = 12;
    insets.mTextTop = 30 + 40 + 12 + 12;
    insets.mTextBottom = 25 + 20 + 12;
    const int top = 2000;

    const QSPageBands bands = QSSPTextPageBands::LayOutBands(area, insets, top, 700, 30, 25);
    EXPECT_EQ(bands.mHeader, Rect(10, 2030, 600, 40));
    EXPECT_EQ(bands.mSceneTop, Rect(10, 2070, 600, 12)) << "under the header";
    EXPECT_EQ(bands.mDialogueTop, Rect(10, 2082, 600, 12)) << "just above the text";
    EXPECT_EQ(bands.mFooter, Rect(10, 2955, 600, 45)) << "the footer and its margin";
    EXPECT_EQ(bands.mBottom, Rect(10, 2700, 600, 255)) << "from the last line to the footer";
    EXPECT_EQ(bands.mBody, Rect(10, 2064, 600, 916));

    // A page without text has no last line: its bottom band is empty at the footer, never
    // a band of negative height.
    const QSPageBands empty = QSSPTextPageBands::LayOutBands(area, insets, top, -1, 30, 25);
    EXPECT_EQ(empty.mBottom, Rect(10, 2955, 600, 0));
    const QSPageBands overfull = QSSPTextPageBands::LayOutBands(area, insets, top, 990, 30, 25);
    EXPECT_EQ(overfull.mBottom.height, 0);
}
