/*
 * Lays out a rich text of 130 numbered lines, prints it through the Qt printer into a PDF in a
 * temporary folder, and reads the PDF back to see what landed where. Global set-up installs the
 * services and the printer factory before the first test runs. The fixture then builds a context
 * over a file, a print job over that context, and a map from line number to printed place. The
 * tests compare that map with the text's own page layout, follow the progress log for a page
 * range, and check what remains on disk when a page fails.
 */
#include "printing/qt/QKRozavPrinter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSDialogFactory.h"
#include "enginetext/QSEngineTextServices.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "enginetext/qt/QKRozavServices.h"
#include "platform/QSInstallPlatformServices.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintToPDFContext.h"
#include "printing/QSPrintRozavObject.h"
#include "script/QSScriptServices.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedFake.h"
#include "support/printing/qt/PrintingFixture.h"
#include "support/xml/SourceScriptTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// GoogleTest calls SetUp once, before the first test, so the fixture's constructor can already lay
// out text. The preferences are asked for in memory.
class PrintingEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        QSInstallPlatformServices(QSPreferencesStorage::kMemoryOnly);
        QKInstallRozavServices();
        QSInstallEngineTextServices();
        QSInstallScriptServices();
        InstallSourceScriptTemplate();
        QSAbstractSingleton<QSRozavPrinterFactory>::Install(
            std::make_unique<QKRozavPrinterFactory>());
    }
};

// AddGlobalTestEnvironment takes ownership of the pointer, so nothing here deletes it. The
// variable exists so that its initializer runs before main, as registration has to come before
// RUN_ALL_TESTS.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new PrintingEnvironment);

// US Letter in points, 72 to the inch: 8.5 * 72 = 612 and 11 * 72 = 792.
constexpr QSGenericRect<int> kLetter{0, 0, 612, 792};

class QKRozavPrinterTest : public ::testing::Test {
protected:
    QKRozavPrinterTest() { mText = TextOfLines(kLines); }

    QSPrintContext NewContext() {
        auto record = std::make_shared<LPrintSpec>();
        record->mPaper = QKPrintFactory::CreateDocumentPaper();
        QSPrintContext context(std::make_unique<QKPrintToPDFContext>(record, mFile));
        context.SetPaperSize(kLetter);
        return context;
    }

    // Prints the text's chosen pages and finishes the file; answers the job's page count.
    int Print(const std::string& range) {
        // The job draws into the context, so the context is declared first and outlives it. Finish
        // comes after the pages are printed; the failing test further down leaves without reaching
        // such a call.
        QSPrintContext context = NewContext();
        QSPrintRozavObject job(context, "Notes.qsrt", *mText, range);
        const int count = job.GetPageCount();
        EXPECT_TRUE(job.PrintDocument());
        context.Finish();
        return count;
    }

    // Where each word of the form "LineN" was printed: its page and its top.
    struct Placed {
        int page;
        double top;
    };
    // The map is keyed by the number after "Line": "Line42" loses its first four characters and
    // becomes 42. Words that start otherwise are passed over, and a number met twice keeps the
    // later place.
    std::map<int, Placed> PrintedLines() {
        std::map<int, Placed> lines;
        for (const PDFWord& word : ReadPDF(mFile.GetPath()).mWords)
            if (word.mText.rfind("Line", 0) == 0)
                lines[std::stoi(word.mText.substr(4))] = {word.mPage, word.mTop};
        return lines;
    }

    static constexpr int kLines = 130;
    QSTemporaryFolder mFolder;
    // Built from mFolder's path, so mFolder has to stay declared above it.
    QSFileSpec mFile{mFolder.Path() / "notes.pdf"};
    std::shared_ptr<QSMultiPageText> mText;
};

} // namespace

TEST_F(QKRozavPrinterTest, ARichTextOfThreePagesPrintsEachLineOnceOnItsPage) {
    // Three pages is the ground for the rest of the test, so a different layout stops it here.
    ASSERT_EQ(mText->Pages().GetPageCount(true), 3);
    EXPECT_EQ(Print(""), 3);
    const PDFContents pdf = ReadPDF(mFile.GetPath());
    ASSERT_EQ(pdf.mPageSizes.size(), 3u);
    for (const auto& [width, height] : pdf.mPageSizes) {
        EXPECT_DOUBLE_EQ(width, 612);
        EXPECT_DOUBLE_EQ(height, 792);
    }
    const std::map<int, Placed> lines = PrintedLines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kLines));
    // Follows the character offset at which the current line starts, counting one separator after
    // each line. Line1 is 5 characters, so Line2 starts at 6; Line10 starts at 9 * 6 = 54 and
    // Line100 at 54 + 90 * 7 = 684.
    int offset = 0;
    std::map<int, int> firstLineOfPage;
    for (int line = 1; line <= kLines; ++line) {
        SCOPED_TRACE(line);
        const int page = mText->Pages().GetPageAt(QSPositionSpec(offset), false);
        EXPECT_EQ(lines.at(line).page, page);
        // emplace keeps an entry that is already there, so the first line seen on a page stays its
        // first line.
        firstLineOfPage.emplace(page, line);
        offset += static_cast<int>(("Line" + std::to_string(line)).size()) + 1;
    }
    // Every page's text starts below its top margin, at the same height.
    ASSERT_EQ(firstLineOfPage.size(), 3u);
    const double top = lines.at(1).top;
    // Tops grow down the page. The bound is an inch, 72 points, less half a point of slack.
    EXPECT_GE(top, 71.5);
    for (const auto& [page, line] : firstLineOfPage)
        EXPECT_NEAR(lines.at(line).top, top, 0.5) << "page " << page;
    // Without this check an empty font list would let the loop below pass with nothing examined.
    ASSERT_FALSE(pdf.mFonts.empty());
    for (const PDFFont& font : pdf.mFonts)
        EXPECT_TRUE(font.mEmbedded) << font.mName;
}

TEST_F(QKRozavPrinterTest, APageRangePrintsOnlyItsPagesAndTheProgressCountsThem) {
    // Declared before the fake that writes to it, so that it is destroyed after it.
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    EXPECT_EQ(Print("2-3"), 2);
    // Progress is counted within the job: the total is 2, not the text's 3, and the steps read 1
    // and 2 though the pages printed are 2 and 3.
    EXPECT_EQ(log, (std::vector<std::string>{"show Printing Text 2", "1", "2", "hide"}));
    const PDFContents pdf = ReadPDF(mFile.GetPath());
    ASSERT_EQ(pdf.mPageSizes.size(), 2u);
    const std::map<int, Placed> lines = PrintedLines();
    EXPECT_EQ(lines.count(1), 0u);
    ASSERT_EQ(lines.count(kLines), 1u);
    // Pages count from zero, so the last line, on page 2 of the whole text, is on page 1 of this
    // file.
    EXPECT_EQ(lines.at(kLines).page, 1);
}

TEST_F(QKRozavPrinterTest, AFailingPageAlertsOnceRaisesAndWritesNoFile) {
    { std::ofstream(mFile.GetPath()) << "kept"; }
    std::vector<std::string> log;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(log);
    ScopedFake<QSRozavPrinterFactory, FailingPrinterFactory> printers(1);
    // The failure leaves the scope that holds the context, as it leaves an export.
    const auto print = [this] {
        // Local to the lambda, so the exception destroys the job and then the context before the
        // checks below look at the file.
        QSPrintContext context = NewContext();
        QSPrintRozavObject job(context, "Notes.qsrt", *mText, "");
        job.PrintDocument();
    };
    EXPECT_THROW(print(), std::runtime_error);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& entry) {
                                // Matches the start of the entry, which leaves open what follows
                                // the brackets.
                                return entry.rfind(
                                           "alert An unknown printing error has occurred. []", 0) ==
                                       0;
                            }),
              1);
    std::ifstream kept(mFile.GetPath());
    std::string contents;
    std::getline(kept, contents);
    EXPECT_EQ(contents, "kept");
    // One entry in the folder means that no partial or temporary file was left beside the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder.Path()),
                            std::filesystem::directory_iterator()),
              1);
}
