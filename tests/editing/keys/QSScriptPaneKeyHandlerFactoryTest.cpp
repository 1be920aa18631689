/*
 * Sends typed strokes, Tab, Return and angle keys through the key handler factory over a fake
 * pane, and compares the script's paragraphs, characters, selection and undo steps with what is
 * expected. Build replaces the script under the fixture, so Attach has to follow it: it empties
 * the undo history and makes a pane and a factory for the new text. Run plays a list of strokes
 * through Key and can note the state that belongs to each undo count, which the undo and redo test
 * then walks back and forward.
 */
#include "editing/keys/QSScriptPaneKeyHandlerFactory.h"

#include "core/commands/QSUndoMgr.h"
#include "core/prefs/QSAppPrefs.h"
#include "editing/commands/QSTextPaneCommandFactory.h"
#include "editing/keys/QSKeyHandler.h"
#include "script/runs/QSSPParagraphRun.h"
#include "script/typing/QSChangeCurrentElementCommand.h"
#include "support/script/completion/NullRavuzArazMgr.h"
#include "support/core/ScopedFake.h"
#include "support/editing/FakeEditingPane.h"
#include "support/script/typing/TypedScene.h"
#include "support/script/typing/TypingFixture.h"
#include "text/ranges/QSRangeConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace qs::test;
using Range = QSGenericRange<int>;

namespace {

// What the writer sees and what an undo must give back exactly: each paragraph's element and
// text with case applied, the characters as typed, the selection and the paragraph runs.
struct SceneState {
    std::vector<Shown> paragraphs;
    std::string characters;
    Range selection;
    std::vector<Range> runs;
    // Compares all four members, so a step that restores the text but loses the selection or a
    // paragraph run still counts as different.
    bool operator==(const SceneState&) const = default;
};

// GoogleTest prints a failed comparison through this operator, so a mismatch reads as paragraphs
// and ranges.
std::ostream& operator<<(std::ostream& out, const SceneState& state) {
    for (const Shown& shown : state.paragraphs)
        out << shown << " / ";
    out << "selection " << state.selection.start << '-' << state.selection.end << " runs";
    for (const Range& run : state.runs)
        out << ' ' << run.start << '-' << run.end;
    return out;
}

class QSScriptPaneKeyHandlerFactoryTest : public TypingTest {
protected:
    void SetUp() override {
        TypingTest::SetUp();
        Attach();
    }
    // Over the script the last Build made.
    void Attach() {
        // With the history empty, undo counts start from zero, and the state noted before the
        // first key stands at index 0.
        mScript->GetUndoMgr().Clear();
        mPane = std::make_unique<FakeEditingPane>(mText);
        mKeys = std::make_unique<QSScriptPaneKeyHandlerFactory>(
            mScript->GetSPText(), std::make_unique<QSNavigationKeyHandlerFactory>());
    }

    // The handler is a temporary that lives until HandleKey has returned; the next event gets a
    // new one, so nothing can be carried over in the handler itself.
    bool Handle(QSKeyEvent event) { return mKeys->CreateKeyHandler(*mPane, event)->HandleKey(); }
    void Key(const QSKey& key, bool shift = false) {
        EXPECT_TRUE(Handle(QSKeyEvent(false, false, shift, 0, key, std::string(), false)));
    }
    // Runs the strokes; after each key, the state is what the undo step then newest holds. A key
    // that records two steps (a detection after the typed character) leaves the state between
    // them unknown.
    void Run(const std::vector<SceneStroke>& strokes,
             std::vector<std::optional<SceneState>>* states = nullptr) {
        // The index into the states is the undo count. A key that joins the newest step overwrites
        // that step's entry. If a key takes the count from 3 to 5, the list grows to six entries:
        // 4 stays empty and 5 gets the state.
        const auto record = [&] {
            if (!states)
                return;
            states->resize(Undo().GetUndoCount() + 1);
            states->back() = State();
        };
        // Notes the starting state, which undoing the first step has to bring back.
        record();
        for (const SceneStroke& stroke : strokes) {
            switch (stroke.step) {
            case SceneStep::kType:
                // Goes byte by byte, so the strokes must be ASCII: a character of several bytes
                // would arrive as several keys.
                for (const char c : std::string(stroke.characters)) {
                    Key(QSKey(std::string(1, c)));
                    record();
                }
                break;
            case SceneStep::kReturn:
                Key(QSKey(QSKeyMap::kEnter));
                record();
                break;
            case SceneStep::kTab:
            // Both Tab steps share one branch, and the comparison below turns the step into the
            // shift argument.
            case SceneStep::kShiftTab:
                Key(QSKey(QSKeyMap::kTab), stroke.step == SceneStep::kShiftTab);
                record();
                break;
            }
        }
    }

    SceneState State() {
        SceneState state{Paragraphs(),
                         mText->GetText(qs::textinterface::range::DOCUMENT, 0),
                         mText->GetSelection(),
                         {}};
        for (const QSSPParagraphRun& run : mText->GetTextData().GetParagraphDataMgr().GetRuns())
            state.runs.push_back(run.GetRange());
        return state;
    }
    QSUndoMgr& Undo() { return mScript->GetUndoMgr(); }
    bool RunCommand(int32_t id) {
        return QSTextPaneCommandFactory().MakeCommand(id, *mPane).Execute();
    }

    std::unique_ptr<FakeEditingPane> mPane;
    std::unique_ptr<QSScriptPaneKeyHandlerFactory> mKeys;
};

} // namespace

TEST_F(QSScriptPaneKeyHandlerFactoryTest, ASceneTypedThroughThePaneUndoesToEmptyAndRedoesToItsEnd) {
    std::vector<std::optional<SceneState>> states;
    Run(kTypedScene, &states);
    const std::vector<Shown> expected = {
        {QSElement::kSceneHeading, "INT. KITCHEN - NIGHT"},
        {QSElement::kAction, "Rain hammers the glass. Mary listens."},
        {QSElement::kCharacter, "MARY"},
        {QSElement::kParenthetical, "(quietly)"},
        {QSElement::kDialogue, "Did you hear that?"},
        {QSElement::kCharacter, "JOHN"},
        {QSElement::kDialogue, "It's the storm."},
        {QSElement::kTransition, "CUT TO:"},
        {QSElement::kSceneHeading, ""},
        {QSElement::kAction, "THE END"},
    };
    EXPECT_EQ(Paragraphs(), expected);
    // Cues are capitals by their style: the characters stay as typed, the paragraph's first
    // letter a capital.
    EXPECT_NE(State().characters.find("\rMary\r"), std::string::npos);
    const size_t steps = Undo().GetUndoCount();
    // Undo counts run from 0 to the number of steps, hence one state more than steps. This also
    // guards the indexing in both loops below.
    ASSERT_EQ(states.size(), steps + 1);
    // Keeps the loops meaningful: if all the typing merged into a few steps, they would compare
    // almost nothing.
    ASSERT_GT(steps, 8u);

    for (size_t step = steps; step > 0; --step) {
        SCOPED_TRACE("undo to step " + std::to_string(step - 1));
        ASSERT_TRUE(RunCommand(kQSUndoCommand));
        // Skips the middle of a key that recorded two steps; the undo itself still has to succeed
        // there.
        if (states[step - 1]) {
            EXPECT_EQ(State(), *states[step - 1]);
        }
    }
    EXPECT_FALSE(Undo().CanUndo());
    for (size_t step = 1; step <= steps; ++step) {
        SCOPED_TRACE("redo to step " + std::to_string(step));
        ASSERT_TRUE(RunCommand(kQSRedoCommand));
        // A redo leaves what it put back selected, up to where the caret was.
        SceneState redone = State();
        // Checked before the next line collapses the selection, which would hide a reversed range.
        EXPECT_LE(redone.selection.start, redone.selection.end);
        // The recorded states hold a bare caret, so the redone selection is reduced to its end
        // before the two are compared.
        redone.selection.start = redone.selection.end;
        if (states[step]) {
            EXPECT_EQ(redone, *states[step]);
        }
    }
    EXPECT_EQ(Paragraphs(), expected);
}

TEST_F(QSScriptPaneKeyHandlerFactoryTest, WithoutTheTypingBufferSentencesKeepTheirCase) {
    QSAppPrefs::The().SetCapitalizeSentences(false);
    Run(kTypedScene);
    // Set back before the first assertion, because a failing ASSERT leaves the function at once
    // and the shared preference would stay off for later tests.
    QSAppPrefs::The().SetCapitalizeSentences(true);
    const std::vector<Shown> shown = Paragraphs();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[1], (Shown{QSElement::kAction, "rain hammers the glass. mary listens."}));
    // The cue is still in capitals with the preference off, since its case comes from the style
    // and not from the typing.
    EXPECT_EQ(shown[2], (Shown{QSElement::kCharacter, "MARY"}));
    EXPECT_EQ(shown[4], (Shown{QSElement::kDialogue, "did you hear that?"}));
}

TEST_F(QSScriptPaneKeyHandlerFactoryTest, TabChangesTheElementOrNothingAndIsNeverTyped) {
    struct Case {
        const char* name;
        int32_t before;
        bool shift;
        int32_t after;
    };
    const Case cases[] = {
        {"action to character", QSElement::kAction, false, QSElement::kCharacter},
        {"back from character to action", QSElement::kCharacter, true, QSElement::kAction},
        {"an empty dialogue to parenthetical", QSElement::kDialogue, false,
         QSElement::kParenthetical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build({{c.before, ""}, {QSElement::kAction, "THE END"}});
        // Build has just made another script, so the pane and factory of the previous case no
        // longer belong to the text under test.
        Attach();
        mText->Selection().SetSelection(QSRangeSpec(0), false);
        Key(QSKey(QSKeyMap::kTab), c.shift);
        EXPECT_EQ(Paragraphs().front().type, c.after);
        EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0).find('\t'),
                  std::string::npos);
        // One step exactly: the element change must not bring a second step for a typed character.
        ASSERT_EQ(Undo().GetUndoCount(), 1u);
        EXPECT_EQ(Undo().GetTopUndo()->GetName(), "Element Change");
    }
}

// Completion that notes each paragraph offered the next speaker: its text, as the caret's.
class GuessingRavuzAraz : public NullRavuzArazMgr {
public:
    // Finds the paragraph from the caret, not from an argument. An empty paragraph is noted as an
    // empty string, so the length of the list gives the number of offers and its entries show
    // where they were made.
    void ElementApplied(QSSPText* text) override {
        const int caret = text->GetSelection().start;
        const Range paragraph = text->ResolveRange(QSParagraphRangeSpec(
            QSParagraphRangeSpec::kParagraphText, QSRangeSpec(caret, caret)));
        mOffered.push_back(text->GetText(QSRangeSpec(paragraph.start, paragraph.end), 0));
    }
    std::vector<std::string> mOffered;
};

TEST_F(QSScriptPaneKeyHandlerFactoryTest, AnEmptyParagraphMadeACueIsOfferedTheNextSpeaker) {
    struct Case {
        const char* name;
        const char* paragraph;
        bool cuesComplete;
        bool byTab; // else the element menu's command
        size_t offered; // times, each in an empty paragraph
    };
    const Case cases[] = {
        {"an empty action, Tab", "", true, true, 1},
        {"an empty action, the element menu", "", true, false, 1},
        {"an action with text, the element menu", "He waits.", true, false, 0},
        {"cue completion off", "", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew in each case, so offers noted in one case don't count in the next.
        ScopedFake<QSRavuzArazMgr, GuessingRavuzAraz> ravuzAraz;
        ravuzAraz->mCharacterOn = c.cuesComplete;
        Build({{QSElement::kAction, c.paragraph}, {QSElement::kAction, "THE END"}});
        Attach();
        // Puts the caret at the end of the first paragraph: offset 0 when it is empty, 9 after "He
        // waits."
        mText->Selection().SetSelection(
            QSRangeSpec(static_cast<int>(std::string(c.paragraph).size())), false);
        mText->SetActive(true);
        if (c.byTab) {
            Key(QSKey(QSKeyMap::kTab));
        } else {
            QSElementList& elements = mScript->GetElementList();
            // The command takes a position in the element list, not an element type, so the type
            // is looked up first.
            QSChangeCurrentElementCommand(
                mScript.get(), elements.IndexOf(elements.GetElementOfType(QSElement::kCharacter)))
                .Execute();
        }
        EXPECT_EQ(Paragraphs().front().type, QSElement::kCharacter);
        // Builds a list of that many empty strings: one offer must equal a list holding one empty
        // string, none an empty list. An offer made in a paragraph with text would fail on its
        // content.
        EXPECT_EQ(ravuzAraz->mOffered, std::vector<std::string>(c.offered, std::string()));
    }
}

TEST_F(QSScriptPaneKeyHandlerFactoryTest, ATabWithNowhereToGoIsStillTaken) {
    // A list without Character: Tab in an action has no element to give.
    auto& elements = mScript->GetElementList().GetElements();
    elements.erase(std::remove_if(elements.begin(), elements.end(),
                                  [](const QSElement& element) {
                                      return element.GetType() == QSElement::kCharacter;
                                  }),
                   elements.end());
    // The vector was changed behind the list's back, so lookups made earlier could still lead to
    // the erased element.
    mScript->GetElementList().RebuildLookups();
    mText->Selection().SetSelection(QSRangeSpec(0), false);
    Key(QSKey(QSKeyMap::kTab));
    EXPECT_EQ(Paragraphs().front().type, QSElement::kAction);
    // A Tab that changes nothing must not leave an undo step that would do nothing either.
    EXPECT_FALSE(Undo().CanUndo());

    // Nor does a pane whose script is gone type it.
    FakeEditingPane pane(mText);
    // The factory gets an empty weak pointer while the pane still has a live text, so a Tab that
    // fell through to typing would show in the text below.
    QSScriptPaneKeyHandlerFactory orphan(std::weak_ptr<QSSPText>(),
                                         std::make_unique<QSNavigationKeyHandlerFactory>());
    QSKeyEvent tab{QSKey(QSKeyMap::kTab)};
    EXPECT_TRUE(orphan.CreateKeyHandler(pane, tab)->HandleKey());
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), "\rTHE END");
}

TEST_F(QSScriptPaneKeyHandlerFactoryTest, AnglesCycleTheAlternatesOfTheDialogueAtTheCaretOnly) {
    const ScopedService<QSAppPrefs> prefs;
    Build({{QSElement::kCharacter, "BOB"}, {QSElement::kDialogue, "Eggs."}});
    Attach();
    // "BOB" and its paragraph end take offsets 0 to 3, so the dialogue starts at 4.
    const int speech = 4;
    mText->GetTextData().GetParagraphDataMgr().InsertRunCopy(QSSPParagraphRun(), speech);
    // Looks the run up at each use, so no result is kept across an edit of the text or its runs.
    const auto run = [&] {
        return mText->GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(speech));
    };
    mText->Selection().SetSelection(QSRangeSpec(speech + 2), false);

    // Without alternates the keys are typed.
    Key(QSKey(">"));
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), "BOB\rEg>gs.");
    int once = 1;
    run()->AddAlt(*mText, once);
    // Fills the new alternate, which leaves two: "Eg>gs." as the first and "Ham." as the second,
    // now showing.
    mText->InsertText("Ham.", QSRangeSpec(speech), false, false);
    mText->Selection().SetSelection(QSRangeSpec(speech + 1), false);

    // Stepping forward from the second of two wraps round to the first, hence "1/2"; the "<"
    // further down wraps back from the first to the second.
    Key(QSKey(">"));
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), "BOB\rEg>gs.");
    EXPECT_EQ(run()->GetAltCounterText(), "1/2");
    // Swapping the alternate replaces the text around the caret, so the caret is put back inside
    // the dialogue before the next key.
    mText->Selection().SetSelection(QSRangeSpec(speech + 1), false);
    Key(QSKey("<"));
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), "BOB\rHam.");

    // In the cue they are typed again.
    mText->Selection().SetSelection(QSRangeSpec(3), false);
    Key(QSKey("<"));
    EXPECT_EQ(mText->GetText(qs::textinterface::range::DOCUMENT, 0), "BOB<\rHam.");
}
