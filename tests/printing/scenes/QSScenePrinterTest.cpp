/*
 * Prints a script's outline through a fixture that records drawing calls, and checks the page
 * layout, the cancelled panel and the printing flag. Row heights are measured when a page is
 * prepared, and the rows per page, and so the page count, follow from them. Print goes through the
 * panel, while RunPrintCommand is called directly where its result matters.
 */
#include "printing/scenes/QSOutlinePrinter.h"

#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/printing/ScenePrinterFixture.h"
#include "text/graphics/QSPrintContext.h"
#include "text/graphics/StPrintingFlag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

TEST_F(ScenePrinterTest, EveryPageHeaderNamesTheJobLeftAndThePageRight) {
    QSOutlinePrinter printer(mSpec, "Pilot", *mScript, {}, true, true, true, 40);
    printer.Print();
    // The paper less half an inch a side, split in two halves; a header line is 12 high.
    EXPECT_EQ(Count("text 'Pilot' in (36,36,270,12)"), printer.GetPageCount());
    // The two halves of 270 make 540, the paper width less 36 a side, so the right half starts at
    // 36 + 270 = 306.
    EXPECT_EQ(Count("text 'Page 1' in (306,36,270,12)"), 1);
    // The last page is looked up by the printer's own count, which ties the count to the pages
    // really drawn.
    EXPECT_EQ(Count("text 'Page " + std::to_string(printer.GetPageCount()) +
                    "' in (306,36,270,12)"),
              1);
}

TEST_F(ScenePrinterTest, AnOutlineMeasuresItsRowsOnThePageAndHidingTheSummaryFitsMore) {
    QSOutlinePrinter all(mSpec, "Pilot", *mScript, {}, true, true, true, 20);
    QSOutlinePrinter noSummary(mSpec, "Pilot", *mScript, {}, true, true, false, 20);
    // On-screen height until a page is prepared.
    EXPECT_EQ(all.GetRowHeight(), 20);
    QSGraphics graphics = all.GetGraphics();
    // Measuring happens here, so both printers have to be prepared before their heights are
    // compared; the same graphics serves both.
    all.PreparePage(graphics);
    noSummary.PreparePage(graphics);
    EXPECT_LT(noSummary.GetRowHeight(), all.GetRowHeight());
    EXPECT_GT(noSummary.GetItemsPerPage(), all.GetItemsPerPage());
    // 708 is a page height of 792 less 72 for the margins and 12 for the header line. The division
    // drops the remainder: a row 100 high would give 7 rows and leave 8 points unused.
    EXPECT_EQ(all.GetItemsPerPage(), 708 / all.GetRowHeight());
}

TEST_F(ScenePrinterTest, ARowTallerThanThePagePrintsOneAPage) {
    QSOutlinePrinter printer(mSpec, "Pilot", *mScript, {}, true, true, true, 5000);
    // 708 / 5000 is 0 in whole numbers, so the count has to be raised to one or the job would
    // never get past its first row.
    EXPECT_EQ(printer.GetItemsPerPage(), 1);
    EXPECT_EQ(printer.GetPageCount(), 25);
    // A height of zero must not reach the division; it also ends up at one row a page, hence 25
    // pages again.
    QSOutlinePrinter zero(mSpec, "Pilot", *mScript, {}, true, true, true, 0);
    EXPECT_EQ(zero.GetPageCount(), 25);
}

TEST_F(ScenePrinterTest, NothingPrintsWhenThePanelIsCancelled) {
    mDialogs->mConfirm = false;
    QSOutlinePrinter(mSpec, "Pilot", *mScript, {}, true, true, true, 40).Print();
    EXPECT_EQ(mDialogs->mLog, std::vector<std::string>{"print panel cancelled"});
    // Cancelling has to come before the first page is begun, not merely before rows are drawn.
    EXPECT_EQ(Count("page"), 0);
}

TEST_F(ScenePrinterTest, ThePrintingFlagIsSetWhilePrintingAndRestoredAfterAFailure) {
    // The flag is given back by the time RunPrintCommand returns, so it has to be sampled from
    // inside a drawing call.
    class FlagWatchingPrinter : public QSOutlinePrinter {
    public:
        using QSOutlinePrinter::QSOutlinePrinter;
        void DrawItem(QSGraphics& graphics, int32_t scene, int position) override {
            mPrinting = QSGraphics::IsPrinting();
            QSOutlinePrinter::DrawItem(graphics, scene, position);
        }
        bool mPrinting = false;
    };
    FlagWatchingPrinter printer(mSpec, "Pilot", *mScript, {}, true, true, true, 40);
    EXPECT_TRUE(printer.RunPrintCommand());
    // mPrinting starts as false, so true also proves that DrawItem was reached.
    EXPECT_TRUE(printer.mPrinting);
    EXPECT_FALSE(QSGraphics::IsPrinting());

    {
        const StPrintingFlag outer;
        // The two are destroyed in reverse order, and each puts back the value it found, so the
        // nesting ends where it began.
        const StPrintingFlag inner(false);
        EXPECT_FALSE(QSGraphics::IsPrinting());
    }
    EXPECT_FALSE(QSGraphics::IsPrinting());

    // A printer that refuses the job: alerted, and the flag given back.
    std::vector<std::string> alerts;
    // Installed after the successful run, so alerts can hold nothing but what the refused job
    // reports.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(alerts);
    mPaper->mOpens = false;
    EXPECT_FALSE(printer.RunPrintCommand());
    EXPECT_FALSE(QSGraphics::IsPrinting());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("'Pilot' could not be printed."), std::string::npos);
}

} // namespace
