// Scene headings and transitions recognised as the writer types the punctuation after them.
#include "support/script/typing/TypingFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

// Types whole phrases key by key into an empty paragraph and checks what the last punctuation mark
// makes of it. The outcome depends on the element the paragraph starts with as well as on the
// words: "int." becomes a scene heading in Action but stays text in Dialogue.
class QSSPTextDetectionTest : public TypingTest {};

} // namespace

TEST_F(QSSPTextDetectionTest, PunctuationTurnsAParagraphIntoASceneHeadingOrATransition) {
    const struct Case {
        const char* name;
        int32_t type;
        const char* keys;
        // A recognised transition also opens an empty scene heading after itself, so two
        // paragraphs become three. "FADE IN:" opens one too although it stays Action. The length
        // case has 17 characters before its colon. Where nothing is recognised, a lower-case start
        // still comes out as a capital, as in "Interior.".
        std::vector<Shown> after;
    } cases[] = {
        {"int. in action", QSElement::kAction, "int.",
         {{QSElement::kSceneHeading, "INT."}, {QSElement::kAction, "THE END"}}},
        {"I/E in action", QSElement::kAction, "I/E.",
         {{QSElement::kSceneHeading, "I/E."}, {QSElement::kAction, "THE END"}}},
        {"EXT in an outline paragraph", QSElement::kOutline1, "EXT.",
         {{QSElement::kSceneHeading, "EXT."}, {QSElement::kAction, "THE END"}}},
        {"int. in dialogue", QSElement::kDialogue, "int.",
         {{QSElement::kDialogue, "Int."}, {QSElement::kAction, "THE END"}}},
        {"interior is no full match", QSElement::kAction, "interior.",
         {{QSElement::kAction, "Interior."}, {QSElement::kAction, "THE END"}}},
        {"cut to: in action", QSElement::kAction, "cut to:",
         {{QSElement::kTransition, "CUT TO:"},
          {QSElement::kSceneHeading, ""},
          {QSElement::kAction, "THE END"}}},
        {"fade out: in a scene heading", QSElement::kSceneHeading, "fade out:",
         {{QSElement::kTransition, "FADE OUT:"},
          {QSElement::kSceneHeading, ""},
          {QSElement::kAction, "THE END"}}},
        {"FADE IN stays action", QSElement::kAction, "FADE IN:",
         {{QSElement::kAction, "FADE IN:"},
          {QSElement::kSceneHeading, ""},
          {QSElement::kAction, "THE END"}}},
        {"17 characters are too many", QSElement::kAction, "DISSOLVE TO BLACK:",
         {{QSElement::kAction, "DISSOLVE TO BLACK:"}, {QSElement::kAction, "THE END"}}},
        {"a period makes no transition", QSElement::kAction, "FADE OUT.",
         {{QSElement::kAction, "FADE OUT."}, {QSElement::kAction, "THE END"}}},
        {"a transition starts with a letter", QSElement::kAction, "2 CUT TO:",
         {{QSElement::kAction, "2 CUT TO:"}, {QSElement::kAction, "THE END"}}},
        {"no transition in dialogue", QSElement::kDialogue, "cut to:",
         {{QSElement::kDialogue, "Cut to:"}, {QSElement::kAction, "THE END"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "THE END" stands after the typed paragraph to show that a new scene heading goes in
        // between and that the following paragraph keeps its element.
        Build({{c.type, ""}, {QSElement::kAction, "THE END"}});
        mText->Selection().SetSelection(QSRangeSpec(0), false);
        Type(c.keys);
        EXPECT_EQ(Paragraphs(), c.after);
    }
}

TEST_F(QSSPTextDetectionTest, FadeInTakesTheTransitionsStyle) {
    Type("FADE IN:");
    const uint64_t transitionStyle =
        mScript->GetElementList().GetTransition()->GetFontSpec().GetStyle();
    // The range 0 to 8 takes in the colon. The paragraph's element stays Action, as the table
    // above shows, so the transition has to be looked for in the font style of the characters.
    EXPECT_EQ(mText->GetFontSpec(QSRangeSpec(0, 8)).GetStyle(), transitionStyle);
}
