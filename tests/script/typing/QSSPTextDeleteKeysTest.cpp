// Delete and forward delete at the script's paragraph boundaries.
#include "support/script/typing/TypingFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

// Presses Delete or forward delete with a bare caret and checks three results together: the
// paragraphs, the caret and the number of beeps. A refused join leaves the text and caret alone
// and beeps once, while removing an empty paragraph is silent. The cases change the text for good,
// so the script is built afresh before each of them.
class QSSPTextDeleteKeysTest : public TypingTest {
protected:
    // Offsets: "Bob cooks." 6, the empty Action 17, "()" 18, "Yes." 21, the empty Action 26,
    // "THE END" 27.
    void SetUp() override {
        TypingTest::SetUp();
        Build({{QSElement::kDialogue, "Eggs."},
               {QSElement::kAction, "Bob cooks."},
               {QSElement::kAction, ""},
               {QSElement::kParenthetical, "()"},
               {QSElement::kDialogue, "Yes."},
               {QSElement::kAction, ""},
               {QSElement::kAction, "THE END"}});
    }
};

} // namespace

TEST_F(QSSPTextDeleteKeysTest, DeleteKeysJoinOnlyLikeParagraphsAndRemoveEmptyOnes) {
    const Shown eggs{QSElement::kDialogue, "Eggs."};
    const Shown bob{QSElement::kAction, "Bob cooks."};
    const Shown none{QSElement::kAction, ""};
    const Shown brackets{QSElement::kParenthetical, "()"};
    const Shown yes{QSElement::kDialogue, "Yes."};
    const Shown end{QSElement::kAction, "THE END"};
    const struct Case {
        const char* name;
        int caret;
        int32_t key;
        // Held together or not at all: the one flag is passed to Press for both modifier keys.
        bool shiftCommand;
        std::vector<Shown> after;
        // Offsets here are those of the changed text. Deleting at 19, between the brackets,
        // removes "()" with its return and lands at 17, in the empty Action before it. Deleting at
        // 27 removes the empty paragraph at 26, so "THE END" moves up and the caret stays at its
        // start, now 26.
        int caretAfter;
        int beeps;
    } cases[] = {
        {"action after dialogue", 6, QSKeyMap::kDelete, false,
         {eggs, bob, none, brackets, yes, none, end}, 6, 1},
        {"forward from dialogue into action", 5, QSKeyMap::kFwdDelete, false,
         {eggs, bob, none, brackets, yes, none, end}, 5, 1},
        {"inside an empty parenthetical", 19, QSKeyMap::kDelete, false,
         {eggs, bob, none, yes, none, end}, 17, 0},
        {"an empty paragraph after dialogue", 26, QSKeyMap::kDelete, false,
         {eggs, bob, none, brackets, yes, end}, 25, 0},
        {"forward in an empty paragraph", 17, QSKeyMap::kFwdDelete, false,
         {eggs, bob, brackets, yes, none, end}, 17, 0},
        {"text after an empty paragraph", 27, QSKeyMap::kDelete, false,
         {eggs, bob, none, brackets, yes, end}, 26, 0},
        {"shift and command empty the paragraph", 8, QSKeyMap::kDelete, true,
         {eggs, none, none, brackets, yes, none, end}, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs the fixture's setup again, because the previous case left its text changed and
        // nothing is undone here.
        SetUp();
        mText->Selection().SetSelection(QSRangeSpec(c.caret), false);
        // Taken after the setup and the selection, so the difference below counts the beeps of
        // this one key press.
        const size_t beeps = mLiaison->mBeeps.size();
        Press(c.key, c.shiftCommand, c.shiftCommand);
        EXPECT_EQ(Paragraphs(), c.after);
        EXPECT_EQ(Caret(), c.caretAfter);
        EXPECT_EQ(mLiaison->mBeeps.size() - beeps, size_t(c.beeps));
    }
}

TEST_F(QSSPTextDeleteKeysTest, DeleteInAnEmptyScriptStartsItsBookkeepingAgain) {
    Build({{QSElement::kAction, ""}});
    mText->Selection().SetSelection(QSRangeSpec(0), false);
    Press(QSKeyMap::kDelete);
    EXPECT_EQ(mText->GetTextLength(), 0);
    // A text of length zero still reads back as one paragraph, and it keeps its Action element
    // after the key.
    EXPECT_EQ(Paragraphs(), (std::vector<Shown>{{QSElement::kAction, ""}}));
}
