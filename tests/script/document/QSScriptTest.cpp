#include "enginetext/undo/QSRozavUndo.h"
#include "support/script/ScriptTextFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace qs::test;

class QSScriptTest : public ScriptTextTest {};

TEST_F(QSScriptTest, FindSpeakerWalksBackToTheNearestCue) {
    struct Case {
        const char* name;
        int paragraph;
        bool removeParenthetical;
        int cue; // -1 for none
        const char* speaker;
        bool actionPassed;
        bool headingPassed;
    };
    const Case cases[] = {
        {"from dialogue over a parenthetical", 4, false, 2, "BOB", false, false},
        {"from the cue itself", 2, false, 2, "BOB", false, false},
        {"a parenthetical suffix removed", 6, true, 5, "MARY", false, false},
        {"kept when not asked", 6, false, 5, "MARY (V.O.)", false, false},
        {"over a scene heading and action", 9, true, 5, "MARY", true, true},
        {"none before the first paragraph", 1, false, -1, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSScript::Speaker speaker = mScript->FindSpeaker(
            QSPositionSpec(mStarts[static_cast<size_t>(c.paragraph)] + 1), c.removeParenthetical);
        EXPECT_EQ(speaker.mStart, c.cue < 0 ? -1 : mStarts[static_cast<size_t>(c.cue)]);
        EXPECT_EQ(speaker.mName, c.speaker);
        EXPECT_EQ(speaker.mActionPassed, c.actionPassed);
        EXPECT_EQ(speaker.mSceneHeadingPassed, c.headingPassed);
    }
}

TEST_F(QSScriptTest, RegisteredElementsGetAStyleSheetOfTheirOwn) {
    QSElement montage = *mScript->GetElementList().GetAction();
    montage.SetName("Montage");
    montage.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID());
    mScript->RegisterElementStyle(montage);
    const QSElement* registered = mScript->GetElementList().FindElementByName("Montage");
    ASSERT_NE(registered, nullptr);
    EXPECT_NE(registered->GetParagraphSpec().GetStyleSheetID().GetParagraphStyleID(), 0);
    mScript->ApplyElement(*registered, QSRangeSpec(mStarts[9], mStarts[9]), false);
    EXPECT_EQ(mScript->GetElementInRange(QSRangeSpec(mStarts[9], mStarts[9])), registered);
}

TEST_F(QSScriptTest, UndoOfOtherKindsIsTheScriptTexts) {
    // 1010, Element Change: command numbers are stored and sent, and must not change.
    const std::unique_ptr<QSUndoObject> undo = mScript->MakeUndo(1010);
    const auto* text = dynamic_cast<const QSRozavUndo*>(undo.get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetActionId(), 1010);
}

} // namespace
