/*
 * Exercises PDF export from the choice of a format by name to the finished file on disk. A small
 * export object prints a fixture text through the base class's Save and marks the document edited
 * on the way, so the tests can see that Save puts the unsaved-changes state back and leaves no
 * stray files. A real rich text document is then exported and read back for its pages, lines and
 * headers. Two last tests cover the scoped suspension of paper print choices and the conversion of
 * inches to whole points.
 */
#include "printing/QSPDFExportObject.h"

#include "core/documents/QSNullPlatformDocument.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "document/QSRTDocument.h"
#include "document/QSRTText.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "document/QSSaveAsFormatProvider.h"
#include "printing/QSPDFSaveAsFormats.h"
#include "printing/QSPrintRozavObject.h"
#include "printing/QSTextToPDFExportObject.h"
#include "printing/StSuspendPrintSettings.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "support/printing/qt/PrintingFixture.h"
#include "text/graphics/QSPrintContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A platform side that counts unsaved changes as the window would.
class EditedDocument : public QSNullPlatformDocument {
public:
    using QSNullPlatformDocument::QSNullPlatformDocument;
    // The flag is kept in a public member, so a test can set it up before a save and read it
    // afterwards.
    void SetModified(bool modified) override { mModified = modified; }
    bool IsModified() const override { return mModified; }
    std::string GetTitle() const override { return "Notes.qsrt"; }
    bool mModified = false;
};

// Prints the fixture text whole, and leaves the document edited, as printing may.
class LinesExport : public QSPDFExportObject {
public:
    explicit LinesExport(QSMultiPageText& text) : mText(text) {}
    // The paper is set before the job is made. The context is not finished here, as the job's
    // caller did in the plain printer tests; the tests read the file once Save has returned.
    void DoPrint(QSDocument* document, QSPrintContext& context) const override {
        context.SetPaperSize(PaperInPoints(8.5, 11));
        QSPrintRozavObject job(context, "Notes.qsrt", mText, "");
        job.PrintDocument();
        // Gives Save a change to undo: without this line the state would be unchanged whether or
        // not Save restored it.
        document->SetModified(true);
    }

private:
    // A reference, so the text must outlive the export. The tests pass the fixture's text to a
    // temporary export.
    QSMultiPageText& mText;
};

// Reads the raw bytes. A file that is missing gives an empty string, which also fails a comparison
// with the older contents.
std::string Contents(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class QSPDFExportObjectTest : public ::testing::Test {
protected:
    size_t FilesInFolder() const {
        return static_cast<size_t>(
            std::distance(std::filesystem::directory_iterator(mFolder.Path()),
                          std::filesystem::directory_iterator()));
    }

    QSTemporaryFolder mFolder;
    QSFileSpec mFile{mFolder.Path() / "notes.pdf"};
    std::shared_ptr<QSMultiPageText> mText = TextOfLines(130);
    // Declared before mDocument, which takes its address, and so destroyed after it.
    EditedDocument mSide{nullptr};
    QSRTDocument mDocument{&mSide};
};

} // namespace

TEST_F(QSPDFExportObjectTest, TheFormatIsNamedAndFoundByItsName) {
    const QSPDFExportObject format;
    EXPECT_EQ(format.GetExtension(), "pdf");
    ASSERT_FALSE(format.GetFormatName().empty());
    // The name is looked up while this provider is in place. The cast checks that the format found
    // is the text export itself, and a name the provider does not offer gives null.
    ScopedFake<QSSaveAsFormatProvider, QSPDFSaveAsFormats> formats;
    EXPECT_NE(std::dynamic_pointer_cast<QSTextToPDFExportObject>(
                  mDocument.GetSaveAsFormat(format.GetFormatName())),
              nullptr);
    EXPECT_EQ(mDocument.GetSaveAsFormat("Rich Text"), nullptr);
}

TEST_F(QSPDFExportObjectTest, AnExportWritesTheWholeFileAndKeepsTheUnsavedChangesState) {
    // Both starting states are needed. DoPrint ends by setting the flag, so from false Save has to
    // bring it back, and from true it must not clear it. The second pass also saves over the first
    // pass's file, and the folder must still hold one file.
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited);
        mSide.mModified = edited;
        LinesExport(*mText).Save(mDocument, mFile, false);
        EXPECT_EQ(mSide.mModified, edited);
        EXPECT_EQ(ReadPDF(mFile.GetPath()).mPageSizes.size(), 3u);
        EXPECT_EQ(FilesInFolder(), 1u);
    }
}

TEST_F(QSPDFExportObjectTest, APageThatFailsFailsTheSaveAndKeepsTheFileThatWasThere) {
    { std::ofstream(mFile.GetPath()) << "an older PDF"; }
    ScopedFake<QSRozavPrinterFactory, FailingPrinterFactory> printers(1);
    // The exception has to come out of Save, not end as a quiet return.
    EXPECT_THROW(LinesExport(*mText).Save(mDocument, mFile, false), std::runtime_error);
    EXPECT_EQ(Contents(mFile.GetPath()), "an older PDF");
    EXPECT_EQ(FilesInFolder(), 1u);
    // PrintDocument raises before DoPrint reaches its SetModified call, and Save must not set the
    // flag either.
    EXPECT_FALSE(mSide.mModified);
}

TEST_F(QSPDFExportObjectTest, ARichTextDocumentIsWrittenOnItsPagesWithItsHeader) {
    QSRTText& text = mDocument.GetRTText();
    std::string content;
    // Separators go between the lines, 129 of them, so the text does not end in an empty
    // paragraph.
    for (int line = 1; line <= 130; ++line)
        content += "Line" + std::to_string(line) + (line < 130 ? "\r" : "");
    text.InsertText(content, qs::textinterface::range::DOCUMENT, false, false);
    text.SetPaperSize(8.5, 11);
    text.GetHeaderMgr().GetOrMakeHeaderText().InsertText("Notebook", QSRangeSpec(0), false, false);
    // With the header on the first page too, three pages must show it three times, as counted
    // below.
    text.GetHeaderMgr().SetHeaderOnFirstPage(true);
    text.SetPageView();

    QSTextToPDFExportObject().Save(mDocument, mFile, false);
    const PDFContents pdf = ReadPDF(mFile.GetPath());
    ASSERT_EQ(pdf.mPageSizes.size(), 3u);
    EXPECT_EQ(pdf.mPageSizes[0], std::make_pair(612.0, 792.0));
    // Every line once, in order across the pages, each page under its header.
    std::vector<std::string> lines;
    for (const PDFWord& word : pdf.mWords)
        if (word.mText.rfind("Line", 0) == 0)
            lines.push_back(word.mText);
    ASSERT_EQ(lines.size(), 130u);
    EXPECT_EQ(lines.front(), "Line1");
    EXPECT_EQ(lines.back(), "Line130");
    const std::vector<PDFWord> headers = WordsReading(pdf, "Notebook");
    EXPECT_EQ(headers.size(), 3u);
    // Pages count from zero, so 2 is the third page.
    EXPECT_EQ(WordsReading(pdf, "Line130").front().mPage, 2);
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST(StSuspendPrintSettingsTest, PaperChoicesArePutAsideForTheScopeAndComeBackAfter) {
    const ScopedFake<QSPrintingPrefs, QSPrintingPrefs> scopedPrefs;
    QSPrintingPrefs& prefs = *scopedPrefs;
    // Every setting is first given a value that the checks inside the scope can tell from the
    // suspended one.
    prefs.mPrintBackwards = true;
    prefs.mWhichPages = 1;
    prefs.mPrintTitlePage = true;
    prefs.SetCharacterSides("MAYA");
    QSPrintSpec spec(std::make_shared<QSNullPrintSpecImp>());
    spec.SetPageRange("2-3");
    {
        // A named object, so the settings stay put aside until the closing brace destroys it. The
        // checks after the brace read the values it gave back.
        const StSuspendPrintSettings suspended(spec);
        EXPECT_FALSE(prefs.mPrintBackwards);
        EXPECT_EQ(prefs.mWhichPages, QSPrintingPrefs::kAllPages);
        EXPECT_FALSE(prefs.mPrintTitlePage);
        EXPECT_EQ(prefs.GetCharacterSides(), "");
        EXPECT_EQ(spec.GetPageRange(), "");
    }
    EXPECT_TRUE(prefs.mPrintBackwards);
    EXPECT_EQ(prefs.mWhichPages, 1);
    EXPECT_TRUE(prefs.mPrintTitlePage);
    EXPECT_EQ(prefs.GetCharacterSides(), "MAYA");
    EXPECT_EQ(spec.GetPageRange(), "2-3");
}

TEST(QSPDFExportObjectPaperTest, PaperIsInWholePointsWithHalvesRoundedUp) {
    struct Case {
        double width;
        double height;
        QSGenericRect<int> paper;
    };
    // Inches times 72, rounded: 8.27 gives 595.44 and so 595, while 11.69 gives 841.68 and so 842.
    // The last case lands on exact halves: 0.5 becomes 1 and 1.5 becomes 2. Rounding halves to the
    // even number would give 0 for the first, so that case tells the two rules apart.
    for (const Case& c : {Case{8.5, 11, {0, 0, 612, 792}}, Case{8.27, 11.69, {0, 0, 595, 842}},
                          Case{1.0 / 144, 3.0 / 144, {0, 0, 1, 2}}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(QSPDFExportObject::PaperInPoints(c.width, c.height), c.paper);
    }
}
