/*
 * Binds a script text view to the sample script and checks what it answers about its text: the
 * element at the caret, the words added for a screen reader, and which commands are on. Before
 * ShowAndBind the view has no text, and some tests check that state first. Afterwards the tests
 * change the bound text directly or put a plain text in its place, then ask the view again.
 * Command checks go through Update, which sends one command number to the view and returns both
 * its verdict and the state it left on the command. Some commands are answered by the view itself,
 * others by controllers registered on the view or its window.
 */
#include "views/qt/script/QKScriptRozavTextView.h"

#include "core/events/QSKey.h"
#include "core/events/QSKeyMap.h"
#include "enginetext/text/QSRozavText.h"
#include "script/continueds/QSMoreContinued.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSSPParagraphRun.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/ScopedFake.h"
#include "support/views/qt/validation/ValidationApp.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSPositionSpec.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/script/QKScriptDisplay.h"
#include "views/qt/widgets/QKResponderChain.h"

#include <gtest/gtest.h>

#include <QObject>

#include <memory>
#include <vector>

namespace {

namespace range = qs::textinterface::range;

// A controller that enables every command it is asked about and notes which.
class RecordingController : public QObject, public QKCommandValidator {
public:
    // The number is noted before the answer, so mAsked keeps the order of the questions as well as
    // which commands came here. Returning true marks the command as handled.
    bool updateCommand(QSCommandUIObject& command) override {
        mAsked.push_back(command.GetTag());
        command.SetEnabled(true);
        return true;
    }
    std::vector<int32_t> mAsked;
};

class QKScriptRozavTextViewTest : public SampleScriptView {
protected:
    QKScriptRozavTextViewTest() : SampleScriptView(new QKScriptRozavTextView) {}

    // The cast holds because the constructor hands the base fixture a QKScriptRozavTextView.
    QKScriptRozavTextView& View() { return static_cast<QKScriptRozavTextView&>(*mView); }

    // The two are kept apart because a command can be handled and still be off, as a barred one
    // is.
    struct Answer {
        bool handled;
        bool enabled;
    };
    Answer Update(int32_t tag) {
        // The element is shared with the command, so the enabled state can still be read here once
        // the view has set it.
        auto element = std::make_shared<FakeCommandUIObject>(tag);
        QSCommandUIObject command(element);
        const bool handled = View().updateCommand(command);
        return {handled, element->mEnabled};
    }
};

TEST_F(QKScriptRozavTextViewTest, ThePaneIsAScriptPaneWhoseTabChangesTheElement) {
    ASSERT_NE(View().scriptDisplayPane(), nullptr);
    // The pane exists before any text is bound, and its script text is null until then.
    EXPECT_EQ(View().scriptDisplayPane()->GetSPText(), nullptr);
    ShowAndBind();
    QKScriptDisplay& pane = *View().scriptDisplayPane();
    EXPECT_EQ(pane.GetSPText(), &Text());
    EXPECT_EQ(pane.GetScript(), Text().GetScript());

    // Tab in a cue makes it a parenthetical.
    Text().Selection().SetSelection(QSRangeSpec(QSPositionSpec(ParagraphStart(2) + 2)), false);
    // The selection was set on the text and not through the pane, so the pane takes it over before
    // it is given the key.
    pane.SyncSelectionFromText();
    ASSERT_EQ(View().getCurrentElementType(), QSElement::kCharacter);
    EXPECT_TRUE(pane.HandleKeyEvent(QSKey(QSKeyMap::kTab), 0));
    EXPECT_EQ(View().getCurrentElementType(), QSElement::kParenthetical);
}

TEST_F(QKScriptRozavTextViewTest, TheElementAtTheCaretFollowsTheSelection) {
    EXPECT_EQ(View().getCurrentElementType(), 0);
    ShowAndBind();
    // Paragraph numbers count from zero in the sample script; the rows together pass through six
    // element types.
    const struct {
        int paragraph;
        int type;
    } rows[] = {{0, QSElement::kSceneHeading}, {1, QSElement::kAction},
                {2, QSElement::kCharacter},    {3, QSElement::kParenthetical},
                {4, QSElement::kDialogue},     {8, QSElement::kTransition}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.paragraph);
        // One character in, the caret is inside the paragraph and not on the border with the one
        // before.
        Text().Selection().SetSelection(
            QSRangeSpec(QSPositionSpec(ParagraphStart(row.paragraph) + 1)), false);
        EXPECT_EQ(View().getCurrentElementType(), row.type);
    }
    // A text of another kind has no elements.
    auto plain = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    // The replacement is a QSRozavText and no script text, so the type goes back to 0, the same
    // answer as with no text at all.
    View().setTheRozavText(plain);
    EXPECT_EQ(View().getCurrentElementType(), 0);
}

TEST_F(QKScriptRozavTextViewTest, ACueWithAnAutomaticContinuedIsReadWithItsMark) {
    ShowAndBind();
    const int cue = ParagraphStart(2);
    const QSGenericRange<int> line{cue, cue};
    Text().Selection().SetSelection(QSRangeSpec(QSPositionSpec(cue)), false);
    // A cue without a run has no mark.
    ASSERT_EQ(Text().GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(cue)), nullptr);
    EXPECT_EQ(View().accessibilityAdditionalText(line), std::nullopt);
    // A run alone adds nothing to what is read; the answer changes only once the run is marked as
    // automatically continued.
    QSSPParagraphRun& run = RunOf(cue);
    EXPECT_EQ(View().accessibilityAdditionalText(line), std::nullopt);
    run.SetAutoContinued(true);

    // This is a copy of the text's settings, so each new mark reaches the text only through
    // SetMoreContinued.
    QSMoreContinued settings = Text().BreakSettings().GetMoreContinued();
    // Only the capital (CONT'D), with a straight or a curly apostrophe, is turned into a spoken
    // word, with a space in front to part it from the name. Any other mark here is returned as
    // written: the lower-case form with the curly apostrophe stays as it is.
    const struct {
        const char* mark;
        const char* spoken;
    } rows[] = {{"(CONT'D)", " Continued"},
                {"(CONT\u2019D)", " Continued"},
                {"(CONTINUING)", "(CONTINUING)"},
                {"(cont\u2019d)", "(cont\u2019d)"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.mark);
        settings.SetBreakText(QSMoreContinued::kDialogueContinued, row.mark);
        Text().BreakSettings().SetMoreContinued(settings);
        EXPECT_EQ(View().accessibilityAdditionalText(line), std::string(row.spoken));
    }

    // Dialogue is read as it stands.
    Text().Selection().SetSelection(QSRangeSpec(QSPositionSpec(ParagraphStart(4))), false);
    // The range still names the cue, whose run is still marked, yet nothing is added: the caret,
    // now in the dialogue, decides the answer.
    EXPECT_EQ(View().accessibilityAdditionalText(line), std::nullopt);
}

TEST_F(QKScriptRozavTextViewTest, DictatedPhrasesThatAreNoCommandsAreNotTaken) {
    ShowAndBind();
    EXPECT_FALSE(View().processSpokenText("new line", "new line"));
    EXPECT_FALSE(View().processSpokenText("a", "a"));
}

TEST_F(QKScriptRozavTextViewTest, TheViewEnablesItsOwnCommandsByTheText) {
    // Without a text nothing needs the text is answered.
    EXPECT_FALSE(Update(1101).handled);
    EXPECT_FALSE(Update(1206).handled);
    ShowAndBind();
    // With an editable script text bound, the view answers each of these itself; no controller is
    // registered in this test.
    for (int32_t tag : {2300, 2301, 2302, 2303, 1449, 1450, 1101, 1206}) {
        SCOPED_TRACE(tag);
        const Answer answer = Update(tag);
        EXPECT_TRUE(answer.handled);
        EXPECT_TRUE(answer.enabled);
    }
    // Being read-only turns 1101 and 1206 off, though both were on for the same text a moment ago.
    Text().SetReadOnly(true);
    EXPECT_FALSE(Update(1101).enabled);
    EXPECT_FALSE(Update(1206).enabled);
    Text().SetReadOnly(false);

    // Here the two commands part: on an empty plain text 1101 is off while 1206 stays on, so they
    // don't share one condition.
    auto empty = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
    View().setTheRozavText(empty);
    EXPECT_FALSE(Update(1101).enabled);
    EXPECT_TRUE(Update(1206).enabled);
}

TEST_F(QKScriptRozavTextViewTest, TheCommandGateBarsEachGroupByItsFirstCommand) {
    ShowAndBind();
    // Each row bars only the first command of its group and expects the other to be off too:
    // barring 50061 also turns off 50062.
    const struct {
        int32_t gate;
        std::vector<int32_t> barred;
    } rows[] = {{50101, {50101, 50103}}, {50061, {50061, 50062}}, {50011, {50011, 1800}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.gate);
        const ScopedFake<QSApp, ValidationApp> app;
        app->mBarred = {row.gate};
        for (int32_t tag : row.barred) {
            const Answer answer = Update(tag);
            // A barred command still counts as handled: the view gives the answer "off" and
            // doesn't leave the command to others.
            EXPECT_TRUE(answer.handled);
            EXPECT_FALSE(answer.enabled);
        }
    }
    // Barring a later command of a group bars nothing: the group goes on to the text view's
    // own rows.
    const ScopedFake<QSApp, ValidationApp> app;
    app->mBarred = {50103, 50062, 1800};
    auto element = std::make_shared<FakeCommandUIObject>(50103);
    QSCommandUIObject command(element);
    // The qualified call goes past the script view's override to the base class. Its answer is the
    // expected value, so the test holds whatever the text view says about 50103.
    const bool viaTextView = mView->QKRozavTextView::updateCommand(command);
    const Answer answer = Update(50103);
    EXPECT_EQ(answer.handled, viaTextView);
    EXPECT_EQ(answer.enabled, element->mEnabled);
}

TEST_F(QKScriptRozavTextViewTest, ControllersAnswerTheCommandsPassedUpToThem) {
    ShowAndBind();
    RecordingController viewController;
    RecordingController windowController;
    // The command numbers are stored and sent: they must not change.
    // Before any controller is registered, nobody answers.
    for (int32_t tag : {2402, 1441, 1300, 2702})
        EXPECT_FALSE(Update(tag).handled) << tag;

    // One controller stands on the view and one on its window, so the two lists show which of them
    // each command reached.
    QKResponderChain::SetController(mView, &viewController);
    QKResponderChain::SetController(&mWindow, &windowController);
    for (int32_t tag : {2402, 1300, 2702, 1441}) {
        SCOPED_TRACE(tag);
        // 1441 stays unhandled even with both controllers in place, and neither list below
        // contains it.
        EXPECT_EQ(Update(tag).handled, tag != 1441);
    }
    // The comparison is exact, so it also shows that no command was put to both controllers or
    // asked twice.
    EXPECT_EQ(viewController.mAsked, (std::vector<int32_t>{1300, 2702}));
    EXPECT_EQ(windowController.mAsked, (std::vector<int32_t>{2402}));

    // A window being closed has no document window controller to answer.
    mWindow.hide();
    // The window's controller is still registered here; hiding the window is enough to keep 2402
    // from it.
    EXPECT_FALSE(Update(2402).handled);
    // The controllers are locals and end before the fixture's view and window do, so they are
    // taken off first.
    QKResponderChain::SetController(mView, nullptr);
    QKResponderChain::SetController(&mWindow, nullptr);
}

} // namespace
