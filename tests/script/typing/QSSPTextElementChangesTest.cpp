// The element changes of the typing commands: the element shortcut that splits a speech, the
// empty paragraph it opens, the cue put back, macros and the omitted-scene question.
#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/notes/QSOmittedSceneWindow.h"
#include "script/scenes/QSScene.h"
#include "script/text/QSMacroObject.h"
#include "support/core/EventRecorder.h"
#include "support/core/ScopedFake.h"
#include "support/script/typing/TypingFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

// Counts the omitted-scene windows shown.
class CountingOmittedSceneWindows : public QSOmittedSceneWindowFactory {
public:
    // Stands in for the real window and adds to a counter it does not own. The reference points
    // into the factory, which therefore has to outlive the windows it makes.
    class Window : public QSOmittedSceneWindow {
    public:
        explicit Window(int& shown) : mShown(shown) {}
        void Show(std::weak_ptr<QSScriptNoteMgr>, const QSEmbeddedOmittedScene&,
                  const QSGenericRect<int>&) override {
            // Counts on showing and not on creation, so a window that is made but not shown leaves
            // the count alone.
            ++mShown;
        }
        void Save() override {}
        bool IsClosing() const override { return false; }

    private:
        int& mShown;
    };
    std::unique_ptr<QSOmittedSceneWindow> MakeWindow() override {
        return std::make_unique<Window>(mShown);
    }
    // Belongs to the factory because the code under test owns the windows and the test cannot
    // reach them. A new fake starts again at zero.
    int mShown = 0;
};

// Drives element changes by four routes: the Ctrl shortcut, direct calls to the typing object,
// macros and the change-element command. Most results are read back as a list of element and text
// pairs. BuildSpeech gives the shared speech, in which offset 17 is the "D" of "Did you?", the
// place where the tests split it. Tests that need another shape build their own text.
class QSSPTextElementChangesTest : public TypingTest {
protected:
    // "MARY" 0, "I heard it. Did you?" 5, "THE END" 26. Action's shortcut is "2", which the
    // writer presses as Ctrl+2.
    void BuildSpeech() {
        Build({{QSElement::kCharacter, "MARY"},
               {QSElement::kDialogue, "I heard it. Did you?"},
               {QSElement::kAction, "THE END"}});
        // Sets the shortcut on the script's own list, so the tests do not depend on what the list
        // starts with.
        for (QSElement& element : mScript->GetElementList().GetElements())
            if (element.GetType() == QSElement::kAction)
                element.SetShortcut("2");
    }
};

} // namespace

TEST_F(QSSPTextElementChangesTest, TheActionShortcutInsideASpeechSplitsItIntoFourParagraphs) {
    BuildSpeech();
    mText->Selection().SetSelection(QSRangeSpec(17), false);
    Shortcut('2');
    EXPECT_EQ(Paragraphs(), (std::vector<Shown>{{QSElement::kCharacter, "MARY"},
                                                {QSElement::kDialogue, "I heard it. "},
                                                {QSElement::kAction, ""},
                                                {QSElement::kCharacter, "MARY"},
                                                {QSElement::kDialogue, "Did you?"},
                                                {QSElement::kAction, "THE END"}}));
    // The first half fills 5 to 16 and its return is 17, so 18 is the empty Action, ready for
    // typing.
    EXPECT_EQ(Caret(), 18);
}

TEST_F(QSSPTextElementChangesTest, OneUndoPutsTheSplitSpeechBack) {
    BuildSpeech();
    // Leaves the shortcut's change as the sole entry, so one Undo followed by an empty history
    // proves that the split, the new paragraph and the repeated cue form a single step.
    mScript->GetUndoMgr().Clear();
    const std::vector<Shown> before = Paragraphs();
    mText->Selection().SetSelection(QSRangeSpec(17), false);
    Shortcut('2');
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Paragraphs(), before);
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QSSPTextElementChangesTest, WithOptionTheShortcutOnlyChangesTheParagraph) {
    BuildSpeech();
    mText->Selection().SetSelection(QSRangeSpec(17), false);
    // The second argument holds Option down. The same caret then splits nothing: the whole
    // dialogue turns into Action and no cue is added.
    Shortcut('2', true);
    EXPECT_EQ(Paragraphs(), (std::vector<Shown>{{QSElement::kCharacter, "MARY"},
                                                {QSElement::kAction, "I heard it. Did you?"},
                                                {QSElement::kAction, "THE END"}}));
}

TEST_F(QSSPTextElementChangesTest, AnEmptyParagraphOpensWithNoneOneOrTwoReturns) {
    const struct Case {
        const char* name;
        int caret;
        // The offset of the empty paragraph once it is open. At 0 a return goes in before "MARY",
        // so the answer stays 0. At 2 the two returns take places 2 and 3, and the empty paragraph
        // lies between them, at 3. An already empty paragraph is used as it is.
        int answer;
        const char* text;
    } cases[] = {
        {"in an empty paragraph", 5, 5, "MARY\r\rTHE END"},
        {"at a paragraph's start", 0, 0, "\rMARY\r\rTHE END"},
        {"inside a paragraph", 2, 3, "MA\r\rRY\r\rTHE END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{QSElement::kCharacter, "MARY"}, {QSElement::kAction, ""},
               {QSElement::kAction, "THE END"}});
        mText->Selection().SetSelection(QSRangeSpec(c.caret), false);
        EXPECT_EQ(mText->Typing().OpenEmptyParagraph(QSPositionSpec(c.caret)), c.answer);
        EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), c.text);
    }
}

TEST_F(QSSPTextElementChangesTest, NoCueIsInsertedWithoutASpeakerBefore) {
    Build({{QSElement::kAction, "Rain."}, {QSElement::kDialogue, "Hello."},
           {QSElement::kAction, "THE END"}});
    // Offset 6 is the start of "Hello.". The paragraph before it is Action, so there is no cue to
    // repeat; the call answers false and must leave the text untouched.
    EXPECT_FALSE(mText->Typing().InsertCharacterCue(6));
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), "Rain.\rHello.\rTHE END");
}

TEST_F(QSSPTextElementChangesTest, AMacroGivesItsElementTextAndTransitionInOneStep) {
    Build({{QSElement::kAction, "Rain."}, {QSElement::kAction, "THE END"}});
    mText->Selection().SetSelection(QSRangeSpec(5), false);
    // The caret stands after "Rain.", in a paragraph that has text, so the macro goes into a new
    // paragraph instead of turning "Rain." into a transition. The fourth argument names the
    // element of the empty paragraph that follows.
    mText->Typing().RunMacro(QSMacroObject("", "cut to:", "Transition", "Scene Heading", ""), "");
    EXPECT_EQ(Paragraphs(), (std::vector<Shown>{{QSElement::kAction, "Rain."},
                                                {QSElement::kTransition, "CUT TO:"},
                                                {QSElement::kSceneHeading, ""},
                                                {QSElement::kAction, "THE END"}}));
}

TEST_F(QSSPTextElementChangesTest, ASmartMacroFollowsTheCaseAndSpacingOfItsTrigger) {
    const struct Case {
        const char* name;
        const char* before;
        const char* macroText;
        // Handed to RunMacro and not present in the text. It serves as the pattern for the case:
        // "Fa" gives "Falls", "FA" gives "FALLS" and "fa" leaves "falls" alone.
        const char* trigger;
        const char* after;
    } cases[] = {
        {"a leading space after a typed space", "Rain ", " falls", "", "Rain falls"},
        {"a capital first letter", "Rain ", "falls", "Fa", "Rain Falls"},
        {"an abbreviation in capitals", "Rain ", "falls", "FA", "Rain FALLS"},
        {"lower case stays", "Rain ", "falls", "fa", "Rain falls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{QSElement::kAction, c.before}, {QSElement::kAction, "THE END"}});
        // The caret goes right after the trailing space. This matters for the first case, where "
        // falls" must not bring a second space.
        const int end = static_cast<int>(std::string(c.before).size());
        mText->Selection().SetSelection(QSRangeSpec(end), false);
        mText->Typing().RunMacro(QSMacroObject("", c.macroText, "", "", ""), c.trigger);
        EXPECT_EQ(Paragraphs().front().text, c.after);
    }
}

TEST_F(QSSPTextElementChangesTest, TheOmittedSceneQuestionActsOnTheChosenButton) {
    const struct Case {
        const char* press;
        bool unomitted;
        int windowsShown;
        std::vector<std::string> events;
    } cases[] = {{"Unomit", true, 0, {"Unomit"}},
                 {"View", false, 1, {"View"}},
                 {"Cancel", false, 0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.press);
        ScopedFake<QSOmittedSceneWindowFactory, CountingOmittedSceneWindows> windows;
        // Declared before the tracker that records into it, so it is destroyed after the tracker.
        // Both fakes live for one pass, which starts the window count and the events afresh.
        std::vector<std::string> events;
        ScopedFake<QSAnalyticsTracker, EventRecorder> tracker{events};
        Build(TenParagraphs());
        // The text is kept once before and once after omitting. "Unomit" must bring back the first
        // form, while "View" and "Cancel" must leave the second.
        const std::string before = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
        QSScene first = mScript->GetScene(0);
        first.Omit();
        const std::string omitted = mText->GetText(qs::textinterface::range::DOCUMENT, 0);
        // The answer has to be in place before Enter is pressed, because the question is asked and
        // answered within that key press.
        mDialogs->mPress = c.press;
        // Drops anything logged while building and omitting, so the single entry expected below is
        // the question raised by Enter.
        mDialogLog.clear();
        mText->Selection().SetSelection(QSRangeSpec(7, 9), false);
        Press(QSKeyMap::kEnter);
        ASSERT_EQ(mDialogLog.size(), 1u);
        EXPECT_EQ(mDialogLog[0], "ask Unomit: This scene is omitted. Unomit it, or view it "
                                 "without unomitting? [] [Unomit|View|Cancel]");
        EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0),
                  c.unomitted ? before : omitted);
        EXPECT_EQ(windows->mShown, c.windowsShown);
        // The tracker was already listening when the scene was omitted, so the empty list for
        // "Cancel" also shows that the direct Omit call reports nothing.
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(QSSPTextElementChangesTest, TheElementCommandFindsItsElementByNameOrIndex) {
    BuildSpeech();
    mText->Selection().SetSelection(QSRangeSpec(7), false);
    EXPECT_TRUE(QSChangeCurrentElementCommand(mScript.get(), "Parenthetical").Execute());
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(7)), QSElement::kParenthetical);
    // An unknown name and an index out of range both throw. The last check makes sure that neither
    // attempt touched the Parenthetical set before.
    EXPECT_THROW(QSChangeCurrentElementCommand(mScript.get(), "No Such Element").Execute(),
                 std::runtime_error);
    EXPECT_THROW(QSChangeCurrentElementCommand(mScript.get(), 999).Execute(), std::runtime_error);
    EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(7)), QSElement::kParenthetical);
}

TEST_F(QSSPTextElementChangesTest, EachElementChangeReportsTheUsageEventOfItsTarget) {
    struct Case {
        int32_t type;
        const char* event;
    };
    const Case cases[] = {
        {QSElement::kOutline1, "OutlineElement"},   {QSElement::kOutline4, "OutlineElement"},
        {QSElement::kOutlineBody, "OutlineElement"}, {QSElement::kSceneHeading, "SceneHeading"},
        {QSElement::kShot, "Change Element To"},     {QSElement::kTransition, "Change Element To"},
    };
    // Built once for the whole table, so a case starts from the element the previous one left.
    // Neighbouring rows name different types, which makes each pass a real change.
    BuildSpeech();
    QSElementList& elements = mScript->GetElementList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const QSElement* target = elements.GetElementOfType(c.type);
        ASSERT_NE(target, nullptr);
        std::vector<std::string> events;
        ScopedFake<QSAnalyticsTracker, EventRecorder> tracker{events};
        mText->Selection().SetSelection(QSRangeSpec(7), false);
        QSChangeCurrentElementCommand(mScript.get(), elements.IndexOf(target)).Execute();
        // Comparing the whole list also rules out a second event for the same change.
        EXPECT_EQ(events, std::vector<std::string>{c.event});
    }
    // An index that names no element changes nothing, so it reports nothing.
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker{events};
    EXPECT_THROW(QSChangeCurrentElementCommand(mScript.get(), 999).Execute(), std::runtime_error);
    EXPECT_TRUE(events.empty());
}

TEST_F(QSSPTextElementChangesTest, AListWithoutCueOrTransitionStillTakesEveryKey) {
    BuildSpeech();
    QSElementList& elements = mScript->GetElementList();
    // Takes the two elements out of the list after the text is built, so "MARY" is still there as
    // a paragraph while its element can no longer be found.
    elements.GetElements().remove_if([](const QSElement& element) {
        return element.GetType() == QSElement::kCharacter ||
               element.GetType() == QSElement::kTransition;
    });
    // The list was edited directly, so its lookups have to be rebuilt before the typing code asks
    // for an element again.
    elements.RebuildLookups();
    mText->Selection().SetSelection(QSRangeSpec(17), false);
    // Without a cue element the split gives five paragraphs instead of six, because "MARY" is not
    // repeated. The new Action is empty at 18, where the next line puts the caret.
    Shortcut('2');
    mText->Selection().SetSelection(QSRangeSpec(18), false);
    Type("cut to:");
    Press(QSKeyMap::kEnter);
    const std::vector<Shown> shown = Paragraphs();
    // The sixth paragraph comes from Enter. "Cut to:" stays Action and opens no scene heading, so
    // the paragraph after it is the plain Action that Enter starts.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[2], (Shown{QSElement::kAction, "Cut to:"}));
    EXPECT_EQ(shown[3], (Shown{QSElement::kAction, ""}));
    EXPECT_EQ(shown[4], (Shown{QSElement::kDialogue, "Did you?"}));
}
