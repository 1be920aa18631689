// The deletion step inside a dual dialogue puts the dual dialogue's former contents back.
#include "script/undo/QSDualDialogueScriptNoteUndoObject.h"

#include "core/notify/QSNotificationNames.h"
#include "enginetext/embedded/QSRozavEmbeddedRef.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using namespace qs::test;

constexpr int kBob = 2;

class DualDialogueScriptNoteUndoTest : public ScriptTextTest {
protected:
    void SetUp() override {
        ScriptTextTest::SetUp();
        mAt = mStarts[kBob];
        ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(mAt), false, 0, false),
                  mAt);
    }
    std::string LeftColumn() {
        const QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(mAt));
        return object.GetLeftText()->GetText(QSRangeSpec(0, 1000), 0);
    }
    // Writes the dual dialogue back with text typed at the start of its left column.
    void TypeInTheLeftColumn(const std::string& typed) {
        const QSEmbeddedDualDialogue object(mText, mText->Embedded().GetEmbedRecordAt(mAt));
        object.GetLeftText()->InsertText(typed, QSRangeSpec(0, 0), false, false);
        QSRozavEmbeddedRef(mText->Embedded().GetEmbedRecordAt(mAt)).SetEmbedData(object);
    }

    int mAt = 0;
};

TEST_F(DualDialogueScriptNoteUndoTest, TheKeptContentsComeBackAndTheRedoKeepsTheChangedOnes) {
    const std::string before = LeftColumn();
    QSDualDialogueScriptNoteUndoObject step(QSDualDialogueScriptNoteUndoObject::kAction,
                                            mScript.get());
    EXPECT_EQ(step.GetName(), "Delete");
    step.SetValue(QSDualDialogueScriptNoteUndoObject::kAction, mAt);
    ASSERT_TRUE(step.HasCopy());
    TypeInTheLeftColumn("NOTE ");
    const std::string changed = LeftColumn();
    ASSERT_NE(changed, before);

    NotificationRecorder posts({QSNotificationNames::kScriptChanged});
    const std::unique_ptr<QSUndoObject> redo = step.Undo();
    EXPECT_EQ(LeftColumn(), before);
    EXPECT_EQ(posts.mSubjects, (std::vector<QSSubject*>{mText}));
    ASSERT_NE(redo, nullptr);
    redo->Undo();
    EXPECT_EQ(LeftColumn(), changed);
}

TEST_F(DualDialogueScriptNoteUndoTest, WithoutADualDialogueNothingIsKeptOrChanged) {
    QSDualDialogueScriptNoteUndoObject step(QSDualDialogueScriptNoteUndoObject::kAction,
                                            mScript.get());
    // Past the object, and unset.
    for (std::intptr_t position : {std::intptr_t{-1}, std::intptr_t{mAt + 2}}) {
        step.SetValue(QSDualDialogueScriptNoteUndoObject::kAction, position);
        EXPECT_FALSE(step.HasCopy()) << position;
    }
    const std::string before = LeftColumn();
    step.Undo();
    EXPECT_EQ(LeftColumn(), before);
    // Other codes are not the step's.
    step.SetValue(1015, mAt);
    EXPECT_FALSE(step.HasCopy());
}

} // namespace
