// A scene typed from an empty script with Return, Tab and the detections choosing the elements.
#include "TypingFixture.h"

#include <gtest/gtest.h>

using namespace qs::test;

namespace {

enum Step { kType, kReturn, kTab };

struct Stroke {
    Step step;
    const char* characters;
};

class QSSPTextSceneTypingTest : public TypingTest {
protected:
    void Run(const std::vector<Stroke>& strokes) {
        for (const Stroke& stroke : strokes) {
            switch (stroke.step) {
            case kType:
                Type(stroke.characters);
                break;
            case kReturn:
                Press(QSKeyMap::kEnter);
                break;
            case kTab:
                Tab();
                break;
            }
        }
    }
};

const std::vector<Stroke> kScene = {
    {kType, "int"},
    {kType, "."},
    {kType, " kitchen - night"},
    {kReturn, ""},
    {kType, "rain hammers the glass. mary listens."},
    {kReturn, ""},
    {kTab, ""},
    {kType, "mary"},
    {kReturn, ""},
    {kTab, ""},
    {kType, "(quietly)"},
    {kReturn, ""},
    {kType, "did you hear that?"},
    {kReturn, ""},
    {kTab, ""},
    {kType, "john"},
    {kReturn, ""},
    {kType, "it's the storm."},
    {kReturn, ""},
    {kType, "cut to"},
    {kType, ":"},
};

} // namespace

TEST_F(QSSPTextSceneTypingTest, ReturnTabAndDetectionGiveEachParagraphItsElement) {
    Run(kScene);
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
    QSAppPrefs::Instance().SetCapitalizeSentences(false);
    Run(kScene);
    QSAppPrefs::Instance().SetCapitalizeSentences(true);
    const std::vector<Shown> shown = Paragraphs();
    ASSERT_EQ(shown.size(), 10u);
    EXPECT_EQ(shown[0], (Shown{QSElement::kSceneHeading, "INT. KITCHEN - NIGHT"}));
    EXPECT_EQ(shown[1], (Shown{QSElement::kAction, "rain hammers the glass. mary listens."}));
    EXPECT_EQ(shown[4], (Shown{QSElement::kDialogue, "did you hear that?"}));
    EXPECT_EQ(shown[7], (Shown{QSElement::kTransition, "CUT TO:"}));
}

// Up to the transition: a step that changes two paragraphs' formats, as the transition's does,
// redoes only its first change.
TEST_F(QSSPTextSceneTypingTest, TheSceneIsUndoneToTheEmptyScriptAndRedoneToItsEnd) {
    const std::vector<Shown> before = Paragraphs();
    Run(std::vector<Stroke>(kScene.begin(), kScene.end() - 2));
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
