/*
 * Drives the spelling dialog's walk through a script with its window controls stubbed out. Restart
 * takes the check range from the caret, CheckNextProblem moves on to the next finding or asks
 * whether to wrap at the end, and actions such as ignore, learn, replace and delete work on the
 * display's current selection. Those actions also have to keep the check range in step with the
 * text. Fakes stand in for the engine, the alerts, the beeps and the display, so a test sets the
 * findings and answers beforehand and reads the effects afterwards.
 */
#include "spelling/QSSpellCheckDialog.h"

#include "script/text/QSSPTextCommandDelegate.h"
#include "support/core/FakeSpellEngine.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/RecordingUserLiason.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace qs::test;

namespace {

// Records what the walk shows; the window's controls are not there.
class FakeSpellingWindow : public QSSpellCheckDialog {
public:
    // The callback holds a reference, so the display has to outlive the window. Here it is a
    // member of the fixture.
    explicit FakeSpellingWindow(FakeTextDisplay& display)
        : QSSpellCheckDialog([&display] { return &display; }) {}
    // Does nothing, so the walk moves when a test calls CheckNextProblem and each step can be
    // looked at by itself.
    void CheckNext() override {}
    void EnableControls(bool) override {}
    void SetProblem(int32_t kind, const std::string&) override { mProblem = kind; }
    void EnableStartButton(bool) override {}
    void EnableLearnButton(bool) override {}
    void EnableSkipAndReplaceAllButtons(bool) override {}
    void EnableChangeToField(bool) override {}
    void EnableGuessTable(bool) override {}
    void ClearSuggestions() override {}
    void SetErrorWord(const std::string&) override {}
    void SetChangeTo(const std::string&) override {}
    int32_t mProblem = -1;
};

class QSSpellCheckDialogTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        // The display is constructed with no text, because the script's text exists only after the
        // base SetUp.
        mDisplay.mText = mText;
    }
    void Finding(const std::string& sentence, int32_t kind, int start, int end) {
        QSSpellResult finding;
        finding.mKind = kind;
        finding.mRange = {start, end};
        mEngine->mFindings[sentence].push_back(finding);
    }
    // The kinds of the alerts shown: "end", "selection" or "finished".
    std::vector<std::string> Alerts() const {
        // The patterns are tried in order, so a message that has both "end of the script" and
        // "selection" counts as "end". An unknown message is returned whole, which makes a failed
        // comparison readable.
        std::vector<std::string> kinds;
        for (const std::string& line : mDialogs)
            kinds.push_back(line.find("end of the script") != std::string::npos ? "end"
                            : line.find("selection") != std::string::npos     ? "selection"
                            : line.find("finished") != std::string::npos      ? "finished"
                                                                              : line);
        return kinds;
    }
    void PlaceCaret(int at) { mDisplay.SetSelection(QSRangeSpec(at, at), false); }

    ScopedFixedWidthLayout mLayout;
    ScopedPaneTimers mTimers;
    ScopedStringTables mStrings;
    ScopedFake<QSSpellCheckEngineImp, FakeSpellEngine> mEngine;
    std::vector<std::string> mDialogs;
    // Takes a reference to mDialogs, so that member has to stay declared before this one.
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogFactory{mDialogs};
    ScopedFake<QSUserLiason, RecordingUserLiason> mLiaison;
    FakeTextDisplay mDisplay{nullptr};
};

} // namespace

TEST_F(QSSpellCheckDialogTest, AWalkFromTheMiddleAsksOnceWrapsAndFinishes) {
    struct Case {
        const char* name;
        int caret;
        int answer;
        std::vector<std::string> alerts;
    };
    // Answer 2 agrees to go on from the beginning and 3 declines. A caret in the first paragraph
    // is asked the same question as one in the middle.
    const Case cases[] = {
        {"from the middle, yes", 4, 2, {"end", "finished"}},
        {"from the first paragraph, yes", 0, 2, {"end", "finished"}},
        {"from the middle, no", 4, 3, {"end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by the cases, so alerts of the previous one have to go.
        mDialogs.clear();
        mDialogFactory->mAlertAnswer = c.answer;
        FakeSpellingWindow window(mDisplay);
        PlaceCaret(mStarts[c.caret]);
        window.Restart();
        // No findings are set, so one call runs to the end, through the question and any wrap, and
        // comes back with kQSSpellCorrect.
        const QSSpellResult result = window.CheckNextProblem();
        EXPECT_EQ(result.mKind, kQSSpellCorrect);
        // Declining also finishes the walk, but without the "finished" alert.
        EXPECT_TRUE(window.IsFinished());
        EXPECT_EQ(Alerts(), c.alerts);
    }
}

TEST_F(QSSpellCheckDialogTest, TheWalkStopsAtEachProblemAndIgnoreGoesPastIt) {
    Finding("Bob cooks.", kQSSpellMisspelling, 4, 9);
    Finding("Always eggs.", kQSSpellCapitalization, 7, 11);
    // Would decline to wrap, though both problems lie after the caret and no alert is expected.
    mDialogFactory->mAlertAnswer = 3;
    FakeSpellingWindow window(mDisplay);
    PlaceCaret(0);
    window.Restart();
    QSSpellResult result = window.CheckNextProblem();
    EXPECT_EQ(result.mKind, kQSSpellMisspelling);
    // Sentence offsets 4 to 9 are moved by the start of the paragraph that holds "cooks".
    EXPECT_EQ(result.mRange, QSGenericRange<int>(mStarts[1] + 4, mStarts[1] + 9));
    window.SelectProblem(result.mRange);
    // The walk made this selection itself, so it must not be mistaken for the user moving
    // elsewhere, which would need a new start.
    EXPECT_FALSE(window.NeedsRestart(mText));
    // Works on the selected range, so SelectProblem has to come first.
    window.IgnoreWord();
    result = window.CheckNextProblem();
    EXPECT_EQ(result.mKind, kQSSpellCapitalization);
    EXPECT_EQ(result.mRange.start, mStarts[6] + 7);
    EXPECT_TRUE(mDialogs.empty());
    // The ignored range stays ignored from now on.
    EXPECT_EQ(mText->GetSpellCheckDocData().mIgnoredRanges.GetRanges().size(), 1u);
}

TEST_F(QSSpellCheckDialogTest, LearnCutsTheWordAtItsLastFullStop) {
    struct Case {
        const char* text;
        const char* learned;
    };
    // The cut is made at the last full stop alone: "U.S." keeps its inner one, and a word without
    // any is learned whole.
    const Case cases[] = {{"etc.", "etc"}, {"U.S.", "U.S"}, {"Bob", "Bob"}};
    mText->InsertText("etc. U.S. Bob ", QSRangeSpec(0, 0), false, false);
    int at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FakeSpellingWindow window(mDisplay);
        PlaceCaret(0);
        window.Restart();
        const int length = static_cast<int>(std::string(c.text).size());
        mDisplay.SetSelection(QSRangeSpec(at, at + length), false);
        mEngine->mLearned.clear();
        window.LearnWord();
        EXPECT_EQ(mEngine->mLearned, std::vector<std::string>{c.learned});
        // Steps over the word and the space after it, giving starts of 0, 5 and 10. Learning does
        // not alter the text, so these offsets hold.
        at += length + 1;
    }
}

TEST_F(QSSpellCheckDialogTest, ActionsWithoutASelectionOnlyBeep) {
    FakeSpellingWindow window(mDisplay);
    PlaceCaret(mStarts[1] + 2);
    window.Restart();
    // Taken before the three actions to show that a refused action leaves the walk's range as it
    // was, along with the text.
    const QSGenericRange<int> range = window.GetCheckRange();
    const std::string before = mText->GetText(QSRangeSpec(0, mText->GetTextLength()), 0);
    window.Replace("x");
    window.DeleteWord(true);
    window.SkipSelection();
    EXPECT_EQ(mLiaison->mBeeps.size(), 3u);
    EXPECT_EQ(window.GetCheckRange(), range);
    EXPECT_EQ(mText->GetText(QSRangeSpec(0, mText->GetTextLength()), 0), before);
}

TEST_F(QSSpellCheckDialogTest, DeletingADoubledWordTakesTheCharacterBeforeIt) {
    // Makes "Eggs again again.", where the second "again" covers units 11 to 16 of the paragraph.
    mText->InsertText(" again", QSRangeSpec(mStarts[4] + 10, mStarts[4] + 10), true, false);
    FakeSpellingWindow window(mDisplay);
    PlaceCaret(mStarts[4]);
    window.Restart();
    // Read after the insertion, so its end already includes the added units.
    const QSGenericRange<int> range = window.GetCheckRange();
    mDisplay.SetSelection(QSRangeSpec(mStarts[4] + 11, mStarts[4] + 16), false);
    window.DeleteWord(true);
    EXPECT_EQ(mText->GetText(QSRangeSpec(mStarts[4], mStarts[4] + 11), 0), "Eggs again.");
    EXPECT_EQ(window.GetCheckRange().start, mStarts[4] + 11);
    // Six units went, the five of "again" and the space before it, so the end moves back by 6 to
    // stay on the same text.
    EXPECT_EQ(window.GetCheckRange().end, range.end - 6);
}

// The manager reports the opening as a finding, but the dialog has to take it as a sign to check
// again and return the real problem found in the opened columns.
TEST_F(QSSpellCheckDialogTest, ADualDialogueMetByTheWalkIsOpenedAndCheckedNeverShown) {
    const int at = mStarts[2];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(at), false, 0, false), at);
    Finding("Eggs again.", kQSSpellMisspelling, 0, 4);
    mDialogFactory->mAlertAnswer = 3;
    FakeSpellingWindow window(mDisplay);
    PlaceCaret(0);
    window.Restart();
    const QSSpellResult result = window.CheckNextProblem();
    EXPECT_EQ(result.mKind, kQSSpellMisspelling);
    EXPECT_TRUE(mText->DualDialogues().GetOpenDualDialogueRange().IsValid());
    // The range is valid in the text as it is now, with the dialogue open, so reading it gives the
    // word itself.
    EXPECT_EQ(mText->GetText(QSRangeSpec(result.mRange), 0), "Eggs");
}

TEST_F(QSSpellCheckDialogTest, OnlyItsOwnLastReplacementComingBackFromASharedScriptGoesOn) {
    FakeSpellingWindow window(mDisplay);
    // Constructing the window is enough to make it the open dialog.
    EXPECT_EQ(QSSpellCheckDialog::GetOpenDialog(), &window);
    PlaceCaret(mStarts[1]);
    window.Restart();
    mDisplay.SetSelection(QSRangeSpec(mStarts[1], mStarts[1] + 2), false);
    // The dialog remembers this text, and ReplacementApplied compares later replacements with it.
    window.Replace("Zz");
    QSSPTextCommandDelegate* const delegate = mText->GetCommandDelegate();
    ASSERT_NE(delegate, nullptr);
    // Any valid range will do here, since the test asks whether it is kept or dropped.
    const QSGenericRange<int> kept(3, 5);
    delegate->SetSavedSelection(kept);
    // Another replacement leaves the selection to be put back.
    window.ReplacementApplied("Other");
    EXPECT_EQ(delegate->GetSavedSelection(), kept);
    // Its own: the selection stays where the replacement left it.
    window.ReplacementApplied("Zz");
    // The saved selection is invalidated so that it is not put back over the one the walk goes on
    // from.
    EXPECT_FALSE(delegate->GetSavedSelection().IsValid());
}
