/*
 * Prints through QKPrintContext as to a paper printer, except that the QPrinter writes a PDF,
 * which is read back to check title, page sizes and word positions. A QSPrintContext wraps the
 * platform context and is driven in a fixed order: begin the document, then for each page begin,
 * draw and end, then end the document. The LPrintSpec record supplies paper and orientation unless
 * a paper size is set for the job. The remaining tests cover how a printer or context is chosen
 * from the record and how refusals are reported.
 */
#include "platform/printing/QKPrintContext.h"

#include "core/base/QSException.h"
#include "platform/printing/QKPrintArea.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintSpec.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSPrintContext.h"

#include <QPrinter>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<LPrintSpec> LetterRecord(bool landscape = false) {
    auto record = std::make_shared<LPrintSpec>();
    record->mPaper = QKPrintFactory::CreateDocumentPaper();
    record->mLandscape = landscape;
    return record;
}

// The printer a print system's printer takes the painting of: here it writes a PDF file.
std::unique_ptr<QPrinter> FilePrinter(const LPrintSpec& record, const std::string& path) {
    // The printer is first set up from the record and only its output is redirected afterwards, so
    // paper and orientation still come from the code under test.
    std::unique_ptr<QPrinter> printer = QKPrintContext::CreatePrinter(record);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path));
    return printer;
}

QSFontSpec ScriptFont() {
    QSFontSpec font;
    font.SetName("Courier Quillstone");
    font.SetSize(12);
    return font;
}

// Prints one page per text, each an inch in and 100 points down; answers EndDocument's answer.
bool PrintPages(QSPrintContext& context, const std::string& name,
                const std::vector<std::string>& pages, QSGenericRect<int>* bounds = nullptr) {
    // A non-fatal check is needed here, because GoogleTest's ASSERT macros can't be used in a
    // function that returns a value.
    EXPECT_TRUE(context.BeginDocument(name));
    for (const std::string& text : pages) {
        context.BeginPage();
        QSGraphics graphics = context.GetGraphics();
        // Written again for each page, so the caller ends up with the bounds of the last one.
        if (bounds)
            *bounds = graphics.GetBounds();
        graphics.DrawTextAt(text, {72, 100}, ScriptFont(), false);
        context.EndPage();
    }
    return context.EndDocument();
}

class PaperJobTest : public testing::Test {
protected:
    // Builds a path inside the fixture's folder without creating anything; GoogleTest makes a new
    // fixture object for each test.
    std::string Path(const char* name) const { return (mFolder.Path() / name).string(); }
    QSTemporaryFolder mFolder;
};

} // namespace

TEST_F(PaperJobTest, PagesArePaintedInPointsOnTheRecordsPaperUnderTheJobsName) {
    const std::shared_ptr<LPrintSpec> record = LetterRecord();
    QSPrintContext context(
        std::make_unique<QKPrintContext>(record, FilePrinter(*record, Path("letter.pdf"))));
    // The context counts as a paper job even though its printer happens to write a file.
    EXPECT_FALSE(context.IsPrintingToFile());
    ASSERT_TRUE(PrintPages(context, "Pilot.second.qsx", {"FADE IN:", "THE END"}));

    const PDFContents pdf = ReadPDF(Path("letter.pdf"));
    ASSERT_TRUE(pdf.mLoaded);
    // The title loses what follows the last dot: "Pilot.second.qsx" becomes "Pilot.second".
    EXPECT_EQ(pdf.mTitle, "Pilot.second");
    ASSERT_EQ(pdf.mPageSizes.size(), 2u);
    for (const auto& [width, height] : pdf.mPageSizes) {
        EXPECT_NEAR(width, 612, 0.5);
        EXPECT_NEAR(height, 792, 0.5);
    }
    // The search is for one word, since the PDF's text is held word by word and "FADE IN:" makes
    // two entries.
    const auto fade = std::find_if(pdf.mWords.begin(), pdf.mWords.end(),
                                   [](const PDFWord& w) { return w.mText == "FADE"; });
    ASSERT_NE(fade, pdf.mWords.end());
    // Pages are counted from 0 in the contents read back, so the second text is on page 1.
    EXPECT_EQ(fade->mPage, 0);
    EXPECT_NEAR(fade->mLeft, 72, 0.5);
    EXPECT_NEAR(fade->mTop, 100, 0.5);
    const auto end = std::find_if(pdf.mWords.begin(), pdf.mWords.end(),
                                  [](const PDFWord& w) { return w.mText == "END"; });
    ASSERT_NE(end, pdf.mWords.end());
    EXPECT_EQ(end->mPage, 1);
}

TEST_F(PaperJobTest, APaperSetForTheJobAndLandscapeGiveTheSheetAsPrinted) {
    struct Case {
        const char* name;
        bool landscape;
        QSGenericRect<int> paper; // set for the job, or empty to keep the record's
        double width;
        double height;
    } cases[] = {
        {"legal", false, {0, 0, 612, 1008}, 612, 1008},
        {"landscape letter", true, {}, 792, 612},
        {"legal in landscape", true, {0, 0, 1008, 612}, 1008, 612},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<LPrintSpec> record = LetterRecord(c.landscape);
        const std::string path = Path("sheet.pdf");
        QSPrintContext context(
            std::make_unique<QKPrintContext>(record, FilePrinter(*record, path)));
        // A width of 0 marks the cases that keep the record's paper. A paper set for the job is
        // given as the sheet will lie: 1008 by 612 stays that way under a landscape record and
        // isn't turned a second time, whereas the record's own 612 by 792 becomes 792 by 612.
        if (c.paper.width > 0)
            context.SetPaperSize(c.paper);
        QSGenericRect<int> bounds;
        ASSERT_TRUE(PrintPages(context, "Sheet", {"TEXT"}, &bounds));
        EXPECT_EQ(bounds, (QSGenericRect<int>{0, 0, static_cast<int>(c.width),
                                               static_cast<int>(c.height)}));
        // The cases share one path, so the file is read before the next case prints over it.
        const PDFContents pdf = ReadPDF(path);
        ASSERT_EQ(pdf.mPageSizes.size(), 1u);
        EXPECT_NEAR(pdf.mPageSizes[0].first, c.width, 0.5);
        EXPECT_NEAR(pdf.mPageSizes[0].second, c.height, 0.5);
        // The orientation stays the record's.
        EXPECT_EQ(record->mLandscape, c.landscape);
    }
}

TEST_F(PaperJobTest, ThePrintAreaOfAPaperJobIsTheJobsPaperNotTheDefaultOne) {
    const std::shared_ptr<LPrintSpec> record = LetterRecord();
    QSPrintContext context(
        std::make_unique<QKPrintContext>(record, FilePrinter(*record, Path("area.pdf"))));
    context.SetPaperSize({0, 0, 612, 1008});
    QKPrintArea area;
    EXPECT_EQ(area.GetContextPageRect(context), (QSGenericRect<int>{0, 0, 612, 1008}));
    // The context's paper rectangle matches the record's printable one, while the printable
    // rectangle checked next is the page less 8 points on each side: 612 - 16 = 596 and 1008 - 16
    // = 992.
    EXPECT_EQ(area.GetContextPaperRect(context), record->GetPrintableRect());
    EXPECT_EQ(area.GetContextPrintableRect(context), (QSGenericRect<int>{8, 8, 596, 992}));
    // The size set for this job must not leak into the default record, which still has to be
    // letter.
    EXPECT_EQ(QKPrintFactory::GetDefaultRecord()->GetPaperRect(),
              (QSGenericRect<int>{0, 0, 612, 792}));
}

TEST_F(PaperJobTest, ThePrinterComesFromTheRecord) {
    // A copy by value, so the changes below touch no shared record.
    LPrintSpec record = *LetterRecord(true);
    record.mPrinterName = "Office";
    record.mPrintSettings = LPrintSpec::PrintSettings{};
    record.mPrintSettings->mCopies = 3;
    const std::unique_ptr<QPrinter> printer = QKPrintContext::CreatePrinter(record);
    // The name reaches the printer only when the print system has such a printer.
    EXPECT_EQ(printer->copyCount(), 3);
    // In full-page mode Qt puts the origin at the corner of the paper instead of the printable
    // area; otherwise everything drawn would be shifted by the printer's margins.
    EXPECT_TRUE(printer->fullPage());
    EXPECT_EQ(printer->pageLayout().orientation(), QPageLayout::Landscape);
    // Qt gives a page size upright whatever the orientation, so the width is 612 although the
    // layout is landscape.
    EXPECT_NEAR(printer->pageLayout().pageSize().size(QPageSize::Point).width(), 612, 0.5);

    // Settings that name a printer print on it; those that name only a file, into the file.
    auto spec = std::make_shared<LPrintSpec>(record);
    EXPECT_NE(dynamic_cast<QKPrintContext*>(QKPrintSpec(spec).CreatePrintContext().get()),
              nullptr);
    // The printer name has to go first, because a record that names a printer gets the paper
    // context.
    spec->mPrinterName.reset();
    spec->mDestinationFile = QSFileSpec(Path("file.pdf"));
    // A null cast shows only that this is not a paper context.
    EXPECT_EQ(dynamic_cast<QKPrintContext*>(QKPrintSpec(spec).CreatePrintContext().get()),
              nullptr);
    // With neither printer nor file there is nowhere to print, and the spec answers null.
    spec->mDestinationFile.reset();
    EXPECT_EQ(QKPrintSpec(spec).CreatePrintContext(), nullptr);
}

TEST_F(PaperJobTest, APrinterThatRefusesTheJobRaisesAndNothingPassesForPrinted) {
    const std::shared_ptr<LPrintSpec> record = LetterRecord();
    // A printer whose output cannot be opened refuses to begin painting.
    QSPrintContext refused(std::make_unique<QKPrintContext>(
        record, FilePrinter(*record, Path("missing/folder/job.pdf"))));
    // Beginning the document succeeds even though the output folder is missing; the failure comes
    // with the first page, as an exception.
    ASSERT_TRUE(refused.BeginDocument("Pilot"));
    EXPECT_THROW(refused.BeginPage(), QSException);

    // No paper, no job.
    auto noPaper = std::make_shared<LPrintSpec>();
    // A record without paper is refused by a plain false from BeginDocument, not by an exception.
    QSPrintContext none(
        std::make_unique<QKPrintContext>(noPaper, FilePrinter(*noPaper, Path("none.pdf"))));
    EXPECT_FALSE(none.BeginDocument("Pilot"));
}
