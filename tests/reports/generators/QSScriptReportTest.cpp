// The script report copies the paragraphs of the elements not left out into a new script, with
// scene numbers and dialogue alternates, or into a text; the script itself stays as it was.
#include "reports/generators/QSScriptReport.h"

#include "core/documents/QSNullPlatformDocument.h"
#include "core/documents/QSWriter.h"
#include "core/strings/QSStringUtils.h"
#include "document/QSSPDocument.h"
#include "enginetext/headers/QSHeaderMgr.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "reports/prefs/QSReportStrings.h"
#include "reports/prefs/QSScriptReportPrefs.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/text/QSAltManager.h"
#include "script/text/QSSPText.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/core/FakePreferences.h"
#include "support/core/FakePrefsDataStore.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/enginetext/EngineTextFixture.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "text/ranges/QSTextUnitRangeSpecs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace range = qs::textinterface::range;
using S = QSElement;
using Paragraphs = std::vector<std::pair<int32_t, std::string>>;

// A script document of its own, as the program opens one, so that it tracks changes.
class ScriptDocument : public QSNullPlatformDocument {
public:
    // The document gets a pointer back to this object, which holds it through a shared pointer.
    ScriptDocument() { SetDocument(std::make_shared<QSSPDocument>(this)); }
    // The cast relies on the constructor having set a document of exactly this type; setting
    // another kind later would break it.
    QSSPDocument& Document() { return static_cast<QSSPDocument&>(*GetDocument()); }
    QSScript& Script() { return Document().GetScript(); }
    QSSPText& Text() { return *Script().GetSPText(); }

    std::vector<int> Build(const Paragraphs& paragraphs) {
        std::vector<int> starts;
        int at = 0;
        for (size_t n = 0; n < paragraphs.size(); ++n) {
            // The last paragraph gets no return, or the script would end in an additional empty
            // paragraph.
            const std::string line = paragraphs[n].second + (n + 1 < paragraphs.size() ? "\r" : "");
            Text().InsertText(line, QSRangeSpec(at, at), false, false);
            starts.push_back(at);
            // Offsets in the text count UTF-16 units, so the line is measured after conversion.
            // JOHN (V.O.) and its return take 12, which puts the next paragraph at 12, and
            // (softly) with its return puts the one after it at 21.
            at += static_cast<int>(QSStringUtils::ToUTF16(line).size());
        }
        // The elements are applied in a second pass, when all the text stands and the starts are
        // known. The scene list follows last, because headings are recognised by their element.
        for (size_t n = 0; n < paragraphs.size(); ++n)
            Script().ApplyElementOfType(paragraphs[n].first, QSRangeSpec(starts[n], starts[n]));
        Script().RebuildSceneList();
        return starts;
    }
};

// Each paragraph as its element's name and its text.
std::vector<std::string> ListParagraphs(QSSPText& text) {
    std::vector<std::string> listing;
    const int length = text.GetTextLength();
    // The loop stops at the length of the text, so an empty paragraph behind a final return is not
    // listed.
    for (int at = 0; at < length;) {
        const QSGenericRange<int> paragraph = text.ResolveRange(
            QSParagraphRangeSpec(QSParagraphRangeSpec::kWholeParagraph, QSRangeSpec(at, at)));
        // The end is taken as at least one character on, here and in the step below, so that an
        // empty range can't keep the loop in one place.
        std::string line = text.GetText(QSRangeSpec(at, std::max(paragraph.end, at + 1)), 0);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // A paragraph without an element is listed under a question mark, so it shows up in a
        // comparison instead of being lost.
        const QSElement* element = text.Elements().FindElementInRange(QSRangeSpec(at, at));
        listing.push_back((element != nullptr ? element->GetName() : std::string("?")) + ": " +
                          line);
        at = std::max(paragraph.end, at + 1);
    }
    return listing;
}

class QSScriptReportTest : public qs::test::EngineTextTest {
protected:
    // Makes an empty script with the default elements for the report to write into. The tests call
    // it again between two reports, since a second one would otherwise add to the first. It
    // replaces the script output alone; the source and the text output stay as they are.
    void SetUp() override {
        mOutputScript = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(mOutputScript->GetElementList());
        mOutputScript->RedefineElementStyles(true);
    }

    // Alternates for the dialogue paragraph at the offset; an id of no text when null.
    void AddAlternates(int dialogue, const std::vector<const char*>& texts) {
        QSSPText& text = mSource.Text();
        QSAltManager& alternates = text.GetTextData().GetAltManager();
        std::vector<int32_t> ids;
        for (const char* alternate : texts) {
            if (alternate == nullptr) {
                // No alternate is stored under this number, so the report meets an id that leads
                // to no text. It holds as long as the ids handed out below stay under it.
                ids.push_back(999);
                continue;
            }
            auto stored = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
            stored->InsertText(alternate, QSRangeSpec(0, 0), false, false);
            ids.push_back(alternates.AddAlt(stored));
        }
        QSSPParagraphRun* run =
            text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(dialogue));
        // A paragraph may have no data run yet. One is then inserted and stretched over the whole
        // paragraph, so that the alternates belong to all of it.
        if (run == nullptr) {
            run = text.GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(dialogue));
            run->SetRange(text.GetParagraphRange(dialogue));
        }
        ASSERT_NE(run, nullptr);
        run->SetAlts(ids);
    }

    std::vector<std::string> Report(int32_t format, const std::vector<std::string>& excluded = {},
                                    bool alternates = true) {
        mPrefs.SetReportFormat(format);
        QSElementList left;
        // The names are looked up in the source's own element list and the result is used at once,
        // so each must exist there.
        for (const std::string& name : excluded)
            left.AppendElement(*mSource.Text().GetElementList()->FindElementByName(name));
        mPrefs.SetElements(left);
        mPrefs.SetAltDialogue(alternates);
        // Format 1 goes into the text, and all other numbers go into the script, unknown ones
        // included. The pointer belongs to the present output script and is no longer valid after
        // the next SetUp.
        QSMultiPageText* output = format == 1 ? static_cast<QSMultiPageText*>(&mTextOutput)
                                              : mOutputScript->GetSPText().get();
        {
            // The report ends with this block, so the output is read when the destructor has
            // finished with it and with the source.
            QSScriptReport report(mSource.Text(), output, &mPrefs, "Pilot.qsx");
            int position = 0;
            while (report.TakeAction(position)) {
            }
        }
        if (format == 1) {
            std::vector<std::string> lines;
            const std::string whole = mTextOutput.GetText(range::DOCUMENT, 0);
            // The text is cut at its returns, and what follows the last one is added as a line
            // too. A text that ends in a return therefore gives an empty last line.
            size_t from = 0;
            for (size_t at = whole.find('\r'); at != std::string::npos;
                 at = whole.find('\r', from)) {
                lines.push_back(whole.substr(from, at - from));
                from = at + 1;
            }
            lines.push_back(whole.substr(from));
            return lines;
        }
        return ListParagraphs(*mOutputScript->GetSPText());
    }

    ScopedStringTables mTables;
    FakePrefsDataStore mStore;
    FakePreferences mPreferences;
    ScopedService<QSWriter> mCurrentWriter;
    // The string tables, stores and services are declared above the source document, so they are
    // in place when it is opened and outlive it.
    ScriptDocument mSource;
    QSScriptReportPrefs mPrefs;
    std::unique_ptr<QSScript> mOutputScript;
    QSMultiPageText mTextOutput{nullptr, nullptr};
    // The suffix is read from the string tables while the fixture is being built, which works
    // because mTables is declared first.
    const std::string mTitle =
        "Pilot" + QSReportStrings::Text(QSReportStrings::kScriptReportTitleSuffix);
};

TEST_F(QSScriptReportTest, AlternatesFollowTheirDialogueUnderTheSpeakersName) {
    struct Case {
        const char* name;
        Paragraphs script;
        // The place of the dialogue in the script above, counted from 0; Build turns it into an
        // offset.
        int dialogue;
        std::vector<const char*> alternates;
        std::vector<std::string> written;
    };
    // The dialogue itself counts as the first version, so the alternates start at ALT 2. The
    // speaker is found past a parenthetical, with the extension kept. After action or a leading
    // parenthetical the name is CHARACTER, and with nothing before the dialogue it is blank, hence
    // the two spaces. An id without text is skipped and uses up no number: the empty alternate is
    // ALT 2 and No. is ALT 3.
    const std::vector<Case> cases = {
        {"cue and parenthetical",
         {{S::kCharacter, "JOHN (V.O.)"},
          {S::kParenthetical, "(softly)"},
          {S::kDialogue, "Hello."}},
         2,
         {"Hi.", "Hey."},
         {"Character: JOHN (V.O.) ALT 2", "Dialogue: Hi.", "Character: JOHN (V.O.) ALT 3",
          "Dialogue: Hey."}},
        {"after action",
         {{S::kAction, "A door."}, {S::kDialogue, "Who?"}},
         1,
         {"What?"},
         {"Character: CHARACTER ALT 2", "Dialogue: What?"}},
        {"at the start",
         {{S::kDialogue, "First."}},
         0,
         {"Second."},
         {"Character:  ALT 2", "Dialogue: Second."}},
        {"empty alternate, id without text",
         {{S::kCharacter, "ANNA"}, {S::kDialogue, "Yes."}},
         1,
         {nullptr, "", "No."},
         {"Character: ANNA ALT 2", "Dialogue: This ALT is empty", "Character: ANNA ALT 3",
          "Dialogue: No."}},
        {"parenthetical at the start",
         {{S::kParenthetical, "(aside)"}, {S::kDialogue, "Psst."}},
         1,
         {"Pssst."},
         {"Character: CHARACTER ALT 2", "Dialogue: Pssst."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Build inserts from offset 0, so the script of the last case has to go first or it would
        // follow the new one.
        mSource.Text().Editing().RemoveText(range::DOCUMENT);
        const std::vector<int> starts = mSource.Build(c.script);
        AddAlternates(starts[static_cast<size_t>(c.dialogue)], c.alternates);
        // Each report needs an empty output script. The source keeps its alternates, as SetUp does
        // not touch it.
        SetUp();
        const std::vector<std::string> written = Report(0);
        // The title line, the script's paragraphs, then the alternates.
        ASSERT_GE(written.size(), c.written.size());
        // Only the end of the output is compared, since the title and the script's own paragraphs
        // come before the alternates.
        const std::vector<std::string> tail(written.end() - static_cast<long>(c.written.size()),
                                            written.end());
        EXPECT_EQ(tail, c.written);
        // Without alternates asked for, none.
        SetUp();
        const std::vector<std::string> plain = Report(0, {}, false);
        // Each printed alternate takes two paragraphs, a cue and a dialogue. With the option off,
        // the output is shorter by exactly these.
        EXPECT_EQ(plain.size(), written.size() - c.written.size());
    }
}

TEST_F(QSScriptReportTest, ExcludedElementsAreLeftOutAndSceneNumbersKept) {
    const std::vector<int> starts = mSource.Build({{S::kSceneHeading, "INT. KITCHEN - DAY"},
                                                   {S::kAction, "Eggs."},
                                                   {S::kCharacter, "BOB"},
                                                   {S::kDialogue, "Again."},
                                                   {S::kSceneHeading, "EXT. GARDEN - NIGHT"}});
    mSource.Text().GetTextData().GetSceneNumberMgr().SetParData(0, "1", QSPositionSpec(starts[0]));
    mSource.Text().GetTextData().GetSceneNumberMgr().SetParData(0, "1A", QSPositionSpec(starts[4]));
    const std::vector<std::string> written = Report(0, {"Action"});
    // The title, an empty line and the four paragraphs that are not action make six, so the
    // script's own part starts at index 2.
    ASSERT_EQ(written.size(), 6u) << ::testing::PrintToString(written);
    EXPECT_EQ(written[2], "Scene Heading: INT. KITCHEN - DAY");
    EXPECT_EQ(written[3], "Character: BOB");
    EXPECT_EQ(written[4], "Dialogue: Again.");
    QSSPText& output = *mOutputScript->GetSPText();
    // The heading is the last paragraph and no return follows it, so its start is found by
    // counting its 19 characters back from the end. This way the length of the title does not
    // matter.
    const int garden =
        output.GetTextLength() - static_cast<int>(std::string("EXT. GARDEN - NIGHT").size());
    // The number has moved with its heading: in the source it was set at another offset, as the
    // title was not there and the action was.
    EXPECT_EQ(output.GetTextData().GetSceneNumberMgr().GetSceneNumberAtParagraph(
                  0, QSPositionSpec(garden)),
              "1A");
}

TEST_F(QSScriptReportTest, EverythingExcludedLeavesTitleHeaderAndFooter) {
    mSource.Build({{S::kSceneHeading, "INT. KITCHEN - DAY"}, {S::kAction, "Eggs."}});
    std::vector<std::string> all;
    // The names are taken from the source's own list, so an element added to the defaults is
    // excluded here without a change to the test.
    for (const QSElement& element : mSource.Text().GetElementList()->GetElements())
        all.push_back(element.GetName());
    for (int32_t format : {0, 1}) {
        SCOPED_TRACE(format);
        SetUp();
        // SetUp renews the script output only, so the text output is emptied by hand.
        mTextOutput.Editing().RemoveText(range::DOCUMENT);
        const std::vector<std::string> written = Report(format, all);
        ASSERT_GE(written.size(), 1u);
        // The title is searched for within the line, because a listed script paragraph has the
        // name of its element in front.
        EXPECT_NE(written[0].find(mTitle), std::string::npos) << written[0];
        // What remains may be empty lines and nothing more. A script line is read from behind its
        // colon. A text line without a colon is read whole, as find then returns npos and adding 1
        // brings it round to 0.
        for (size_t n = 1; n < written.size(); ++n)
            EXPECT_EQ(written[n].substr(written[n].find(':') + 1).find_first_not_of(' '),
                      std::string::npos)
                << written[n];
        QSMultiPageText& output =
            format == 1 ? mTextOutput : static_cast<QSMultiPageText&>(*mOutputScript->GetSPText());
        EXPECT_TRUE(output.GetHeaderMgr().GetDrawFooterOnFirstPage());
        EXPECT_FALSE(output.GetHeaderMgr().GetHeaderOnFirstPage());
    }
}

TEST_F(QSScriptReportTest, TextFormatWritesSpaceBeforeAsEmptyLinesAndAppliesCaseStyles) {
    mSource.Build({{S::kSceneHeading, "int. kitchen - day"}, {S::kAction, "Eggs."}});
    // The space is asked of the source's formats instead of being written down as a number, so the
    // test follows a change in the default styles.
    const int spaceBefore = mSource.Text().Formats().GetSpaceBeforeInLines(QSRangeSpec(0, 1));
    const std::vector<std::string> lines = Report(1);
    // Title, empty line, the heading's space before, the heading in capitals, the action.
    const std::vector<std::string> body(lines.begin() + 2, lines.end());
    std::vector<std::string> expected(static_cast<size_t>(spaceBefore), std::string());
    // The script holds the heading in small letters and shows capitals through its style. A plain
    // text has no such style, so the letters themselves have to change.
    expected.push_back("INT. KITCHEN - DAY");
    // The action starts at 19, behind the 18 characters of the heading and their return. Its space
    // before is counted in the same way.
    const int actionSpace = mSource.Text().Formats().GetSpaceBeforeInLines(
        QSRangeSpec(static_cast<int>(std::string("int. kitchen - day\r").size()),
                    mSource.Text().GetTextLength()));
    for (int n = 0; n < actionSpace; ++n)
        expected.emplace_back();
    expected.push_back("Eggs.");
    EXPECT_EQ(body, expected);
}

// Expanding and collapsing the dual dialogues around the report is no edit of the writer's.
TEST_F(QSScriptReportTest, TheScriptKeepsItsDualDialogueMarksUndoAndText) {
    const std::vector<int> starts = mSource.Build({{S::kCharacter, "ANN"},
                                                   {S::kDialogue, "Left."},
                                                   {S::kCharacter, "BOB"},
                                                   {S::kDialogue, "Right."},
                                                   {S::kAction, "After."}});
    QSSPText& text = mSource.Text();
    // The dual dialogue goes in before tracking is switched on, so it leaves no tracked change of
    // its own to be confused with one made by the report.
    ASSERT_EQ(text.DualDialogues().InsertDualDialogue(QSPositionSpec(starts[0]), false, 0, false),
              starts[0]);
    // With tracking on, an edit that the report makes to the script in the usual way would be
    // marked as a change.
    ASSERT_TRUE(mSource.Document().SetTrackingChanges(1, true));
    const std::string before = text.GetText(range::DOCUMENT, 0);
    // Counted after the script has been prepared, so that the steps of the preparation are already
    // included and an additional one must come from the report.
    const size_t undoSteps = mSource.Script().GetUndoMgr().GetUndoCount();
    const std::vector<std::string> written = Report(0);
    // The dual dialogue's columns as plain paragraphs.
    EXPECT_NE(std::find(written.begin(), written.end(), "Dialogue: Right."), written.end())
        << ::testing::PrintToString(written);
    EXPECT_EQ(text.GetText(range::DOCUMENT, 0), before);
    // The expanding and collapsing has left no marks in the text and, below, no step that the
    // writer could undo.
    EXPECT_FALSE(text.Tracking().HasTrackedChanges());
    EXPECT_EQ(mSource.Script().GetUndoMgr().GetUndoCount(), undoSteps);
    // Tracking is on again after the report, whatever was done with it in between.
    EXPECT_EQ(mSource.Document().GetTrackingState(), 1);
}

TEST_F(QSScriptReportTest, AnUnknownStoredFormatIsTheScriptFormat) {
    mSource.Build({{S::kAction, "Eggs."}});
    // The number 7 is neither of the two formats. The helper offers the script as output, and the
    // action must arrive there as a paragraph with its element.
    const std::vector<std::string> written = Report(7);
    EXPECT_EQ(written.back(), "Action: Eggs.");
}

} // namespace
