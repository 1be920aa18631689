/*
 * Runs print jobs against a printer that records page labels and draws nothing, so the choice and
 * order of pages can be checked as a list of strings. The fixture installs that printer factory,
 * writes the printing choices into the shared preferences, then builds a PDF context and a
 * QSPrintScript job from them. Each page the job hands to the printer adds one label to the
 * fixture's log. Later cases swap the numbered lines for a small script with characters, or
 * subclass the job itself to look at note and scene visibility page by page.
 */
#include "printing/QSPrintScript.h"

#include "core/prefs/QSAppPrefs.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintToPDFContext.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/core/FakePreferences.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "support/printing/qt/PrintingFixture.h"
#include "text/graphics/QSPrintContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Notes which page of which text each printed page was, "T1" for the title page's first page
// and "3" for the script's third, and draws nothing.
class RecordingPrinterFactory : public QSRozavPrinterFactory {
public:
    RecordingPrinterFactory(QSMultiPageText& title, std::vector<std::string>& log)
        : mTitle(title), mLog(log) {}

    class Printer : public QSRozavPrinterImp {
    public:
        Printer(QSMultiPageText& title, std::vector<std::string>& log) : mTitle(title), mLog(log) {}
        // The job passes a text offset, not a page number, so the page is looked up in the text's
        // own pagination. GetPageAt counts from 0: an offset on the third page gives 2, logged as
        // "3". The title page is told from the script by address, so the factory must be given the
        // very object that the job prints.
        int PrintPage(QSMultiPageText& text, QSPrintContext&, int offset) override {
            const int page = text.Pages().GetPageAt(QSPositionSpec(offset), true) + 1;
            mLog.push_back((&text == &mTitle ? "T" : "") + std::to_string(page));
            // Checked on each page of each job that uses this printer, so a test that turns
            // alternates on beforehand also proves that the job turned them off.
            EXPECT_FALSE(QSAppPrefs::The().GetShowAlts());
            return 0;
        }

    private:
        QSMultiPageText& mTitle;
        std::vector<std::string>& mLog;
    };

    std::unique_ptr<QSRozavPrinterImp> CreatePrinter() override {
        return std::make_unique<Printer>(mTitle, mLog);
    }

private:
    QSMultiPageText& mTitle;
    std::vector<std::string>& mLog;
};

class QSPrintScriptTest : public ::testing::Test {
protected:
    // Prints the five-page script under the choices; answers the job's page count.
    int Print(bool backwards, int whichPages, bool titlePage, const std::string& range) {
        return PrintText(*mScript, backwards, whichPages, titlePage, range);
    }
    int PrintText(QSMultiPageText& script, bool backwards, int whichPages, bool titlePage,
                  const std::string& range) {
        // Backwards order and the odd or even choice reach the job through the shared preferences,
        // while the range and the title page are constructor arguments. The preferences are set
        // before the job is built.
        QSPrintingPrefs::The().mPrintBackwards = backwards;
        QSPrintingPrefs::The().mWhichPages = whichPages;
        auto record = std::make_shared<LPrintSpec>();
        record->mPaper = QKPrintFactory::CreateDocumentPaper();
        QSPrintContext context(std::make_unique<QKPrintToPDFContext>(record, mFile));
        // US Letter in points: 8.5 x 72 = 612 and 11 x 72 = 792.
        context.SetPaperSize({0, 0, 612, 792});
        QSPrintScript job(context, script, "Pilot.qsx", mTitle.get(), range, titlePage);
        EXPECT_TRUE(job.PrintScript());
        return job.GetPageCount();
    }

    // A separate preferences object for each test keeps one test's printing choices out of the
    // next.
    ScopedFake<QSPrintingPrefs, QSPrintingPrefs> mPrintingPrefs;
    QSTemporaryFolder mFolder;
    QSFileSpec mFile{mFolder.Path() / "pilot.pdf"};
    // 270 lines at 54 to a page make exactly five pages; the expected labels "1" to "5" depend on
    // this.
    std::shared_ptr<QSMultiPageText> mScript = TextOfLines(5 * 54);
    std::shared_ptr<QSMultiPageText> mTitle = TextOfLines(3);
    std::vector<std::string> mLog;
    // Declared last because it keeps references to the title text and the log: both must exist
    // before it is built, and they are destroyed after it.
    ScopedFake<QSRozavPrinterFactory, RecordingPrinterFactory> mPrinters{*mTitle, mLog};
};

} // namespace

TEST_F(QSPrintScriptTest, TheChoicesForPaperPickAndOrderThePages) {
    struct Case {
        const char* name;
        bool backwards;
        int whichPages;
        bool titlePage;
        const char* range;
        std::vector<std::string> printed;
    };
    // For whichPages, 0 keeps all pages, 1 the odd ones and 2 the even ones. A range open at the
    // end, "4-", runs to page 5. Backwards reverses the title page along with the script, so T1,
    // 4, 5 becomes 5, 4, T1.
    const Case cases[] = {
        {"every page", false, 0, false, "", {"1", "2", "3", "4", "5"}},
        {"odd pages", false, 1, false, "", {"1", "3", "5"}},
        {"odd pages backwards", true, 1, false, "", {"5", "3", "1"}},
        {"even pages", false, 2, false, "", {"2", "4"}},
        {"a range", false, 0, false, "2-3", {"2", "3"}},
        {"title page first", false, 0, true, "4-", {"T1", "4", "5"}},
        {"title page last backwards", true, 0, true, "4-", {"5", "4", "T1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one log, so labels of the case before must go first.
        mLog.clear();
        const int count = Print(c.backwards, c.whichPages, c.titlePage, c.range);
        EXPECT_EQ(mLog, c.printed);
        // The job's count covers what is printed, not what the script holds: "4-" with a title
        // page counts 3.
        EXPECT_EQ(count, static_cast<int>(c.printed.size()));
    }
}

// Page 3 exists but is odd, and the choice 2 keeps even pages, so nothing is left. The job still
// reports success, which Print expects, yet no file appears.
TEST_F(QSPrintScriptTest, ARangeThatChoosesNoPageOpensNoJob) {
    Print(false, 2, false, "3");
    EXPECT_TRUE(mLog.empty());
    EXPECT_FALSE(std::filesystem::exists(mFile.GetPath()));
}

TEST_F(QSPrintScriptTest, AlternatesAreHiddenOnlyWhileTheScriptPrints) {
    QSAppPrefs::The().SetShowAlts(true);
    Print(false, 0, false, "1");
    EXPECT_EQ(mLog, std::vector<std::string>{"1"});
    EXPECT_TRUE(QSAppPrefs::The().GetShowAlts());
    // The fixture replaces the printing preferences but not these, so the setting is put back by
    // hand for the tests that follow.
    QSAppPrefs::The().SetShowAlts(false);
}

TEST_F(QSPrintScriptTest, AfterPrintingThePagesAreThoseOfAFreshLayout) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown ? "alternates shown" : "alternates hidden");
        QSAppPrefs::The().SetShowAlts(shown);
        Print(false, 0, false, "");
        std::vector<QSGenericRange<int>> printed;
        // These ranges are read before RecalcAllPages, so they are the layout the job left behind.
        // Had it kept pages laid out with alternates hidden, they would differ from the fresh ones
        // in the pass with alternates shown.
        for (int page = 0; page < mScript->Pages().GetPageCount(false); ++page)
            printed.push_back(mScript->GetPageRange(page));
        mScript->RecalcAllPages();
        std::vector<QSGenericRange<int>> fresh;
        for (int page = 0; page < mScript->Pages().GetPageCount(true); ++page)
            fresh.push_back(mScript->GetPageRange(page));
        EXPECT_EQ(printed, fresh);
        EXPECT_EQ(QSAppPrefs::The().GetShowAlts(), shown);
    }
    QSAppPrefs::The().SetShowAlts(false);
}

namespace {
// A script of four pages: BOB speaks on the first, Mary with an extension and in lower case on
// the second, MARY is only named in action on the third, and BOB speaks again on the fourth.
class ScriptOfFourPages {
public:
    ScriptOfFourPages() {
        // The elements and their styles are set up before the first paragraph, since Add applies
        // an element type to each one.
        QSScriptUtils::MakeDefaultElements(mScript.GetElementList());
        mScript.RedefineElementStyles(true);
        Speech("BOB", 0);
        Speech("mary (V.O.)", 1);
        Add(QSElement::kAction, "MARY waves from the door.");
        FillTo(3);
        Speech("BOB", 3);
    }
    QSSPText& Text() { return *mScript.GetSPText(); }

private:
    // Appends a paragraph. The separator goes in front of each one but the first, so the text
    // never ends in an empty paragraph. After "BOB" the length is 3: "\rTea?" goes in at 3 and the
    // new paragraph starts at 4, past the separator.
    void Add(int32_t type, const std::string& text) {
        QSSPText& script = Text();
        const int at = script.GetTextLength();
        const std::string line = (at == 0 ? "" : "\r") + text;
        script.InsertText(line, QSRangeSpec(at, at), false, false);
        const int start = at == 0 ? 0 : at + 1;
        mScript.ApplyElementOfType(type, QSRangeSpec(start, start));
    }
    // Action until the text reaches the page.
    void FillTo(int page) {
        // The page is counted from 0, so FillTo(3) stops as soon as a fourth page exists.
        while (Text().Pages().GetPageCount(true) <= page)
            Add(QSElement::kAction, "The kettle hums.");
    }
    void Speech(const std::string& cue, int page) {
        FillTo(page);
        Add(QSElement::kCharacter, cue);
        Add(QSElement::kDialogue, "Tea?");
        // The cue and its speech stay on the page they were meant for.
        EXPECT_EQ(Text().Pages().GetPageAt(QSPositionSpec(Text().GetTextLength()), true), page)
            << cue;
    }

    QSScript mScript;
};
} // namespace

TEST_F(QSPrintScriptTest, ACharactersSidesArePagesWhereTheCharacterSpeaks) {
    ScriptOfFourPages script;
    ASSERT_EQ(script.Text().Pages().GetPageCount(true), 4);
    struct Case {
        const char* sides;
        std::vector<std::string> printed;
    };
    // "MARY" finds the cue "mary (V.O.)" on page 2, so case and extension do not count, and her
    // name in the action on page 3 is no speech. " Bob " shows that spaces around the name are
    // ignored. A name without a cue prints no page at all.
    for (const Case& c : {Case{"MARY", {"2"}}, Case{" Bob ", {"1", "4"}}, Case{"ANNA", {}}}) {
        SCOPED_TRACE(c.sides);
        mLog.clear();
        QSPrintingPrefs::The().SetCharacterSides(c.sides);
        PrintText(script.Text(), false, 0, false, "");
        EXPECT_EQ(mLog, c.printed);
    }
}

TEST_F(QSPrintScriptTest, SidesWithTheNameAtTopShowTheNameAboveTheHeader) {
    ScriptOfFourPages script;
    QSPrintingPrefs::The().SetCharacterSides("MARY");
    QSPrintingPrefs::The().mTopOfPage = true;
    PrintText(script.Text(), false, 0, false, "");
    const PDFContents pdf = ReadPDF(mFile.GetPath());
    ASSERT_EQ(pdf.mPageSizes.size(), 1u);
    // The recording printer draws no script text, so the single word in the file must be the name
    // written by the job itself.
    ASSERT_EQ(pdf.mWords.size(), 1u);
    EXPECT_EQ(pdf.mWords[0].mText, "MARY");
    EXPECT_GT(pdf.mWords[0].mTop, 0);
    // The name has to end above the header margin; half a point allows for rounding in the
    // measured position.
    EXPECT_LT(pdf.mWords[0].mBottom, script.Text().GetHeaderMargin() + 0.5);
}

namespace {
// Notes whether the script's notes and omitted scenes were hidden as each page printed.
class NoteWatchingPrint : public QSPrintScript {
public:
    NoteWatchingPrint(const QSPrintContext& context, QSSPText& text)
        : QSPrintScript(context, text, "Pilot.qsx", nullptr, "", false),
          mNotes(*text.ScriptNotes().GetScriptNoteMgr()) {}
    // Looks at the note manager before passing the page on, so the entry shows the state in which
    // the page is about to be drawn. Both kinds must be hidden for it to be true.
    bool PrintPage(int index) override {
        mHidden.push_back(mNotes.AreNotesHidden() && mNotes.AreOmittedScenesHidden());
        return QSPrintScript::PrintPage(index);
    }

    QSScriptNoteMgr& mNotes;
    std::vector<bool> mHidden;
};
} // namespace

TEST_F(QSPrintScriptTest, NotesAndOmittedScenesAreHiddenOnlyWhileTheScriptPrints) {
    FakePreferences preferences;
    ScopedService<QSWriter> writer;
    ScriptOfFourPages script;
    // Selects "BOB" as the place for the note. A result of -1 would mean that no note was inserted
    // and the test had nothing to hide.
    script.Text().Selection().SetSelection(QSRangeSpec(0, 3), false);
    ASSERT_NE(script.Text().ScriptNotes().GetScriptNoteMgr()->InsertScriptNote(false, -1), -1);
    auto record = std::make_shared<LPrintSpec>();
    record->mPaper = QKPrintFactory::CreateDocumentPaper();
    QSPrintContext context(std::make_unique<QKPrintToPDFContext>(record, mFile));
    context.SetPaperSize({0, 0, 612, 792});
    NoteWatchingPrint job(context, script.Text());
    EXPECT_TRUE(job.PrintScript());
    // Comparing with four true values checks the number of pages printed as well as the state on
    // each.
    EXPECT_EQ(job.mHidden, std::vector<bool>(4, true));
    EXPECT_FALSE(script.Text().ScriptNotes().GetScriptNoteMgr()->AreNotesHidden());
    EXPECT_FALSE(script.Text().ScriptNotes().GetScriptNoteMgr()->AreOmittedScenesHidden());
}
