#include "printing/QSSPToPDFExportObject.h"

#include "../../core/QSTestFolders.h"
#include "../../core/ScopedFake.h"
#include "../../platform/PDFReader.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "core/prefs/QSThemes.h"
#include "document/QSSPDocument.h"
#include "document/QSSaveAsFormatProvider.h"
#include "printing/QSPDFSaveAsFormats.h"
#include "printing/qt/QKRozavPrinter.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace range = qs::textinterface::range;

// A script of two US Letter pages with a one-line title page, owned by a platform side that
// keeps its edited state and has a title.
class TitledScript : public QSFlagPlatformDocument {
public:
    TitledScript() : QSFlagPlatformDocument(new QSSPDocument(this)) {
        QSSPText& text = *Get().GetSPText();
        text.SetPaperSize(8.5, 11);
        std::string lines;
        for (int line = 1; line <= 80; ++line)
            lines += "Line" + std::to_string(line) + (line < 80 ? "\r" : "");
        text.InsertText(lines, range::DOCUMENT, false, false);
        Get().GetTitlePageText().InsertText("LIGHTHOUSE", range::DOCUMENT, false, false);
    }
    std::string GetTitle() const override { return "Pilot.qsx"; }
    QSSPDocument& Get() const { return static_cast<QSSPDocument&>(*GetDocument()); }
};

bool HasWordOnPage(const PDFContents& pdf, const std::string& word, int page) {
    return std::any_of(pdf.mWords.begin(), pdf.mWords.end(),
                       [&](const PDFWord& w) { return w.mText == word && w.mPage == page; });
}

// Prints through the platform's printer and notes, for each script page, whether the script
// draws it for a file ("pdf") and for paper ("print").
class OutputRecordingPrinterFactory : public QSRozavPrinterFactory {
public:
    explicit OutputRecordingPrinterFactory(std::vector<std::string>& log) : mLog(log) {}

    class Printer : public QSRozavPrinterImp {
    public:
        explicit Printer(std::vector<std::string>& log) : mLog(log) {}
        int PrintPage(QSMultiPageText& text, QSPrintContext& context, int offset) override {
            if (dynamic_cast<QSSPText*>(&text))
                mLog.push_back(std::string(text.IsPDFOutput() ? "pdf" : "") +
                               (text.IsPrintOutput() ? "print" : ""));
            return QKRozavPrinter().PrintPage(text, context, offset);
        }

    private:
        std::vector<std::string>& mLog;
    };
    std::unique_ptr<QSRozavPrinterImp> CreatePrinter() override {
        return std::make_unique<Printer>(mLog);
    }

private:
    std::vector<std::string>& mLog;
};

class QSSPToPDFExportObjectTest : public ::testing::Test {
protected:
    ~QSSPToPDFExportObjectTest() override { QSPrintingPrefs::Instance() = mSavedPrefs; }

    PDFContents Export(bool includeTitlePage) {
        QSSPToPDFExportObject(includeTitlePage).Save(mScript.Get(), mFile, false);
        return ReadPDF(mFile.GetPath());
    }

    QSPrintingPrefs mSavedPrefs = QSPrintingPrefs::Instance();
    QSTemporaryFolder mFolder;
    QSFileSpec mFile{mFolder.Path() / "pilot.pdf"};
    TitledScript mScript;
};

} // namespace

TEST_F(QSSPToPDFExportObjectTest, TheTitlePageComesFirstExactlyWhenAskedFor) {
    const PDFContents without = Export(false);
    ASSERT_TRUE(without.mLoaded);
    const size_t scriptPages = without.mPageSizes.size();
    ASSERT_GE(scriptPages, 2u);
    EXPECT_TRUE(HasWordOnPage(without, "Line1", 0));
    EXPECT_FALSE(HasWordOnPage(without, "LIGHTHOUSE", 0));

    const PDFContents with = Export(true);
    ASSERT_EQ(with.mPageSizes.size(), scriptPages + 1);
    EXPECT_TRUE(HasWordOnPage(with, "LIGHTHOUSE", 0));
    EXPECT_TRUE(HasWordOnPage(with, "Line1", 1));
    for (const auto& size : with.mPageSizes)
        EXPECT_EQ(size, (std::pair<double, double>{612, 792}));
}

TEST_F(QSSPToPDFExportObjectTest, TheThemeAndEditedStateAreAsBeforeTheExport) {
    QSThemes::Instance().SetCurrentTheme(QSThemes::kNightMode);
    mScript.SetModified(false);
    EXPECT_TRUE(Export(false).mLoaded);
    EXPECT_EQ(QSThemes::Instance().GetCurrentThemeName(), QSThemes::kNightMode);
    EXPECT_FALSE(mScript.IsModified());
    QSThemes::Instance().SetCurrentTheme(QSThemes::kFileMode);
}

TEST_F(QSSPToPDFExportObjectTest, TheScriptsFormatTakesTheTitlePageChoiceOfTheMoment) {
    ScopedFake<QSSaveAsFormatProvider, QSPDFSaveAsFormats> formats;
    const std::string name = QSPDFExportObject().GetFormatName();
    for (const bool titlePage : {false, true}) {
        SCOPED_TRACE(titlePage);
        QSPrintingPrefs::Instance().mPrintTitlePage = titlePage;
        const auto format =
            std::dynamic_pointer_cast<QSSPToPDFExportObject>(mScript.Get().GetSaveAsFormat(name));
        ASSERT_NE(format, nullptr);
        EXPECT_EQ(format->IncludesTitlePage(), titlePage);
    }
    EXPECT_EQ(mScript.Get().GetSaveAsFormat("Rich Text"), nullptr);
}

TEST_F(QSSPToPDFExportObjectTest, TheScriptDrawsItsPagesForAFileOnlyWhileTheyAreWritten) {
    std::vector<std::string> log;
    {
        ScopedFake<QSRozavPrinterFactory, OutputRecordingPrinterFactory> printers(log);
        EXPECT_TRUE(Export(false).mLoaded);
    }
    ASSERT_FALSE(log.empty());
    for (const std::string& output : log)
        EXPECT_EQ(output, "pdf");
    EXPECT_FALSE(mScript.Get().GetSPText()->IsPDFOutput());
}

TEST_F(QSSPToPDFExportObjectTest, AScriptInSpeedViewIsWrittenAsItsPagesAndStaysInSpeedView) {
    const PDFContents paged = Export(false);
    ASSERT_TRUE(paged.mLoaded);
    QSSPText& text = *mScript.Get().GetSPText();
    text.SetSpeedView();
    ASSERT_TRUE(text.IsSpeedView());
    const PDFContents speed = Export(false);
    ASSERT_TRUE(speed.mLoaded);
    EXPECT_EQ(speed.mPageSizes, paged.mPageSizes);
    EXPECT_TRUE(HasWordOnPage(speed, "Line1", 0));
    EXPECT_TRUE(HasWordOnPage(speed, "Line80", static_cast<int>(paged.mPageSizes.size()) - 1));
    EXPECT_TRUE(text.IsSpeedView());
    EXPECT_NE(text.GetLinkedText(), nullptr);
}
