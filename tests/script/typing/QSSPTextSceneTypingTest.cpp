// A scene typed from an empty script with Return, Tab and the detections choosing the elements.
#include "support/script/typing/TypedScene.h"
#include "support/script/typing/TypingFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

class QSSPTextSceneTypingTest : public TypingTest {
protected:
    void Run(const std::vector<SceneStroke>& strokes) {
        for (const SceneStroke& stroke : strokes) {
            switch (stroke.step) {
            case SceneStep::kType:
                Type(stroke.characters);
                break;
            case SceneStep::kReturn:
                Press(QSKeyMap::kEnter);
                break;
            case SceneStep::kTab:
                Tab();
                break;
            case SceneStep::kShiftTab:
                Tab(true);
                break;
            }
        }
    }
};


} // namespace

TEST_F(QSSPTextSceneTypingTest, ReturnTabAndDetectionGiveEachParagraphItsElement) {
    Run(kTypedScene);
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
    EXPECT_EQ(Caret(), mText->GetTextLength() - 8);
}

TEST_F(QSSPTextSceneTypingTest, WithoutTheTypingBufferSentencesKeepTheirCase) {
    QSAppPrefs::The().SetCapitalizeSentences(false);
    Run(kTypedScene);
    QSAppPrefs::The().SetCapitalizeSentences(true);
    const std::vector<Shown> shown = Paragraphs();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], (Shown{QSElement::kSceneHeading, "INT. KITCHEN - NIGHT"}));
    EXPECT_EQ(shown[1], (Shown{QSElement::kAction, "rain hammers the glass. mary listens."}));
    EXPECT_EQ(shown[4], (Shown{QSElement::kDialogue, "did you hear that?"}));
    EXPECT_EQ(shown[7], (Shown{QSElement::kTransition, "CUT TO:"}));
}

// The transition's step changes two paragraphs' formats: the redo gives both back.
TEST_F(QSSPTextSceneTypingTest, TheSceneIsUndoneToTheEmptyScriptAndRedoneToItsEnd) {
    const std::vector<Shown> before = Paragraphs();
    Run(kTypedScene);
    const std::vector<Shown> typed = Paragraphs();
    QSUndoMgr& undo = mScript->GetUndoMgr();
    int steps = 0;
    for (; undo.CanUndo() && steps < 1000; ++steps)
        undo.Undo();
    EXPECT_GT(steps, 1);
    EXPECT_EQ(Paragraphs(), before);
    while (undo.CanRedo())
        undo.Redo();
    EXPECT_EQ(Paragraphs(), typed);
}
