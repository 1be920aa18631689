#include "script/undo/QSOmitSceneUndoObject.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "script/scenes/QSScene.h"
#include "support/script/undo/ScriptUndoFixture.h"
#include "text/ranges/QSRangeSpec.h"

#include <gtest/gtest.h>

namespace {

using namespace qs::test;

using OmitSceneUndoTest = ScriptUndoTest;

// Omitting a scene is one step that gives back the scene, its runs, its elements and the
// selection it was omitted from, and omits it again when redone.
TEST_F(OmitSceneUndoTest, AnOmittedSceneComesBackAndGoesAgain) {
    mText->Selection().SetSelection(QSRangeSpec(mStarts[1] + 2, mStarts[1] + 6), false);
    const ScriptState before = State();
    {
        const QSUndoRecordingScope recording(*mText, QSOmitSceneUndoObject::kOmitSceneKind);
        QSScene first = mScript->GetScene(0);
        first.Omit();
    }
    const ScriptState omitted = State();
    ASSERT_EQ(omitted.text.substr(0, 7), "OMITTED");
    ASSERT_EQ(mUndo->GetUndoCount(), 1u);
    const auto* top = dynamic_cast<const QSOmitSceneUndoObject*>(mUndo->GetTopUndo());
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetName(), "Omit Scene");

    mUndo->Undo();
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(mScript->GetScene(0).IsOmitted());
    mUndo->Redo();
    EXPECT_EQ(State(), omitted);
    EXPECT_TRUE(mScript->GetScene(0).IsOmitted());
    mUndo->Undo();
    EXPECT_EQ(State(), before);
}

} // namespace
