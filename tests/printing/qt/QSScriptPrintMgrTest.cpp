/*
 * Drives QSScriptPrintMgr from print settings to finished PDF, covering the print panel, the
 * format check, the continued marks, the page choices and failure. The fixture answers the
 * dialogs, sends output to a file in a temporary folder and records the cues' flags as pages are
 * drawn. A job that should print is judged by reading the file back; one that should not is judged
 * by the file's absence. The shared script fits on one page, and tests that need more append to
 * it.
 */
#include "printing/QSScriptPrintMgr.h"

#include "core/base/QSException.h"
#include "core/documents/QSFlagPlatformDocument.h"
#include "core/prefs/QSPrintingPrefs.h"
#include "core/prefs/QSThemes.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "document/QSSPDocument.h"
#include "platform/printing/QKPrintFactory.h"
#include "platform/printing/QKPrintSpec.h"
#include "printing/qt/QKRozavPrinter.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElement.h"
#include "script/deletions/QSDeletionMgr.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSSPText.h"
#include "support/PDFReader.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedStringTables.h"
#include "support/printing/FakePrintDialogs.h"
#include "support/core/QSTestFolders.h"
#include "support/core/ScopedFake.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// One scene in which JOHN speaks twice with action between, so that his second cue continues
// the first, on a platform side without a title.
class ScriptOfOneScene : public QSFlagPlatformDocument {
public:
    ScriptOfOneScene() : QSFlagPlatformDocument(new QSSPDocument(this)) {
        Text().SetPaperSize(8.5, 11);
        const std::vector<std::pair<int32_t, std::string>> paragraphs = {
            {QSElement::kSceneHeading, "INT. ROOM - DAY"},
            {QSElement::kCharacter, "JOHN"},
            {QSElement::kDialogue, "Hi."},
            {QSElement::kAction, "He sits."},
            {QSElement::kCharacter, "JOHN"},
            {QSElement::kDialogue, "Well."}};
        for (const auto& [type, line] : paragraphs)
            Append(type, line);
        // Leaves the insertion point at the start, not after the last paragraph inserted.
        Text().SetSelectionRange(QSRangeSpec(0), false);
    }
    // A paragraph of the type after the last.
    void Append(int32_t type, const std::string& line) {
        const int at = Text().GetTextLength();
        const bool first = at == 0;
        Text().InsertText(first ? line : "\r" + line, QSRangeSpec(at, at), false, false);
        const int start = first ? 0 : at + 1;
        if (type == QSElement::kCharacter)
            mCues.push_back(start);
        Get().GetScript().ApplyElementOfType(type, QSRangeSpec(start, start));
    }
    QSSPDocument& Get() const { return static_cast<QSSPDocument&>(*GetDocument()); }
    QSSPText& Text() const { return *Get().GetSPText(); }
    void Redraw() override { ++mRedraws; }
    int mRedraws = 0;

    // The automatic CONT'D flag of each cue as the text holds it now.
    std::vector<bool> CueFlags() const {
        std::vector<bool> flags;
        for (const int cue : mCues) {
            const QSSPParagraphRun* run =
                Text().GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(cue));
            // A cue without a paragraph run counts as not continued, so the result has one entry
            // for each cue either way.
            flags.push_back(run != nullptr && run->IsAutoContinued());
        }
        return flags;
    }
    // Marks as the last idle pass might have left them before later edits: the first cue
    // continued and the second not.
    void MakeMarksStale() {
        QSSPParagraphRun* run =
            Text().GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(mCues[0]));
        const QSGenericRange<int> paragraph = Text().GetParagraphRange(mCues[0]);
        run->SetRange(QSGenericRange<int>(paragraph.start, paragraph.end));
        run->SetAutoContinued(true);
    }

private:
    std::vector<int> mCues;
};

// Prints through the platform's printer and notes the cues' flags as each script page prints.
class FlagRecordingPrinterFactory : public QSRozavPrinterFactory {
public:
    FlagRecordingPrinterFactory(const ScriptOfOneScene& script, std::vector<bool>& flags)
        : mScript(script), mFlags(flags) {}

    class Printer : public QSRozavPrinterImp {
    public:
        Printer(const ScriptOfOneScene& script, std::vector<bool>& flags)
            : mScript(script), mFlags(flags) {}
        // Pages of other texts, such as a title page, are drawn without touching the record. Each
        // script page overwrites the flags, so what remains is the state at the last one, and an
        // empty vector means that no script page was printed.
        int PrintPage(QSMultiPageText& text, QSPrintContext& context, int offset) override {
            if (&text == &mScript.Text()) {
                mFlags = mScript.CueFlags();
                // A job to a file draws the pages for it, and for print.
                EXPECT_TRUE(mScript.Text().IsPDFOutput());
                EXPECT_TRUE(mScript.Text().IsPrintOutput());
            }
            return QKRozavPrinter().PrintPage(text, context, offset);
        }

    private:
        const ScriptOfOneScene& mScript;
        std::vector<bool>& mFlags;
    };

    std::unique_ptr<QSRozavPrinterImp> CreatePrinter() override {
        return std::make_unique<Printer>(mScript, mFlags);
    }

private:
    const ScriptOfOneScene& mScript;
    std::vector<bool>& mFlags;
};

class QSScriptPrintMgrTest : public ::testing::Test {
protected:
    // Print settings whose destination is the file, or none.
    QSPrintSpec SpecTo(const std::optional<QSFileSpec>& destination) {
        auto record = std::make_shared<LPrintSpec>();
        record->mPaper = QKPrintFactory::CreateDocumentPaper();
        record->mDestinationFile = destination;
        return QSPrintSpec(std::make_shared<QKPrintSpec>(record));
    }

    FakePreferences mPreferences;
    ScopedFake<QSPrintingPrefs, QSPrintingPrefs> mPrintingPrefs;
    // Stands in for the print panel. It lets the job go on unless a test sets mConfirm to false.
    ScopedFake<QSCommonDialogFactory, AnsweringCommonDialogFactory> mDialogs;
    QSTemporaryFolder mFolder;
    QSFileSpec mFile{mFolder.Path() / "room.pdf"};
    ScriptOfOneScene mScript;
    std::vector<bool> mPrintedFlags;
    // Comes last because it refers to the script and the flag vector, which must be built before
    // it and outlive it.
    ScopedFake<QSRozavPrinterFactory, FlagRecordingPrinterFactory> mPrinters{mScript,
                                                                             mPrintedFlags};
};

} // namespace

TEST_F(QSScriptPrintMgrTest, StaleContinuedMarksAreRecomputedBeforeThePagesPrint) {
    mScript.MakeMarksStale();
    // Makes sure the wrong marks are really in place; otherwise the comparison after printing
    // could pass without any recomputing.
    ASSERT_EQ(mScript.CueFlags(), (std::vector<bool>{true, false}));
    QSScriptPrintMgr(SpecTo(mFile), mScript.Get()).Print();
    EXPECT_EQ(mPrintedFlags, (std::vector<bool>{false, true}));
    // Both output modes were on while the page was drawn, as the printer checks, and must be off
    // again once the job is done.
    EXPECT_FALSE(mScript.Text().IsPDFOutput());
    EXPECT_FALSE(mScript.Text().IsPrintOutput());
    const PDFContents pdf = ReadPDF(mFile.GetPath());
    ASSERT_TRUE(pdf.mLoaded);
    ASSERT_EQ(pdf.mPageSizes.size(), 1u);
    EXPECT_EQ(pdf.mPageSizes[0], (std::pair<double, double>{612, 792}));
}

TEST_F(QSScriptPrintMgrTest, ASpeechOverAPageEndPrintsItsMarksOnPaperToo) {
    // The marks at page ends depend on these settings, so they are given to the text before the
    // speech is laid out.
    mScript.Text().BreakSettings().SetMoreContinued(QSMoreContinued::MakeDocumentDefaults());
    std::string speech;
    // The sentence has 22 characters with its space, so 80 of them make 1760, enough to run past
    // the end of the first page.
    for (int i = 0; i < 80; ++i)
        speech += "And the road went on. ";
    mScript.Append(QSElement::kCharacter, "MARY");
    mScript.Append(QSElement::kDialogue, speech);
    QSScriptPrintMgr(SpecTo(mFile), mScript.Get()).Print();
    const PDFContents pdf = ReadPDF(mFile.GetPath());
    ASSERT_GE(pdf.mPageSizes.size(), 2u);
    std::vector<std::string> firstPage;
    std::vector<std::string> secondPageTop;
    for (const PDFWord& word : pdf.mWords) {
        if (word.mPage == 0)
            firstPage.push_back(word.mText);
        // Keeps the words on the second page that end at or above the top of the text body, with
        // half a point for rounding. That is where the repeated cue stands, clear of the speech
        // itself.
        if (word.mPage == 1 && word.mBottom <= mScript.Text().GetTextTop() + 0.5)
            secondPageTop.push_back(word.mText);
    }
    ASSERT_FALSE(firstPage.empty());
    EXPECT_EQ(firstPage.back(), "(MORE)");
    ASSERT_EQ(secondPageTop.size(), 2u);
    EXPECT_EQ(secondPageTop[0], "MARY");
    std::string mark = secondPageTop[1];
    // The apostrophe may be printed as a curly quote, so it is straightened before the comparison
    // with plain "(CONT'D)".
    QSStringUtils::StraightenQuotes(mark);
    EXPECT_EQ(mark, "(CONT'D)");
}

TEST_F(QSScriptPrintMgrTest, TheTitlePageComesFirstWhenThePreferencesAskForIt) {
    mScript.Get().GetTitlePageText().InsertText("LIGHTHOUSE", QSRangeSpec(0), false, false);
    QSPrintingPrefs::The().mPrintTitlePage = true;
    QSScriptPrintMgr(SpecTo(mFile), mScript.Get()).Print();
    const PDFContents pdf = ReadPDF(mFile.GetPath());
    // One title page and the single script page; the word order of the file then puts LIGHTHOUSE
    // first.
    ASSERT_EQ(pdf.mPageSizes.size(), 2u);
    ASSERT_FALSE(pdf.mWords.empty());
    EXPECT_EQ(pdf.mWords.front().mText, "LIGHTHOUSE");
    EXPECT_EQ(pdf.mWords.front().mPage, 0);
    // The window is brought up to date once, after the job.
    EXPECT_EQ(mScript.mRedraws, 1);
}

TEST_F(QSScriptPrintMgrTest, TheFormatCheckBeforePrintingRunsAsThePreferencesAndAnswersSay) {
    using PreScan = AnsweringFormatAssistant::PreScan;
    constexpr int kPrint = QSPreScanDialogImp::kPrintNow;
    constexpr int kScan = QSPreScanDialogImp::kScanNow;
    // run and ask are the preferences before printing, and question is the answer given in the
    // window, with nullopt for no window. The expected log lists what took place, and the last two
    // fields are the preferences afterwards. Take "scan now": the window is shown, the scan runs
    // and fails, so the log is asked, scanned, nothing is printed and both preferences stay true.
    // A scan that passes lets the job go on.
    struct Case {
        const char* name;
        bool run;
        bool ask;
        std::optional<PreScan> question;
        bool scanPasses;
        std::vector<std::string> log;
        bool printed;
        bool runAfter;
        bool askAfter;
    } cases[] = {
        {"no check", false, true, PreScan{}, true, {}, true, false, true},
        {"a check without asking", true, false, PreScan{}, true, {"scanned"}, true, true, false},
        {"a check that finds something", true, false, PreScan{}, false, {"scanned"}, false, true,
         false},
        {"print now, never ask again", true, true, PreScan{kPrint, true, false}, true, {"asked"},
         true, true, false},
        {"scan now", true, true, PreScan{kScan, false, false}, false, {"asked", "scanned"}, false,
         true, true},
        {"print now and turn the check off", true, true, PreScan{kPrint, false, true}, true,
         {"asked", "alert 237"}, true, false, true},
        {"no question window: the check runs", true, true, std::nullopt, true, {"scanned"}, true,
         true, true},
    };
    const ScopedStringTables strings;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one path, so a file from the case before would make a job that stopped
        // look as if it had printed.
        std::filesystem::remove(mFile.GetPath());
        // Set anew each time, since an answer in the window can change both preferences for the
        // next case.
        QSPrintingPrefs::SetRunFormatAssistant(c.run);
        QSPrintingPrefs::SetAskRunFormatAssistant(c.ask);
        // A new assistant for each case starts with an empty log.
        ScopedFake<QSFormatAssistantFactory, AnsweringFormatAssistant> assistant;
        assistant->mPreScan = c.question;
        assistant->mScanPasses = c.scanPasses;
        std::vector<std::string> alerts;
        const ScopedFake<QSDialogFactory, RecordingDialogFactory> dialogs(alerts);
        QSScriptPrintMgr(SpecTo(mFile), mScript.Get()).Print();

        std::vector<std::string> log = assistant->mLog;
        // Turns the expected message into a short fixed label by how it begins. It is added after
        // the assistant's entries, so the log does not show when the alert came relative to them,
        // and alerts with another text are left out.
        for (const std::string& alert : alerts)
            if (alert.rfind("alert The Format Assistant will not run", 0) == 0)
                log.push_back("alert 237");
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(std::filesystem::exists(mFile.GetPath()), c.printed);
        EXPECT_EQ(QSPrintingPrefs::GetRunFormatAssistant(), c.runAfter);
        EXPECT_EQ(QSPrintingPrefs::GetAskRunFormatAssistant(), c.askAfter);
    }
}

TEST_F(QSScriptPrintMgrTest, ACancelledPrintPanelPrintsNothingAndAsksNothing) {
    mDialogs->mConfirm = false;
    ScopedFake<QSFormatAssistantFactory, AnsweringFormatAssistant> assistant;
    QSScriptPrintMgr(SpecTo(mFile), mScript.Get()).Print();
    // The panel is the first step: once it is cancelled, the format assistant is not consulted, no
    // file is made and the window is not redrawn.
    EXPECT_EQ(mDialogs->mLog, std::vector<std::string>{"print panel cancelled"});
    EXPECT_TRUE(assistant->mLog.empty());
    EXPECT_FALSE(std::filesystem::exists(mFile.GetPath()));
    EXPECT_EQ(mScript.mRedraws, 0);
}

TEST_F(QSScriptPrintMgrTest, SettingsThatReachNoDestinationFailAndWriteNothing) {
    const ScopedFake<QSThemes, QSThemes> themes;
    themes->SetCurrentTheme(QSThemes::kNightMode);
    // Having no destination is reported by an exception, unlike an empty page choice. The night
    // theme must still be current after the throw, so the theme has to survive the failing path
    // too.
    EXPECT_THROW(QSScriptPrintMgr(SpecTo(std::nullopt), mScript.Get()).Print(), QSException);
    EXPECT_EQ(QSThemes::The().GetCurrentThemeName(), QSThemes::kNightMode);
    EXPECT_TRUE(std::filesystem::is_empty(mFolder.Path()));
}

TEST_F(QSScriptPrintMgrTest, ARangeThatChoosesNoPagePrintsNothingAndIsNoFailure) {
    QSPrintSpec spec = SpecTo(mFile);
    // The script has one page, so page 7 does not exist. The manager treats this as nothing to do
    // and returns normally.
    spec.SetPageRange("7");
    EXPECT_NO_THROW(QSScriptPrintMgr(spec, mScript.Get()).Print());
    EXPECT_TRUE(mPrintedFlags.empty());
    EXPECT_FALSE(std::filesystem::exists(mFile.GetPath()));
}

// Four pages of numbered lines: the second holds text of the set "Blue", the third a place of
// the set "Pink", which is active; the first and the last hold neither.
TEST_F(QSScriptPrintMgrTest, TheRevisionChoicePrintsThePagesOfItsSetTheRevisedOrTheUnrevised) {
    QSSPText& text = mScript.Text();
    // Appends numbered lines until a fourth page exists. The numbers make each line unique, which
    // printedPages needs to tell the pages apart.
    for (int n = 1; text.Pages().GetPageCount(true) < 4; ++n)
        mScript.Append(QSElement::kAction, "Line " + std::to_string(n) + ".");
    while (text.Pages().GetPageCount(true) > 4) {
        const int end = text.GetTextLength();
        const QSGenericRange<int> last = text.GetParagraphRange(end);
        // Starts one character before the paragraph to take its separator too; otherwise an empty
        // paragraph would stay at the end and the page count might not fall.
        text.DeleteText(QSRangeSpec(last.start - 1, end), 0);
    }
    ASSERT_EQ(text.Pages().GetPageCount(true), 4);
    QSRevisionMgr& revisions = text.GetTextData().GetRevisionMgr();
    for (const auto& [id, name] : {std::pair{1, "Blue"}, std::pair{2, "Pink"}}) {
        QSRevisionObject set;
        set.SetID(id);
        set.SetName(name);
        revisions.GetRevisions()->push_back(set);
    }
    // An index from 0, while the ids start at 1: index 1 is the second set, "Pink", whose id is 2.
    revisions.SetActiveRevisionIndex(1);
    const QSGenericRange<int> second = text.GetPageRange(1);
    // Marks four characters on the second page with id 1, "Blue". The third page gets no marked
    // text, just a deletion of set 2, so it counts as revised only if deletions are considered.
    text.RevisionMarks().SetRevisionId(1, QSRangeSpec(second.start + 2, second.start + 6));
    text.GetTextData().GetDeletionMgr()->AddDeletion(2, text.GetPageRange(2).start + 3);

    // The script's pages whose last line a printed page holds, in the order printed.
    const auto printedPages = [&] {
        std::vector<int> pages;
        const PDFContents pdf = ReadPDF(mFile.GetPath());
        for (size_t page = 0; page < pdf.mPageSizes.size(); ++page) {
            std::string words;
            for (const PDFWord& word : pdf.mWords)
                if (word.mPage == static_cast<int>(page))
                    words += " " + word.mText;
            for (int p = 0; p < 4; ++p) {
                const QSGenericRange<int> range = text.GetPageRange(p);
                // Steps back one from the page's end to land inside its last paragraph, then cuts
                // off the separator and spaces that would spoil the match.
                const std::string last = QSStringUtils::Trim(text.GetText(
                    QSRangeSpec(text.GetParagraphRange(range.end - 1).start, range.end), 0));
                // The spaces at both ends make the line match as whole words.
                if ((words + " ").find(" " + last + " ") != std::string::npos)
                    pages.push_back(p);
            }
        }
        return pages;
    };
    const struct Case {
        const char* name;
        int choice;
        const char* revision;
        // Pages are counted from 0 here, so Blue gives 1 and Pink gives 2. "Green" names no set
        // and falls back to the active one, Pink, hence page 2. The revised and the unrevised
        // pages, {1, 2} and {0, 3}, together make up the whole script.
        std::vector<int> printed;
    } cases[] = {{"all pages", 0, "", {0, 1, 2, 3}},
                 {"the named set's", 1, "Blue", {1}},
                 {"a name no set has: the active set's", 1, "Green", {2}},
                 {"revised pages", 2, "", {1, 2}},
                 {"unrevised pages", 3, "", {0, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSPrintingPrefs::The().mRevisionSet = c.choice;
        QSPrintingPrefs::The().mSelectedRevision = c.revision;
        // Each case writes the same file again, and printedPages reads it right after, before the
        // next job replaces it.
        QSScriptPrintMgr(SpecTo(mFile), mScript.Get()).Print();
        EXPECT_EQ(printedPages(), c.printed);
    }
}
