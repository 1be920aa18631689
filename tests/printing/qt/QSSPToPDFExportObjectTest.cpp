/*
 * Exports a two-page script to PDF and reads the file back, checking both what was written and
 * that the document is left as it was. A small platform document supplies the script, its title
 * page and a count of redraws. Most checks compare words and page sizes in the finished file.
 * Where the state during the export matters, a recording printer asks a function about the script
 * text before each page and then lets the real printer draw it. Other cases look up the export
 * formats by name through the document.
 */
#include "printing/QSSPToPDFExportObject.h"

#include "core/documents/QSFlagPlatformDocument.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "core/prefs/QSThemes.h"
#include "document/QSSPDocument.h"
#include "document/QSSaveAsFormatProvider.h"
#include "formats/QSSaveAsFormatImp.h"
#include "printing/QSPDFSaveAsFormats.h"
#include "printing/qt/QKRozavPrinter.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace range = qs::textinterface::range;

// A script of two US Letter pages with a one-line title page, owned by a platform side that
// keeps its edited state and has a title.
class TitledScript : public QSFlagPlatformDocument {
public:
    // The document is created with this object as its platform side and handed to the base class,
    // which is why Get can cast GetDocument back to QSSPDocument.
    TitledScript() : QSFlagPlatformDocument(new QSSPDocument(this)) {
        QSSPText& text = *Get().GetSPText();
        text.SetPaperSize(8.5, 11);
        std::string lines;
        // Joins the lines with "\r" and leaves it off after the last, so Line80 is the final
        // paragraph and no empty one follows it.
        for (int line = 1; line <= 80; ++line)
            lines += "Line" + std::to_string(line) + (line < 80 ? "\r" : "");
        text.InsertText(lines, range::DOCUMENT, false, false);
        Get().GetTitlePageText().InsertText("LIGHTHOUSE", range::DOCUMENT, false, false);
    }
    std::string GetTitle() const override { return "Pilot.qsx"; }
    void Redraw() override { ++mRedraws; }
    QSSPDocument& Get() const { return static_cast<QSSPDocument&>(*GetDocument()); }

    int mRedraws = 0;
};

// Compares whole words, so "Line1" is not found in "Line10". Pages count from 0.
bool HasWordOnPage(const PDFContents& pdf, const std::string& word, int page) {
    return std::any_of(pdf.mWords.begin(), pdf.mWords.end(),
                       [&](const PDFWord& w) { return w.mText == word && w.mPage == page; });
}

// Prints through the platform's printer and notes, for each script page, what the function
// tells of the script text.
class RecordingPrinterFactory : public QSRozavPrinterFactory {
public:
    using Note = std::function<std::string(QSSPText&)>;
    RecordingPrinterFactory(std::vector<std::string>& log, Note note)
        : mLog(log), mNote(std::move(note)) {}

    class Printer : public QSRozavPrinterImp {
    public:
        Printer(std::vector<std::string>& log, Note note) : mLog(log), mNote(std::move(note)) {}
        int PrintPage(QSMultiPageText& text, QSPrintContext& context, int offset) override {
            // Texts of another type are drawn without a note. The note is taken before drawing, so
            // it tells the state the page is drawn in.
            if (auto* script = dynamic_cast<QSSPText*>(&text))
                mLog.push_back(mNote(*script));
            // Drawing for real keeps the file readable, so tests can also check that the export
            // loads.
            return QKRozavPrinter().PrintPage(text, context, offset);
        }

    private:
        std::vector<std::string>& mLog;
        Note mNote;
    };
    std::unique_ptr<QSRozavPrinterImp> CreatePrinter() override {
        return std::make_unique<Printer>(mLog, mNote);
    }

private:
    std::vector<std::string>& mLog;
    Note mNote;
};

class QSSPToPDFExportObjectTest : public ::testing::Test {
protected:
    // Each call writes to the same path, but the parsed contents are returned by value, so the
    // results of two exports can be compared afterwards.
    PDFContents Export(bool includeTitlePage) {
        QSSPToPDFExportObject(includeTitlePage).Save(mScript.Get(), mFile, false);
        return ReadPDF(mFile.GetPath());
    }

    ScopedFake<QSPrintingPrefs, QSPrintingPrefs> mPrintingPrefs;
    QSTemporaryFolder mFolder;
    QSFileSpec mFile{mFolder.Path() / "pilot.pdf"};
    TitledScript mScript;
};

} // namespace

TEST_F(QSSPToPDFExportObjectTest, TheTitlePageComesFirstExactlyWhenAskedFor) {
    const PDFContents without = Export(false);
    ASSERT_TRUE(without.mLoaded);
    const size_t scriptPages = without.mPageSizes.size();
    // Two pages are required so that the later count of one more page is measured against a script
    // that really spans pages.
    ASSERT_GE(scriptPages, 2u);
    EXPECT_TRUE(HasWordOnPage(without, "Line1", 0));
    EXPECT_FALSE(HasWordOnPage(without, "LIGHTHOUSE", 0));

    const PDFContents with = Export(true);
    // The title page adds one page and moves Line1 from page 0 to page 1; the script's own page
    // count must not change.
    ASSERT_EQ(with.mPageSizes.size(), scriptPages + 1);
    EXPECT_TRUE(HasWordOnPage(with, "LIGHTHOUSE", 0));
    EXPECT_TRUE(HasWordOnPage(with, "Line1", 1));
    for (const auto& size : with.mPageSizes)
        EXPECT_EQ(size, (std::pair<double, double>{612, 792}));
}

TEST_F(QSSPToPDFExportObjectTest, TheThemeAndEditedStateAreAsBeforeTheExport) {
    const ScopedFake<QSThemes, QSThemes> themes;
    themes->SetCurrentTheme(QSThemes::kNightMode);
    // Clears the edited state left from building the script, so a true value afterwards could come
    // only from the export.
    mScript.SetModified(false);
    EXPECT_TRUE(Export(false).mLoaded);
    // The night theme was chosen before the export; finding it still current shows that the export
    // leaves no other theme behind.
    EXPECT_EQ(QSThemes::The().GetCurrentThemeName(), QSThemes::kNightMode);
    EXPECT_FALSE(mScript.IsModified());
    // The window is brought up to date once the pages are written.
    EXPECT_EQ(mScript.mRedraws, 1);
}

TEST_F(QSSPToPDFExportObjectTest, TheScriptsFormatTakesTheTitlePageChoiceOfTheMoment) {
    // The document finds its formats through the provider, so the PDF formats have to be installed
    // before any lookup by name.
    ScopedFake<QSSaveAsFormatProvider, QSPDFSaveAsFormats> formats;
    const std::string name = QSPDFExportObject().GetFormatName();
    for (const bool titlePage : {false, true}) {
        SCOPED_TRACE(titlePage);
        QSPrintingPrefs::The().mPrintTitlePage = titlePage;
        const auto format =
            std::dynamic_pointer_cast<QSSPToPDFExportObject>(mScript.Get().GetSaveAsFormat(name));
        ASSERT_NE(format, nullptr);
        // The preference changes between two lookups of the same name, so a format made once and
        // kept would fail in the second pass.
        EXPECT_EQ(format->IncludesTitlePage(), titlePage);
    }
    EXPECT_EQ(mScript.Get().GetSaveAsFormat("Rich Text"), nullptr);
}

TEST_F(QSSPToPDFExportObjectTest, AScriptListsItsFormatsInOrderAndFindsEachByItsName) {
    ScopedFake<QSSaveAsFormatProvider, QSPDFSaveAsFormats> formats;
    const std::vector<std::string> extensions = mScript.Get().GetExportFormatExtensions();
    // Four formats share the extension "txt", so an extension cannot identify a format. The names
    // have to, which is why the loop below wants each to be non-empty and to occur once.
    EXPECT_EQ(extensions, (std::vector<std::string>{"qsxt", "rtf", "txt", "txt", "html", "sex",
                                                    "fcf", "txt", "pdf", "txt"}));
    const std::vector<std::string> names = mScript.Get().GetExportFormatNames();
    ASSERT_EQ(names.size(), extensions.size());
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_FALSE(names[i].empty());
        EXPECT_EQ(std::count(names.begin(), names.end(), names[i]), 1);
        const auto format = mScript.Get().GetSaveAsFormat(names[i]);
        ASSERT_NE(format, nullptr);
        // Ties the two lists together: the name at place i must lead to the format whose extension
        // stands at place i.
        EXPECT_EQ(format->GetExtension(), extensions[i]);
    }
}

TEST_F(QSSPToPDFExportObjectTest, TheScriptDrawsItsPagesForAFileOnlyWhileTheyAreWritten) {
    std::vector<std::string> log;
    {
        // The inner scope puts the previous factory back before the log is examined. The function
        // builds "pdf", "print" or both joined, so the expected "pdf" also proves that print
        // output was off.
        ScopedFake<QSRozavPrinterFactory, RecordingPrinterFactory> printers(
            log, [](QSSPText& text) {
                return std::string(text.IsPDFOutput() ? "pdf" : "") +
                       (text.IsPrintOutput() ? "print" : "");
            });
        EXPECT_TRUE(Export(false).mLoaded);
    }
    // Without this, the loop over an empty log would pass while proving nothing.
    ASSERT_FALSE(log.empty());
    for (const std::string& output : log)
        EXPECT_EQ(output, "pdf");
    EXPECT_FALSE(mScript.Get().GetSPText()->IsPDFOutput());
}

TEST_F(QSSPToPDFExportObjectTest, AScriptInSpeedViewIsWrittenAsItsPagesAndStaysInSpeedView) {
    // Exported before the view changes, as the measure for the second file.
    const PDFContents paged = Export(false);
    ASSERT_TRUE(paged.mLoaded);
    QSSPText& text = *mScript.Get().GetSPText();
    text.SetSpeedView();
    ASSERT_TRUE(text.IsSpeedView());
    const PDFContents speed = Export(false);
    ASSERT_TRUE(speed.mLoaded);
    EXPECT_EQ(speed.mPageSizes, paged.mPageSizes);
    EXPECT_TRUE(HasWordOnPage(speed, "Line1", 0));
    // The last line must stand on the last page, which shows that the whole text was written and
    // not just its beginning.
    EXPECT_TRUE(HasWordOnPage(speed, "Line80", static_cast<int>(paged.mPageSizes.size()) - 1));
    EXPECT_TRUE(text.IsSpeedView());
    EXPECT_NE(text.GetLinkedText(), nullptr);
}

TEST_F(QSSPToPDFExportObjectTest, ADualDialogueOpenForEditingPrintsClosedAndOpensAgain) {
    QSScript& script = mScript.Get().GetScript();
    QSScriptUtils::MakeDefaultElements(script.GetElementList());
    script.RedefineElementStyles(true);
    QSSPText& text = *mScript.Get().GetSPText();
    // Goes in front of the 80 lines. JOHN starts at 0, Hi. at 5, MARY at 9 and Hello. at 14, each
    // start being the one before plus the word and its "\r". Hello. ends at 20, which gives the
    // open range 0 to 20.
    text.InsertText("JOHN\rHi.\rMARY\rHello.\r", QSRangeSpec(0, 0), false, false);
    const std::vector<std::pair<int, int32_t>> speeches = {{0, QSElement::kCharacter},
                                                           {5, QSElement::kDialogue},
                                                           {9, QSElement::kCharacter},
                                                           {14, QSElement::kDialogue}};
    for (const auto& [at, type] : speeches)
        script.ApplyElementOfType(type, QSRangeSpec(at, at));
    ASSERT_EQ(text.DualDialogues().InsertDualDialogue(QSPositionSpec(0), true, 0, false), 0);
    ASSERT_EQ(text.DualDialogues().BeginEditDualDialogue(QSPositionSpec(0), 0, nullptr), 0);
    const QSGenericRange<int> open = text.DualDialogues().GetOpenDualDialogueRange();
    ASSERT_EQ(open, QSGenericRange<int>(0, 20));
    // A selection inside the open dialogue, over "i.", which would be lost if closing and
    // reopening it did not restore the offsets.
    text.SetSelectionRange(QSRangeSpec(6, 8), false);

    std::vector<std::string> log;
    {
        ScopedFake<QSRozavPrinterFactory, RecordingPrinterFactory> printers(
            log, [](QSSPText& printed) {
                // When closed, the two speeches are held as one embedded object at offset 0, so
                // finding it there while pages print confirms the closed state in the text itself.
                const bool object = printed.Embedded().GetEmbeddedRefAt(0).GetKind() ==
                                    QSEmbeddedRef::kDualDialogue;
                return std::string(printed.DualDialogues().IsDualDialogueOpen() ? "open"
                                                                                : "closed") +
                       (object ? " object" : "");
            });
        EXPECT_TRUE(Export(false).mLoaded);
    }

    ASSERT_FALSE(log.empty());
    for (const std::string& state : log)
        EXPECT_EQ(state, "closed object");
    EXPECT_EQ(text.DualDialogues().GetOpenDualDialogueRange(), open);
    EXPECT_EQ(text.GetSelection(), QSGenericRange<int>(6, 8));
    // The speech can be read at its old offsets again, so the dialogue is back in the text as
    // editable paragraphs.
    EXPECT_EQ(text.GetText(QSRangeSpec(5, 8), 0), "Hi.");
}
