/*
 * Checks the list of papers and the ways to choose from it: by size, by name or by the printer's
 * page. ScopedFake installs a print factory for one scope, so the result does not depend on the
 * machine's printer.
 */
#include "enginetext/pages/QSPaper.h"

#include "support/core/ScopedFake.h"
#include "support/enginetext/pages/FakePrinter.h"

#include <gtest/gtest.h>

using namespace qs::test;

TEST(QSPaper, TheListHoldsUSLetterThenA4) {
    const std::vector<QSPaperEntry>& papers = QSGetPaperList();
    ASSERT_EQ(papers.size(), 2u);
    EXPECT_EQ(papers[0].mName, "US Letter");
    EXPECT_EQ(papers[0].mWidth, 8.5);
    EXPECT_EQ(papers[0].mHeight, 11.0);
    EXPECT_EQ(papers[1].mName, "A4");
    EXPECT_EQ(papers[1].mWidth, 8.26);
    EXPECT_EQ(papers[1].mHeight, 11.69);
}

// Both sides must be close enough: 601 by 848 is 6 points off A4 each way. Legal shares letter's
// width, but its height is 1008 - 792 = 216 points off, so it gets the fallback.
TEST(QSPaper, TheDefaultIsThePrintersPaperWithinSevenPoints) {
    struct Case {
        const char* name;
        std::optional<QSGenericRect<int>> page;
        const char* paper;
    };
    const Case cases[] = {
        {"A4 printer", QSGenericRect<int>{0, 0, 595, 842}, "A4"},
        {"A4 within seven points", QSGenericRect<int>{0, 0, 601, 848}, "A4"},
        {"letter printer", QSGenericRect<int>{0, 0, 612, 792}, "US Letter"},
        {"legal printer matches nothing", QSGenericRect<int>{0, 0, 612, 1008}, "US Letter"},
        {"no default printer", std::nullopt, "US Letter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedFake<QSPrintFactory, FakePrinterFactory> printer(c.page);
        EXPECT_EQ(QSDefaultPaper().mName, c.paper);
    }
}

TEST(QSPaper, WithoutAPrintFactoryTheDefaultIsUSLetter) {
    EXPECT_EQ(QSDefaultPaper().mName, "US Letter");
}

TEST(QSPaper, LookUpsMatchExactlyOrFallBackToTheDefault) {
    // Without a printer the fallback is US Letter, so A4 can come only from a match.
    ScopedFake<QSPrintFactory, FakePrinterFactory> printer(std::nullopt);
    EXPECT_EQ(QSFindPaperBySize(8.26, 11.69).mName, "A4");
    EXPECT_EQ(QSFindPaperBySize(8.27, 11.69).mName, "US Letter");
    EXPECT_EQ(QSFindPaperBySize(0, 0).mName, "US Letter");
    EXPECT_EQ(QSFindPaperBySize(-8.5, -11).mName, "US Letter");
    EXPECT_EQ(QSFindPaperByName("A4").mName, "A4");
    EXPECT_EQ(QSFindPaperByName("Tabloid").mName, "US Letter");
}
