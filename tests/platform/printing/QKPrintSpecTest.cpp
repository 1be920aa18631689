/*
 * Checks how QKPrintSpec turns an LPrintSpec record into a page range, paper rectangles and a
 * print context, and what the print factory provides by default. The spec and the test share one
 * record through a shared pointer, so changes made on either side show on the other. Rectangles
 * are in points, with x and y first and then width and height.
 */
#include "platform/printing/QKPrintSpec.h"

#include "core/documents/QSPrintAreaInfo.h"
#include "core/documents/QSPrintSessionImp.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintToPDFContext.h"

#include <gtest/gtest.h>

namespace {
using Rect = QSGenericRect<int>;

std::shared_ptr<LPrintSpec> LetterRecord() {
    auto record = std::make_shared<LPrintSpec>();
    record->mPaper = QKPrintFactory::CreateDocumentPaper();
    return record;
}
} // namespace

TEST(PlatformPrintSpec, ThePageRangeTextIsEmptyForAllPages) {
    // In the settings the first two numbers are the first and last page and the fifth is the
    // highest page allowed. A range of 1 to 9999 with 10 allowed covers all pages and gives no
    // text, while 3 to 7 gives "3-7".
    struct Case {
        const char* name;
        std::optional<LPrintSpec::PrintSettings> settings;
        const char* stored;
        const char* text;
    } cases[] = {
        {"no print settings", std::nullopt, "", ""},
        {"all pages", LPrintSpec::PrintSettings{1, 10, 1, 1, 10}, "", ""},
        {"last beyond the allowed", LPrintSpec::PrintSettings{1, 9999, 1, 1, 10}, "", ""},
        {"a range", LPrintSpec::PrintSettings{3, 7, 1, 1, 10}, "", "3-7"},
        {"from the start", LPrintSpec::PrintSettings{1, 5, 1, 1, 10}, "", "1-5"},
        {"a stored text wins", LPrintSpec::PrintSettings{3, 7, 1, 1, 10}, "2, 4-6", "2, 4-6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = LetterRecord();
        record->mPrintSettings = c.settings;
        QSPrintSpec spec(std::make_shared<QKPrintSpec>(record));
        spec.SetPageRange(c.stored);
        EXPECT_EQ(spec.GetPageRange(), c.text);
    }
}

TEST(PlatformPrintSpec, PagesArePickedFromThePrintSettingsOnly) {
    auto record = LetterRecord();
    const QKPrintSpec spec(record);
    // Without print settings both ends are 0, which is no page number, since pages count from 1.
    EXPECT_EQ(spec.GetFirstPage(), 0u);
    EXPECT_EQ(spec.GetLastPage(), 0u);
    // Set after the spec was made: the spec reads the record at each call and keeps no copy of the
    // pages.
    record->mPrintSettings = LPrintSpec::PrintSettings{2, 5, 1, 1, 10};
    EXPECT_EQ(spec.GetFirstPage(), 2u);
    EXPECT_EQ(spec.GetLastPage(), 5u);
}

TEST(PlatformPrintSpec, ACustomPaperIsInWholePointsWithoutMarginsInTheSameOrientation) {
    auto record = LetterRecord();
    QKPrintSpec spec(record);
    spec.SetLandscape();
    // The size is in inches: 8.5 * 72 = 612, and 11.004 * 72 = 792.288 becomes 792. Landscape was
    // set before, so the rectangles come out turned, 792 wide.
    spec.SetPaperSize(8.5, 11.004);
    EXPECT_TRUE(record->mLandscape);
    EXPECT_EQ(record->GetPaperRect(), Rect(0, 0, 792, 612));
    EXPECT_EQ(record->GetPrintableRect(), Rect(0, 0, 792, 612));
    EXPECT_EQ(record->GetTopMargin(), 0);
}

TEST(PlatformPrintSpec, AJobGoesToTheDestinationFileAndNowhereWithoutOne) {
    auto record = LetterRecord();
    const QKPrintSpec spec(record);
    EXPECT_EQ(spec.CreatePrintContext(), nullptr);
    // The job is made but no document is begun, so nothing is printed to this path.
    record->mDestinationFile = QSFileSpec("/tmp/never-written.pdf");
    const auto job = std::dynamic_pointer_cast<QKPrintToPDFContext>(spec.CreatePrintContext());
    ASSERT_NE(job, nullptr);
    // The job holds the same record as the spec, not a copy of it.
    EXPECT_EQ(job->GetRecord(), record);
    EXPECT_TRUE(job->IsPrintingToFile());
}

TEST(PlatformPrintSpec, TheDocumentPaperIsLetterWithRoomForHeaders) {
    const auto record = LetterRecord();
    EXPECT_EQ(record->GetPaperRect(), Rect(0, 0, 612, 792));
    // Insets of 18 at the sides and 29 at top and bottom leave 612 - 36 = 576 by 792 - 58 = 734.
    // In landscape, checked below, the insets turn with the paper.
    EXPECT_EQ(record->GetPrintableRect(), Rect(18, 29, 576, 734));
    EXPECT_EQ(record->GetTopMargin(), 29);
    EXPECT_EQ(record->GetBottomMargin(), 29);
    record->mLandscape = true;
    EXPECT_EQ(record->GetPrintableRect(), Rect(29, 18, 734, 576));
}

// The platform's print factory is installed by the tests' environment, as at start-up.
TEST(PlatformPrintArea, TheDefaultPageIsTheDocumentPaperWithItsInsets) {
    QSPrintAreaInfo area;
    EXPECT_EQ(area.GetPageRect(), Rect(0, 0, 612, 792));
    // Here the inset is 8 on each side, giving 596 by 776. The paper rectangle on the next line is
    // the smaller one, equal to the document paper's printable area.
    EXPECT_EQ(area.GetPrintableRect(), Rect(8, 8, 596, 776));
    EXPECT_EQ(area.GetPaperRect(), Rect(18, 29, 576, 734));
    const QSPrintSpec spec(QKPrintFactory().CreatePrintSpec());
    EXPECT_EQ(area.GetTopMargin(spec), 29);
    EXPECT_EQ(area.GetBottomMargin(spec), 29);
}

TEST(PlatformPrintFactory, OnlyThePlatformsSettingsGetASession) {
    QKPrintFactory factory;
    // Neither a spec without an implementation nor a null one holds a record of this platform, so
    // both get null in place of a session.
    EXPECT_EQ(factory.CreatePrintSession(QSPrintSpec()), nullptr);
    EXPECT_EQ(factory.CreatePrintSession(QSPrintSpec(std::make_shared<QSNullPrintSpecImp>())),
              nullptr);
    EXPECT_NE(factory.CreatePrintSession(QSPrintSpec(factory.CreatePrintSpec())), nullptr);
}
