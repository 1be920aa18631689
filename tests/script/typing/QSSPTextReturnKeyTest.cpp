// Return in the script text: the element that follows, the engine's own return inside the text,
// the beep in an empty paragraph and the soft line break with Shift.
#include "support/script/typing/TypingFixture.h"

#include "engine/display/PgEngineScroll.h"
#include "engine/display/PgEngineSelectionDisplay.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

// Presses Return at chosen places and checks the paragraphs, the caret and the beeps, then looks
// at how the next element is picked. The shared text has "MARY" at 0, "(quietly)" at 5, "Hello
// there." at 15, an empty Action at 28 and "THE END" at 29. The last test builds scripts that end
// at the caret, to cover a new final paragraph with no text after it.
class QSSPTextReturnKeyTest : public TypingTest {
protected:
    // The caret's rectangle in the document, whatever the text scrolled to.
    pg_device_rect CaretInDocument() {
        pg_device_rect caret;
        EXPECT_TRUE(PgEngineGetCaretRect(mText->GetRozavRef(), &caret));
        // The engine gives the caret relative to the view. Adding the scroll offset to the four
        // edges lets two readings be compared even if typing scrolled the text in between.
        co_ordinate scroll{};
        PgEngineGetScrollPosition(mText->GetRozavRef(), &scroll);
        caret.left += double(scroll.h);
        caret.right += double(scroll.h);
        caret.top += double(scroll.v);
        caret.bottom += double(scroll.v);
        return caret;
    }

    void SetUp() override {
        TypingTest::SetUp();
        Build({{QSElement::kCharacter, "MARY"},
               {QSElement::kParenthetical, "(quietly)"},
               {QSElement::kDialogue, "Hello there."},
               {QSElement::kAction, ""},
               {QSElement::kAction, "THE END"}});
    }
};

} // namespace

TEST_F(QSSPTextReturnKeyTest, ReturnStartsTheElementThatFollowsOrLeavesTheTextToTheEngine) {
    const struct Case {
        const char* name;
        // Equal start and end mean a bare caret. At 13 the caret is before the closing bracket,
        // yet the bracket is not carried into the new paragraph. It keeps its place, its return is
        // 14 and the empty Dialogue begins at 15. At 20 the dialogue is simply cut in two, and
        // both halves stay Dialogue.
        QSGenericRange<int> selection;
        bool shift;
        std::vector<Shown> after;
        int caret;
        // One beep goes with unchanged text, both in the empty paragraph at 28 and when the whole
        // of "MARY" is selected. In the second case Return must not replace the selected cue.
        int beeps;
    } cases[] = {
        {"at the end of a cue", {4, 4}, false,
         {{QSElement::kCharacter, "MARY"},
          {QSElement::kDialogue, ""},
          {QSElement::kParenthetical, "(quietly)"},
          {QSElement::kDialogue, "Hello there."},
          {QSElement::kAction, ""},
          {QSElement::kAction, "THE END"}},
         5, 0},
        {"before the closing parenthesis", {13, 13}, false,
         {{QSElement::kCharacter, "MARY"},
          {QSElement::kParenthetical, "(quietly)"},
          {QSElement::kDialogue, ""},
          {QSElement::kDialogue, "Hello there."},
          {QSElement::kAction, ""},
          {QSElement::kAction, "THE END"}},
         15, 0},
        {"inside the dialogue's text", {20, 20}, false,
         {{QSElement::kCharacter, "MARY"},
          {QSElement::kParenthetical, "(quietly)"},
          {QSElement::kDialogue, "Hello"},
          {QSElement::kDialogue, " there."},
          {QSElement::kAction, ""},
          {QSElement::kAction, "THE END"}},
         21, 0},
        {"in an empty paragraph", {28, 28}, false,
         {{QSElement::kCharacter, "MARY"},
          {QSElement::kParenthetical, "(quietly)"},
          {QSElement::kDialogue, "Hello there."},
          {QSElement::kAction, ""},
          {QSElement::kAction, "THE END"}},
         28, 1},
        {"over a whole paragraph", {0, 4}, false,
         {{QSElement::kCharacter, "MARY"},
          {QSElement::kParenthetical, "(quietly)"},
          {QSElement::kDialogue, "Hello there."},
          {QSElement::kAction, ""},
          {QSElement::kAction, "THE END"}},
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases before may have added a paragraph, which would shift the offsets, so the text
        // is built again.
        SetUp();
        mText->Selection().SetSelection(QSRangeSpec(c.selection), false);
        // Read after the setup, so that the difference covers this key press alone.
        const size_t beeps = mLiaison->mBeeps.size();
        Press(QSKeyMap::kEnter, c.shift);
        EXPECT_EQ(Paragraphs(), c.after);
        EXPECT_EQ(Caret(), c.caret);
        EXPECT_EQ(mLiaison->mBeeps.size() - beeps, size_t(c.beeps));
    }
}

TEST_F(QSSPTextReturnKeyTest, ShiftReturnBreaksTheLineInsideTheParagraph) {
    mText->Selection().SetSelection(QSRangeSpec(20), false);
    Press(QSKeyMap::kEnter, true);
    const std::vector<Shown> shown = Paragraphs();
    // Still five paragraphs, so the break did not end the dialogue. The asserted size also guards
    // the index used below.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[2].type, QSElement::kDialogue);
    // The line break counts as one character of the paragraph, which makes the text one longer and
    // moves the caret from 20 to 21.
    EXPECT_EQ(shown[2].text.size(), std::string("Hello there.").size() + 1);
    EXPECT_EQ(Caret(), 21);
}

TEST_F(QSSPTextReturnKeyTest, TheElementAfterReturnComesFromTheList) {
    const QSElementList& elements = mScript->GetElementList();
    QSSPTextTyping& typing = mText->Typing();
    EXPECT_EQ(typing.GetTransitionElement(elements.GetCharacter()), elements.GetDialogue());
    EXPECT_EQ(typing.GetTransitionElement(elements.GetTransition()), elements.GetSceneHeading());
    // Without a current element there is nothing to follow, and the answer is null instead of a
    // fallback element.
    EXPECT_EQ(typing.GetTransitionElement(nullptr), nullptr);
    // A copy, so that giving it an unknown return key leaves the script's own Action as it is. The
    // next element is looked up by that name, and a name not in the list gives null.
    QSElement unknown = *elements.GetAction();
    unknown.SetReturnKey("No Such Element");
    EXPECT_EQ(typing.GetTransitionElement(&unknown), nullptr);
}

// The caret after the last paragraph's text: the new last paragraph takes the element that
// follows, with that element's style, and keeps it through undo and redo.
TEST_F(QSSPTextReturnKeyTest, ReturnAtTheEndOfTheScriptStartsTheElementThatFollows) {
    const struct Case {
        int32_t last;
        const char* text;
        // The element expected in the new paragraph. It is often not the one before it: a cue
        // leads to Dialogue and a transition to a scene heading.
        int32_t next;
    } cases[] = {
        {QSElement::kSceneHeading, "INT. HALL - DAY", QSElement::kAction},
        {QSElement::kAction, "Bob waits.", QSElement::kAction},
        {QSElement::kCharacter, "BOB", QSElement::kDialogue},
        {QSElement::kParenthetical, "(softly)", QSElement::kDialogue},
        {QSElement::kDialogue, "Hello.", QSElement::kAction},
        {QSElement::kTransition, "CUT TO:", QSElement::kSceneHeading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Build({{QSElement::kAction, "Rain."}, {c.last, c.text}});
        // The last paragraph has no return after it, so the length of the text is also the caret
        // position behind it. With "Rain." and "BOB" that is 9, and Return puts the new paragraph
        // at 10.
        const int end = mText->GetTextLength();
        mText->Selection().SetSelection(QSRangeSpec(end), false);
        Press(QSKeyMap::kEnter);
        const std::vector<Shown> returned = {{QSElement::kAction, "Rain."}, {c.last, c.text},
                                             {c.next, ""}};
        EXPECT_EQ(Paragraphs(), returned);
        EXPECT_EQ(Caret(), end + 1);
        const QSElement* next = mScript->GetElementList().GetElementOfType(c.next);
        ASSERT_NE(next, nullptr);
        // The new paragraph has no characters yet, so its style is asked for at the caret's
        // position. Both ids are compared, as the element's type alone would not show that its
        // style was applied.
        const QSStyleSheetID style = mText->GetStyleSheetId(QSRangeSpec(end + 1));
        EXPECT_EQ(style.GetStyleID(), next->GetParagraphSpec().GetStyleSheetID().GetStyleID());
        EXPECT_EQ(style.GetParagraphStyleID(),
                  next->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID());

        // The caret in the empty paragraph stands where the first letter typed goes.
        const pg_device_rect returnedCaret = CaretInDocument();

        Type("x");
        EXPECT_EQ(mText->Elements().GetElementTypeInRange(QSRangeSpec(end + 1)), c.next);
        // Moves back in front of the "x", the same offset the caret had in the empty paragraph.
        mText->Selection().SetSelection(QSRangeSpec(end + 1), false);
        const pg_device_rect letter = CaretInDocument();
        EXPECT_EQ(returnedCaret.left, letter.left);
        EXPECT_EQ(returnedCaret.top, letter.top);
        EXPECT_EQ(returnedCaret.bottom, letter.bottom);
        // Puts the caret behind the "x" again, where typing left it, before the history is used.
        mText->Selection().SetSelection(QSRangeSpec(end + 2), false);
        QSUndoMgr& undo = mScript->GetUndoMgr();
        // The first Undo takes away the "x" and the second the return, so the caret moves made in
        // between are not steps of their own. The single Redo must bring back the empty paragraph
        // with its following element, not a copy of the one before.
        undo.Undo();
        EXPECT_EQ(Paragraphs(), returned);
        undo.Undo();
        EXPECT_EQ(Paragraphs(),
                  (std::vector<Shown>{{QSElement::kAction, "Rain."}, {c.last, c.text}}));
        undo.Redo();
        EXPECT_EQ(Paragraphs(), returned);
    }
}
