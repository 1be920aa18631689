#include "indexcards/QSIndexCardPrinter.h"

#include "indexcards/QSPrintCardsDialog.h"
#include "support/printing/ScenePrinterFixture.h"
#include "support/text/RecordingGraphicsImp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace qs::test;

namespace {

// The choices of a print cards dialog, as the test sets them.
class ChosenCards : public QSPrintCardsDialog {
public:
    bool GetFrameCards() override { return mFrame; }
    bool GetPaintGreyBackground() override { return mGrey; }
    bool GetPrintSelected() override { return mSelected; }
    bool GetLargeCardSize() override { return mLarge; }
    double GetVerticalAdjustment() override { return mVertical; }
    double GetHorizontalAdjustment() override { return mHorizontal; }
    int32_t GetCardsAcross() override { return mAcross; }
    int32_t GetCardsDown() override { return mDown; }
    void EnableCardSize(bool) override {}
    void EnableCardsAcross(bool) override {}
    void EnableCardsDown(bool) override {}
    void EnableFrameCards(bool) override {}
    void EnablePaintGreyBackground(bool) override {}
    void SetCardsAcrossTitle(const std::string&) override {}
    void SetCardsDownTitle(const std::string&) override {}
    // Follows the layout kept by the base class, so SelectLayout is what changes the answer.
    bool IsThreeUpLayout() override { return GetLayout() == kThreeUpLayout; }

    bool mFrame = false;
    bool mGrey = false;
    bool mSelected = false;
    bool mLarge = false;
    double mVertical = 0;
    double mHorizontal = 0;
    int32_t mAcross = 3;
    int32_t mDown = 5;
};

class IndexCardPrinterTest : public ScenePrinterTest {
protected:
    // Selects the layout before the options are handed over, since the printer takes its layout
    // from the dialog. The selection is passed in each time, but it narrows the printing only when
    // mSelected is set.
    std::unique_ptr<QSIndexCardPrinter> Cards(int layout,
                                              const std::vector<int32_t>& selection = {}) {
        auto printer =
            std::make_unique<QSIndexCardPrinter>(mSpec, "Pilot", *mScript, selection, false);
        mChoices.SelectLayout(layout);
        printer->SetOptions(mChoices);
        return printer;
    }

    ChosenCards mChoices;
};

TEST_F(IndexCardPrinterTest, ThreeCardsAPageFillNinePagesForTwentyFiveScenes) {
    auto printer = Cards(QSPrintCardsDialog::kThreeUpLayout);
    // 25 scenes at 3 a page fill 8 pages and leave one card for a ninth, which is why page 8 holds
    // scene 24 alone.
    EXPECT_EQ(printer->GetPageCount(), 9);
    EXPECT_EQ(printer->GetScenesOfPage(8), std::vector<int32_t>{24});
    printer->Print();
    EXPECT_EQ(Count("job Pilot"), 1);
    EXPECT_EQ(Count("page"), 9);
    EXPECT_EQ(HeadingsDrawn().size(), 25u);
    EXPECT_EQ(HeadingsDrawn().back(), "INT. ROOM 24");
}

TEST_F(IndexCardPrinterTest, TheSelectionPrintsInTheScriptsOrderFromTheFirstPosition) {
    mChoices.mSelected = true;
    // The selection is given out of order on purpose: the pages must follow the script, not the
    // order of selecting.
    auto printer = Cards(QSPrintCardsDialog::kThreeUpLayout, {7, 2, 11});
    EXPECT_EQ(printer->GetPageCount(), 1);
    EXPECT_EQ(printer->GetScenesOfPage(0), (std::vector<int32_t>{2, 7, 11}));
    printer->Print();
    EXPECT_EQ(HeadingsDrawn(),
              (std::vector<std::string>{"INT. ROOM 2", "INT. ROOM 7", "INT. ROOM 11"}));
}

TEST_F(IndexCardPrinterTest, TheSingleCardLayoutPrintsOneCardOnALandscapeCardPaper) {
    // At 72 units an inch, the small card is 5 by 3 inches (360 by 216) and the large one 6 by 4
    // (432 by 288).
    struct Case {
        bool large;
        int width;
        int height;
    } cases[] = {{false, 360, 216}, {true, 432, 288}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.large);
        mChoices.mLarge = c.large;
        // Turned back to portrait in each round, so the check below shows that this printer set
        // the paper to landscape.
        mPaper->mLandscape = false;
        auto printer = Cards(QSPrintCardsDialog::kSingleCardLayout);
        EXPECT_TRUE(mPaper->mLandscape);
        EXPECT_EQ(mPaper->Paper(), (QSGenericRect<int>{0, 0, c.width, c.height}));
        EXPECT_EQ(printer->GetItemsPerPage(), 1);
        // One card a page makes 25 pages, each with its header line. The title is given half the
        // width inside margins of 36: (360 - 72) / 2 = 144 on the small card and 180 on the large.
        printer->DoPrint();
        QSGraphics graphics = printer->GetGraphics();
        EXPECT_EQ(printer->GetCardRect(graphics, 0), (QSGenericRect<int>{0, 0, c.width, c.height}));
        // The header line still tops the content area.
        EXPECT_EQ(Count("text 'Pilot' in (36,36," + std::to_string((c.width - 72) / 2) + ",12)"),
                  25);
        mLog.clear();
    }
}

TEST_F(IndexCardPrinterTest, TheAdjustmentMovesTheThreeCardsWithoutResizingThem) {
    auto plain = Cards(QSPrintCardsDialog::kThreeUpLayout);
    // Changed after the first printer has its options, so the comparison relies on that printer
    // keeping the values it was set up with. A quarter of an inch is 0.25 * 72 = 18 units.
    mChoices.mHorizontal = 0.25;
    auto moved = Cards(QSPrintCardsDialog::kThreeUpLayout);
    QSGraphics graphics = plain->GetGraphics();
    for (int position = 0; position < 3; ++position) {
        SCOPED_TRACE(position);
        const QSGenericRect<int> before = plain->GetCardRect(graphics, position);
        const QSGenericRect<int> after = moved->GetCardRect(graphics, position);
        EXPECT_EQ(after.x, before.x + 18);
        EXPECT_EQ(after.y, before.y);
        EXPECT_EQ(after.width, before.width);
        EXPECT_EQ(after.height, before.height);
    }
    // Inset 1.75 inches at the sides and an inch at the top and bottom.
    EXPECT_EQ(plain->GetItemArea(graphics), (QSGenericRect<int>{126, 72, 360, 648}));
}

TEST_F(IndexCardPrinterTest, TheGridLayoutTakesTheDialogsCountsAndItsGreyBackground) {
    mChoices.mAcross = 2;
    mChoices.mDown = 4;
    mChoices.mGrey = true;
    auto printer = Cards(QSPrintCardsDialog::kGridLayout);
    // 2 across by 4 down makes 8 cards a page, so 25 scenes need 3 full pages and a fourth with a
    // single card.
    EXPECT_EQ(printer->GetItemsPerPage(), 8);
    EXPECT_EQ(printer->GetPageCount(), 4);
    printer->Print();
    QSGraphics graphics = printer->GetGraphics();
    const QSGenericRect<int> area = printer->GetItemArea(graphics);
    EXPECT_EQ(area, (QSGenericRect<int>{36, 48, 540, 708}));
    // Positions run across first: 5 is column 1 (5 % 2) of row 2 (5 / 2). Each cell is 540 / 2 =
    // 270 wide and 708 / 4 = 177 high, which puts the card at (306, 402).
    EXPECT_EQ(printer->GetCardRect(graphics, 5),
              (QSGenericRect<int>{36 + 270, 48 + 2 * 177, 270, 177}));
    // The grey covers the whole card area once a page, including the last page, where only one
    // card is drawn.
    EXPECT_EQ(Count("rect " + ToText(area) + " pen 1x1 " +
                    QSScenePrinter::kGreyBackground.ToHexString() + " style 0 brush " +
                    QSScenePrinter::kGreyBackground.ToHexString()),
              4);
}

TEST_F(IndexCardPrinterTest, AnEmptySelectionPrintsNothing) {
    mChoices.mSelected = true;
    // No selection is passed, so asking for the selected scenes leaves none to print. The print
    // panel still comes up and is confirmed, but no page is started.
    Cards(QSPrintCardsDialog::kThreeUpLayout)->Print();
    EXPECT_EQ(mDialogs->mLog, std::vector<std::string>{"print panel confirmed"});
    EXPECT_EQ(Count("page"), 0);
}

} // namespace
