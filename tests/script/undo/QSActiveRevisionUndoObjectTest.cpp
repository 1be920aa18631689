// A change of the active revision set undone and redone, with the dual dialogue that shows the
// active set's mark following it.
#include "script/undo/QSActiveRevisionUndoObject.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPTextRevisionMarks.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

namespace {

class QSActiveRevisionUndoObjectTest : public qs::test::ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
        for (const int id : {2, 3, 4}) {
            QSRevisionObject revision;
            revision.SetID(id);
            revisions.GetRevisions()->push_back(revision);
        }
        revisions.SetActiveRevisionIndex(0);
        // BOB's speech of set 2 beside MARY's of set 4.
        mText->RevisionMarks().SetRevisionId(2, QSRangeSpec(mStarts[2], mStarts[5]));
        mText->RevisionMarks().SetRevisionId(4, QSRangeSpec(mStarts[5], mStarts[7] - 1));
        ASSERT_EQ(
            mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mStarts[2]), false, 0, false),
            mStarts[2]);
        mScript->GetUndoMgr().ClearUndo();
    }

    // What the revisions window does when the writer picks another set.
    void ChooseActiveRevision(int index) {
        QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
        const QSUndoRecordingScope step(*mText, QSActiveRevisionUndoObject::kActiveRevisionKind);
        mScript->GetUndoMgr().SetCurrentUndoValue(QSActiveRevisionUndoObject::kRevisionIndexKey,
                                                  revisions.GetActiveRevisionIndex());
        revisions.SetActiveRevisionIndex(index);
    }
    int ObjectMark() {
        const int at = mStarts[2];
        return QSSPTextRevisionMarks::GetRevisionIdAt(*mText, QSRangeSpec(at, at + 2)).first;
    }
};

TEST_F(QSActiveRevisionUndoObjectTest, TheScriptTextMakesOneForItsKind) {
    EXPECT_NE(dynamic_cast<QSActiveRevisionUndoObject*>(
                  mText->MakeUndo(QSActiveRevisionUndoObject::kActiveRevisionKind).get()),
              nullptr);
    EXPECT_EQ(dynamic_cast<QSActiveRevisionUndoObject*>(mText->MakeUndo(1098).get()), nullptr);
}

TEST_F(QSActiveRevisionUndoObjectTest, UndoAndRedoSwitchTheActiveSetBackAndForth) {
    QSRevisionMgr& revisions = mText->GetTextData().GetRevisionMgr();
    ASSERT_EQ(ObjectMark(), 2);
    ChooseActiveRevision(2);
    EXPECT_EQ(ObjectMark(), 4);
    QSUndoMgr& undo = mScript->GetUndoMgr();
    ASSERT_TRUE(undo.CanUndo());

    undo.Undo();
    EXPECT_EQ(revisions.GetActiveRevisionIndex(), 0);
    EXPECT_EQ(ObjectMark(), 2);
    undo.Redo();
    EXPECT_EQ(revisions.GetActiveRevisionIndex(), 2);
    EXPECT_EQ(ObjectMark(), 4);
    undo.Undo();
    EXPECT_EQ(revisions.GetActiveRevisionIndex(), 0)
        << "the marks the change gave the dual dialogue do not take the index's place";
}

} // namespace
