// Deleting a selection that runs over cues, parentheticals and dialogue.
#include "script/typing/QSSPSelectionRange.h"

#include "support/script/typing/TypingFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

// Deletes over a six-paragraph script and checks which characters go and which paragraph breaks
// stay. One test presses Delete on a selection, compares the paragraphs and undoes the step, so
// the next case starts from the same text. The other calls TrimForDeletion without deleting and
// reads the changed range. Both count offsets with one place for a paragraph's return: "MARY"
// fills 0 to 3 and its return is 4.
class QSSPSelectionRangeTest : public TypingTest {
protected:
    // Offsets: "MARY" 0, "(softly)" 5, "Not now." 14, "BOB" 23, "Fine." 27, "THE END" 33.
    void SetUp() override {
        TypingTest::SetUp();
        Build({{QSElement::kCharacter, "MARY"},
               {QSElement::kParenthetical, "(softly)"},
               {QSElement::kDialogue, "Not now."},
               {QSElement::kCharacter, "BOB"},
               {QSElement::kDialogue, "Fine."},
               {QSElement::kAction, "THE END"}});
        // Empties the undo history after building, so the CanUndo check later on speaks for the
        // deletion alone.
        mScript->GetUndoMgr().Clear();
    }
};

} // namespace

TEST_F(QSSPSelectionRangeTest, DeleteKeepsCuesBracketsAndDialogueInTheirParagraphs) {
    const Shown mary{QSElement::kCharacter, "MARY"};
    const Shown softly{QSElement::kParenthetical, "(softly)"};
    const Shown notNow{QSElement::kDialogue, "Not now."};
    const Shown bob{QSElement::kCharacter, "BOB"};
    const Shown fine{QSElement::kDialogue, "Fine."};
    const Shown end{QSElement::kAction, "THE END"};
    const struct Case {
        const char* name;
        // The end is exclusive. {8, 13} covers "ftly)", yet the bracket at 12 stays and leaves
        // "(so)". In {24, 29} the return at 26 stays, so "OB" and "Fi" go without merging the cue
        // and the dialogue.
        QSGenericRange<int> selection;
        std::vector<Shown> after;
    } cases[] = {
        {"from inside a parenthetical to its end keeps the closing bracket",
         {8, 13},
         {mary, {QSElement::kParenthetical, "(so)"}, notNow, bob, fine, end}},
        {"a whole parenthetical, brackets and all",
         {5, 13},
         {mary, {QSElement::kParenthetical, ""}, notNow, bob, fine, end}},
        {"from inside a cue into the dialogue removes both parts and keeps two paragraphs",
         {24, 29},
         {mary, softly, notNow, {QSElement::kCharacter, "B"}, {QSElement::kDialogue, "ne."}, end}},
        {"from the start of a cue into the dialogue removes only the dialogue part",
         {23, 29},
         {mary, softly, notNow, bob, {QSElement::kDialogue, "ne."}, end}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The script is not rebuilt between cases, so the undo below must restore this exact text
        // or the next case's offsets would be off.
        const std::vector<Shown> before = Paragraphs();
        mText->Selection().SetSelection(QSRangeSpec(c.selection), false);
        Press(QSKeyMap::kDelete);
        EXPECT_EQ(Paragraphs(), c.after);
        // The direct deletion and the key's are one step.
        mScript->GetUndoMgr().Undo();
        EXPECT_EQ(Paragraphs(), before);
        EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
    }
}

TEST_F(QSSPSelectionRangeTest, TheRulesReshapeTheRangeInPlace) {
    const struct Case {
        const char* name;
        QSGenericRange<int> range;
        // {5, 9} covers "(sof" and becomes {6, 9}, which spares the opening bracket. The other
        // ranges come back as they were, even {24, 33}, which takes in the return at 32.
        QSGenericRange<int> trimmed;
    } cases[] = {
        {"ending with the return after dialogue", {24, 33}, {24, 33}},
        {"inside one dialogue", {15, 18}, {15, 18}},
        {"from an action into a cue", {33, 35}, {33, 35}},
        {"inside a parenthetical after its opening bracket", {5, 9}, {6, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSSPSelectionRange range(*mScript, QSRangeSpec(c.range));
        range.TrimForDeletion();
        EXPECT_EQ(range.GetRange().start, c.trimmed.start);
        EXPECT_EQ(range.GetRange().end, c.trimmed.end);
        EXPECT_EQ(range.GetScript(), mScript.get());
    }
}
