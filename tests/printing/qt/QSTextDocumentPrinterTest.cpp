// A rich-text document printed through its print command into a PDF destination: the paper of
// its text, the pages the dialog chose, and Cancel printing nothing.
#include "printing/QSTextDocumentPrinter.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "document/QSRTDocument.h"
#include "document/QSRTText.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintSpec.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "support/printing/FakePrintDialogs.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace range = qs::textinterface::range;

namespace {

// Runs a print job into a temporary PDF, with a fake panel factory answering in place of the user.
// The printer and the tests share one settings record, so a test can read back both the file and
// what the job left in the settings.
class QSTextDocumentPrinterTest : public ::testing::Test {
protected:
    QSTextDocumentPrinterTest() {
        std::string lines;
        for (int line = 1; line <= 150; ++line)
            lines += "Line" + std::to_string(line) + "\r";
        // The text has to run to three pages or more for the page-range test; 150 short paragraphs
        // give that, and that test asserts it first.
        Text().InsertText(lines, QSRangeSpec(0), false, false);
        mRecord->mPaper = QKPrintFactory::CreateDocumentPaper();
        mRecord->mDestinationFile = mFile;
    }

    // The downcast holds because mOwner is built around a QSRTDocument.
    QSRTDocument& Document() { return static_cast<QSRTDocument&>(*mOwner.GetDocument()); }
    QSRTText& Text() { return Document().GetRTText(); }
    std::vector<std::pair<double, double>> PrintedPages() {
        return ReadPDF(mFile.GetPath()).mPageSizes;
    }

    QSTemporaryFolder mFolder;
    // Built from mFolder, so it has to be declared after it.
    QSFileSpec mFile{mFolder.Path() / "notes.pdf"};
    // The document is handed the address of mOwner while mOwner is still being constructed, so its
    // constructor may keep the pointer but not use the object behind it.
    QSFlagPlatformDocument mOwner{new QSRTDocument(&mOwner)};
    std::shared_ptr<LPrintSpec> mRecord = std::make_shared<LPrintSpec>();
    // Wraps the same record that mRecord points to. Paper chosen through the spec, or changed by a
    // job, therefore shows up in mRecord.
    QSPrintSpec mSpec{std::make_shared<QKPrintSpec>(mRecord)};
    ScopedFake<QSCommonDialogFactory, AnsweringCommonDialogFactory> mPanels;
};

TEST_F(QSTextDocumentPrinterTest, AnA4TextPrintsOnA4PaperAfterLetterWasSet) {
    // Letter goes into the settings and A4 into the text, so the printed size tells which of the
    // two the printer followed.
    mSpec.SetPaperSize(8.5, 11);
    Text().SetPaperSize(8.26, 11.69);
    QSTextDocumentPrinter(mSpec, Document()).Print();
    const auto pages = PrintedPages();
    // With no pages the loop below would check nothing and still pass.
    ASSERT_FALSE(pages.empty());
    for (const auto& [width, height] : pages) {
        // Inches become whole points at 72 to the inch: 8.26 x 72 = 594.72 gives 595, and 11.69 x
        // 72 = 841.68 gives 842.
        EXPECT_DOUBLE_EQ(width, 595);
        EXPECT_DOUBLE_EQ(height, 842);
    }
    // The text's paper stays in the settings.
    EXPECT_EQ(mRecord->mPaper->mHeight, 842);
}

TEST_F(QSTextDocumentPrinterTest, OnlyTheChosenPagesPrint) {
    // Pages 2 and 3 must exist, with page 1 left over to be skipped.
    ASSERT_GE(Text().Pages().GetPageCount(true), 3);
    mSpec.SetPageRange("2-3");
    QSTextDocumentPrinter(mSpec, Document()).Print();
    EXPECT_EQ(PrintedPages().size(), 2u);
    bool firstLine = false;
    // Whole words are compared, so "Line10" or "Line100" on a printed page does not count as
    // "Line1".
    for (const PDFWord& word : ReadPDF(mFile.GetPath()).mWords)
        firstLine = firstLine || word.mText == "Line1";
    EXPECT_FALSE(firstLine);
}

TEST_F(QSTextDocumentPrinterTest, CancelPrintsNothingAndKeepsThePaper) {
    // Has to be set before Print, which asks the panel.
    mPanels->mConfirm = false;
    Text().SetPaperSize(8.26, 11.69);
    QSTextDocumentPrinter(mSpec, Document()).Print();
    EXPECT_FALSE(std::filesystem::exists(mFile.GetPath()));
    // 792 is 11 inches at 72 points. The text was set to A4 above, so 842 here would mean that a
    // cancelled job had changed the settings.
    EXPECT_EQ(mRecord->mPaper->mHeight, 792);
    EXPECT_EQ(mPanels->mLog, std::vector<std::string>{"print panel cancelled"});
}

// A script's title page printed from its own window: its pages alone, under the job's name,
// through the plain print dialog rather than the script's.
TEST_F(QSTextDocumentPrinterTest, AnotherTextOfADocumentPrintsAloneThroughThePlainDialog) {
    QSFlagPlatformDocument owner{new QSSPDocument(&owner)};
    auto& script = static_cast<QSSPDocument&>(*owner.GetDocument());
    // The script body gets a word of its own, KITCHEN, so that its absence from the PDF shows the
    // title page was printed alone.
    script.GetSPText()->InsertText("INT. KITCHEN - DAY", QSRangeSpec(0), false, false);
    QSMultiPageText& titlePage = script.GetTitlePageText();
    titlePage.InsertText("THE LIGHTHOUSE\rwritten by Ann", QSRangeSpec(0), false, false);
    QSTextDocumentPrinter(mSpec, script, titlePage, "Title Page").Print();
    EXPECT_EQ(mPanels->mGenericDialogs, 1);
    // Read before the second job below, which prints through the same spec and so to the same
    // file.
    const PDFContents printed = ReadPDF(mFile.GetPath());
    EXPECT_EQ(printed.mPageSizes.size(), 1u);
    std::string words;
    for (const PDFWord& word : printed.mWords)
        words += word.mText + " ";
    EXPECT_NE(words.find("LIGHTHOUSE"), std::string::npos) << words;
    EXPECT_EQ(words.find("KITCHEN"), std::string::npos) << words;

    // The document's own text still goes through the document's dialog.
    QSTextDocumentPrinter(mSpec, Document()).Print();
    // The count is not reset between the jobs, so an unchanged 1 means the second one did not open
    // the plain dialog.
    EXPECT_EQ(mPanels->mGenericDialogs, 1);
}

} // namespace
