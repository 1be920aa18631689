/*
 * Runs a proofreader over small scripts built in memory and checks where it stops, which message
 * it gives, what a fix does to the text and when the round ends. The fixture's display plays the
 * active pane: the walk starts from the caret placed there, and each stop shows up as the
 * display's selection. A test therefore builds its script, places the caret and calls Next, then
 * fixes or ignores the problem and calls Next again until the finished message comes. The last
 * test runs the scan made before printing over the same kind of script, with a factory that counts
 * how often the assistant is opened.
 */
#include "formatassistant/QSProofreader.h"

#include "core/commands/QSUndoMgr.h"
#include "formatassistant/QSFormatPreScan.h"
#include "printing/QSFormatAssistantFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

using Rule = std::string (*)();

class QSProofreaderTest : public ScriptTextTest {
protected:
    // The display is constructed with a null text, so it can be given the script only after the
    // base class has set up.
    void SetUp() override {
        ScriptTextTest::SetUp();
        mDisplay.mText = mText;
    }
    // The display holds its own pointer to the text and must be given it again after each Build,
    // or it would go on showing what it was given before.
    void Rebuild(const std::vector<Paragraph>& paragraphs) {
        Build(paragraphs);
        mDisplay.mText = mText;
    }
    // A caret is a range whose start and end are equal.
    void PlaceCaret(int at) { mDisplay.SetSelection(QSRangeSpec(at, at), false); }
    // The function captures the fixture and hands out the display at the moment it is called, so a
    // proofreader made with it must not outlive the test.
    QSProofreader::DisplaySource Source() {
        return [this] { return &mDisplay; };
    }
    std::string Script() { return mText->GetText(qs::textinterface::range::DOCUMENT, 0); }
    std::string Next(QSProofreader& proofreader) {
        return proofreader.Next(QSProofreader::kForward, QSGenericRect<int>());
    }
    // The paragraph the proofreader stopped at, by its index.
    int StoppedAt(const QSProofreader& proofreader) {
        // Only the starts are compared. The result is -1 when the proofreader stands at a position
        // where no built paragraph begins.
        for (size_t n = 0; n < mStarts.size(); ++n)
            if (mStarts[n] == proofreader.GetParagraph().start)
                return static_cast<int>(n);
        return -1;
    }

    ScopedFixedWidthLayout mLayout;
    ScopedPaneTimers mTimers;
    ScopedStringTables mStrings;
    FakeTextDisplay mDisplay{nullptr};
};

constexpr int32_t kHeading = QSElement::kSceneHeading;
constexpr int32_t kAction = QSElement::kAction;
constexpr int32_t kCue = QSElement::kCharacter;
constexpr int32_t kAside = QSElement::kParenthetical;
constexpr int32_t kSpeech = QSElement::kDialogue;

} // namespace

TEST_F(QSProofreaderTest, AScriptWithoutProblemsIsCheckedOnceRoundAndEndsWhereItStarted) {
    QSProofreader proofreader(false, Source());
    // The caret is placed after the proofreader is made, so the start of the round has to be read
    // in Next and not in the constructor. Standing two characters into paragraph 4 also shows that
    // the walk goes by whole paragraphs.
    PlaceCaret(mStarts[4] + 2);
    EXPECT_EQ(Next(proofreader), QSProofreader::FinishedMessage());
    EXPECT_TRUE(proofreader.IsFinished());
    EXPECT_FALSE(proofreader.HasViolation());
    // The round began with the paragraph after the caret's, and ends there.
    EXPECT_EQ(mDisplay.GetSelectionRange().start, mStarts[5]);
    EXPECT_EQ(proofreader.GetFinishRange().start, mStarts[5]);
}

TEST_F(QSProofreaderTest, EachRuleStopsAtTheParagraphThatBreaksIt) {
    struct Case {
        const char* name;
        std::vector<Paragraph> script;
        Rule message; // null: the round finishes
        // An index into mStarts. The cases that finish carry -1, which is never used because the
        // loop leaves them before looking at it.
        int paragraph;
        bool fixable;
    };
    // With the caret at 0 the walk begins at paragraph 1 and reaches paragraph 0 last. This is
    // what the two round-the-end cases rely on: a cue in paragraph 2, the last one, is followed by
    // paragraph 0, so it passes when that is dialogue and is reported when it is a heading.
    const Case cases[] = {
        {"spaces and tabs make an empty element",
         {{kHeading, "INT. HALL - DAY"}, {kAction, " \t "}, {kAction, "Bob waits."}},
         &QSProofreader::EmptyElementMessage, 1, true},
        {"an empty last paragraph is not reported",
         {{kHeading, "INT. HALL - DAY"}, {kAction, "Bob waits."}, {kAction, ""}},
         nullptr, -1, false},
        {"a tab first is no leading space",
         {{kHeading, "INT. HALL - DAY"}, {kAction, "\tBob waits."}}, nullptr, -1, false},
        {"three spaces first",
         {{kHeading, "INT. HALL - DAY"}, {kAction, "   Bob waits."}},
         &QSProofreader::LeadingSpaceMessage, 1, true},
        {"a cue, an aside, then dialogue passes",
         {{kCue, "BOB"}, {kAside, "(low)"}, {kSpeech, "Hi."}, {kAction, "He goes."}},
         nullptr, -1, false},
        {"a cue followed by action",
         {{kHeading, "INT. HALL - DAY"}, {kCue, "BOB"}, {kAction, "He goes."}},
         &QSProofreader::CharacterWithoutDialogueMessage, 1, true},
        {"the same speaker again, case and extension aside",
         {{kCue, "BOB"}, {kSpeech, "Hi."}, {kCue, "Bob (CONT'D)"}, {kSpeech, "Again."}},
         &QSProofreader::SameCharacterTwiceMessage, 2, false},
        {"the same speaker again over an aside",
         {{kCue, "BOB"}, {kAside, "(low)"}, {kSpeech, "Hi."}, {kCue, "BOB"}, {kSpeech, "Yes."}},
         &QSProofreader::SameCharacterTwiceMessage, 3, false},
        {"another speaker passes",
         {{kCue, "BOB"}, {kSpeech, "Hi."}, {kCue, "MARY"}, {kSpeech, "Yes."}}, nullptr, -1,
         false},
        {"dialogue after action",
         {{kHeading, "INT. HALL - DAY"}, {kAction, "Bob waits."}, {kSpeech, "Hi."}},
         &QSProofreader::DialogueWithoutCharacterMessage, 2, false},
        {"the last cue's dialogue is the first paragraph, round the end",
         {{kSpeech, "Hello."}, {kAction, "Bob waits."}, {kCue, "BOB"}}, nullptr, -1, false},
        {"the last cue with no dialogue round the end",
         {{kHeading, "INT. HALL - DAY"}, {kAction, "Bob waits."}, {kCue, "BOB"}},
         &QSProofreader::CharacterWithoutDialogueMessage, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.script);
        PlaceCaret(0);
        // Each case gets a new proofreader, so neither the finished state nor an ignored paragraph
        // carries over from the case before.
        QSProofreader proofreader(false, Source());
        const std::string found = Next(proofreader);
        if (c.message == nullptr) {
            EXPECT_EQ(found, QSProofreader::FinishedMessage());
            continue;
        }
        EXPECT_EQ(found, c.message());
        EXPECT_TRUE(proofreader.HasViolation());
        EXPECT_EQ(StoppedAt(proofreader), c.paragraph);
        // The pane has to follow the proofreader: its selection starts at the paragraph that was
        // reported.
        EXPECT_EQ(mDisplay.GetSelectionRange().start, mStarts[c.paragraph]);
        // Whether a problem can be fixed is read from the correction text: a rule without an
        // automatic fix answers with the message to correct by hand. Either way the text must not
        // be empty while there is a violation.
        EXPECT_EQ(proofreader.GetCorrection() != QSProofreader::CorrectByHandMessage(),
                  c.fixable);
        EXPECT_FALSE(proofreader.GetCorrection().empty());
    }
}

TEST_F(QSProofreaderTest, FixesDeleteOrTrimAsOneUndoStepAndTheWalkGoesOn) {
    struct Case {
        const char* name;
        std::vector<Paragraph> script;
        // Paragraphs are joined by \r. In the first case "INT. HALL\r  \rBob waits." loses the two
        // spaces and one \r, so no empty line stays behind.
        std::string fixed;
    } const cases[] = {
        {"the empty paragraph goes",
         {{kHeading, "INT. HALL"}, {kAction, "  "}, {kAction, "Bob waits."}},
         "INT. HALL\rBob waits."},
        {"all three spaces go",
         {{kHeading, "INT. HALL"}, {kAction, "   Bob waits."}, {kAction, "Done."}},
         "INT. HALL\rBob waits.\rDone."},
        {"the cue without dialogue goes",
         {{kHeading, "INT. HALL"}, {kCue, "BOB"}, {kAction, "He goes."}},
         "INT. HALL\rHe goes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.script);
        const std::string before = Script();
        // Building the script may leave undo steps of its own. Clearing them makes the fix the
        // only thing the single Undo below can take back.
        mScript->GetUndoMgr().ClearUndo();
        PlaceCaret(0);
        QSProofreader proofreader(false, Source());
        ASSERT_NE(Next(proofreader), QSProofreader::FinishedMessage());
        proofreader.Fix();
        EXPECT_EQ(Script(), c.fixed);
        // The fix clears the violation but keeps the round going: the same proofreader then walks
        // to the end without a new start.
        EXPECT_FALSE(proofreader.HasViolation());
        EXPECT_EQ(Next(proofreader), QSProofreader::FinishedMessage());
        // One Undo must bring back the whole text. A fix recorded as two steps would leave it half
        // restored and fail here.
        mScript->GetUndoMgr().Undo();
        EXPECT_EQ(Script(), before);
    }
}

TEST_F(QSProofreaderTest, ProblemsCorrectedByHandHaveNoFix) {
    Rebuild({{kCue, "BOB"}, {kSpeech, "Hi."}, {kCue, "BOB"}, {kSpeech, "Again."}});
    const std::string before = Script();
    PlaceCaret(0);
    QSProofreader proofreader(false, Source());
    ASSERT_EQ(Next(proofreader), QSProofreader::SameCharacterTwiceMessage());
    // A problem without a fix makes Fix throw, and the throw must come before the text is touched.
    EXPECT_THROW(proofreader.Fix(), QSAssert);
    EXPECT_EQ(Script(), before);
}

// Paragraph 1 is a single space and breaks two rules at once: it is an empty element and it starts
// with a space. The empty element is reported first, and ignoring that leaves the leading space to
// be reported at the same paragraph.
TEST_F(QSProofreaderTest, AnIgnoredParagraphIsPassedForThatRuleOnly) {
    Rebuild({{kHeading, "INT. HALL"}, {kAction, " "}, {kAction, "Bob waits."}});
    PlaceCaret(0);
    QSProofreader proofreader(false, Source());
    ASSERT_EQ(Next(proofreader), QSProofreader::EmptyElementMessage());
    proofreader.IgnoreCurrent();
    // The same proofreader is kept, since it remembers what was ignored. Only the caret goes back
    // to the heading, so that the walk meets paragraph 1 again.
    PlaceCaret(0);
    EXPECT_EQ(Next(proofreader), QSProofreader::LeadingSpaceMessage());
    EXPECT_EQ(StoppedAt(proofreader), 1);
    proofreader.IgnoreCurrent();
    PlaceCaret(0);
    EXPECT_EQ(Next(proofreader), QSProofreader::FinishedMessage());
}

TEST_F(QSProofreaderTest, ASwitchedOffRuleOrAPaneWithoutTextFindsNothing) {
    Rebuild({{kHeading, "INT. HALL"}, {kAction, "  Bob waits."}});
    PlaceCaret(0);
    QSProofreader proofreader(false, Source());
    // Rules are changed on a proofreader already in use, and the next call of Next must go by the
    // new setting, both off and on again.
    proofreader.GetRules().noInitialSpace = false;
    EXPECT_EQ(Next(proofreader), QSProofreader::FinishedMessage());

    proofreader.GetRules().noInitialSpace = true;
    PlaceCaret(0);
    EXPECT_EQ(Next(proofreader), QSProofreader::LeadingSpaceMessage());

    // A pane with a null text gives its own message and does not count as a finished round, so
    // IsFinished stays false.
    FakeTextDisplay empty(nullptr);
    QSProofreader without(false, [&] { return &empty; });
    EXPECT_EQ(Next(without), QSProofreader::NoViolationMessage());
    EXPECT_FALSE(without.IsFinished());
    EXPECT_EQ(without.GetCorrection(), "");
}

TEST_F(QSProofreaderTest, TheCorrectionAndTheFixWaitForTheSamePane) {
    Rebuild({{kHeading, "INT. HALL"}, {kAction, "  Bob waits."}});
    // The second pane shows the same script, so the pane itself is the only thing that differs.
    FakeTextDisplay other(mText);
    QSTextDisplay* active = &mDisplay;
    PlaceCaret(0);
    // The pointer is captured by reference, so assigning to active switches the pane under a
    // proofreader that already holds a violation.
    QSProofreader proofreader(false, [&] { return active; });
    ASSERT_EQ(Next(proofreader), QSProofreader::LeadingSpaceMessage());
    active = &other;
    EXPECT_EQ(proofreader.GetCorrection(), "");
    const std::string before = Script();
    // Both calls must do nothing while another pane is active. That IgnoreCurrent was without
    // effect shows further down, where Fix still finds its violation once the first pane is back.
    proofreader.Fix();
    proofreader.IgnoreCurrent();
    EXPECT_EQ(Script(), before);
    active = &mDisplay;
    proofreader.Fix();
    EXPECT_EQ(Script(), "INT. HALL\rBob waits.");
}

namespace {

// Counts how often the assistant is opened in an int that belongs to the test, because ScopedFake
// makes the factory itself.
class CountingFactory : public QSFormatAssistantFactory {
public:
    explicit CountingFactory(int& shown) : mShown(shown) {}
    void ShowFormatAssistant() override { ++mShown; }
    std::unique_ptr<QSFormatAssistantOptionsDialogImp> CreateOptionsDialog() override {
        return nullptr;
    }
    // The test calls the free function RunFormatPreScan directly, so this override only has to
    // return something.
    int RunFormatPreScan(QSTextInterface&, QSWindow*) override { return 1; }

private:
    int& mShown;
};

} // namespace

TEST_F(QSProofreaderTest, ThePreScanStopsPrintingAndOpensTheAssistantOnlyWhenItFindsAProblem) {
    struct Case {
        const char* name;
        std::vector<Paragraph> script;
        // violations counts paragraphs, not broken rules: the " " in the second case breaks two
        // rules but adds one, and the dialogue after action makes it 2. Of printed only zero or
        // nonzero is compared.
        int printed, shown, violations;
    } const cases[] = {
        {"no problem prints", {{kHeading, "INT. HALL"}, {kAction, "Bob waits."}}, 1, 0, 0},
        {"two problems stop printing",
         {{kHeading, "INT. HALL"}, {kAction, " "}, {kAction, "Bob waits."}, {kSpeech, "Hi."}},
         0, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild(c.script);
        // The caret starts in the last paragraph, so a selection at 0 after the scan can only be
        // the work of the scan.
        PlaceCaret(mStarts.back());
        // Declared before the factory, which keeps a reference to it, and so destroyed after it.
        int shown = 0;
        ScopedFake<QSFormatAssistantFactory, CountingFactory> factory(shown);
        {
            // The counter has a block of its own and is gone before the complete scan starts.
            QSProofreaderIncrementalActionTaker counter(Source());
            int progress = 0;
            // Step does one piece of the work and returns false when nothing is left, so the loop
            // needs no body.
            while (counter.Step(progress)) {
            }
            EXPECT_EQ(counter.GetViolationCount(), c.violations);
            // Progress is measured against the length of the text, not the number of paragraphs.
            EXPECT_EQ(counter.GetTotal(), mText->GetTextLength());
        }
        PlaceCaret(mStarts.back());
        // A nonzero result lets printing go on.
        EXPECT_EQ(RunFormatPreScan(*mText, nullptr, Source()) != 0, c.printed != 0);
        EXPECT_EQ(shown, c.shown);
        if (c.shown != 0) {
            EXPECT_EQ(mText->GetSelection().start, 0);
        }
        // Drawing must be running again whether or not a problem was found.
        EXPECT_FALSE(mText->IsDrawingSuspended());
    }
}
