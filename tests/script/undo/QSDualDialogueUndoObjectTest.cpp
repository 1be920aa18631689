// The dual-dialogue undo step remembers the paragraph it toggles and the toggle's flag.
#include "script/undo/QSDualDialogueUndoObject.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "support/script/ScriptTextFixture.h"
#include "text/ranges/QSPositionSpec.h"

#include <gtest/gtest.h>

namespace {

using DualDialogueUndoObjectTest = qs::test::ScriptTextTest;

constexpr int kBob = 2;
constexpr int kCutTo = 7;

TEST_F(DualDialogueUndoObjectTest, TheStepKeepsItsParagraphUnlessGivenAnother) {
    mText->SetSelectionRange(QSRangeSpec(mStarts[kBob] + 2, mStarts[kBob] + 2), false);
    QSDualDialogueUndoObject step(mText);
    EXPECT_EQ(step.GetPosition(), mStarts[kBob]);
    EXPECT_FALSE(step.GetFlag());
    EXPECT_FALSE(step.IsEmpty());
    struct Case {
        intptr_t value;
        int position;
    };
    // 0 and -1 keep what the step has.
    for (const Case& c : {Case{0, mStarts[kBob]}, Case{-1, mStarts[kBob]}, Case{7, 7}}) {
        SCOPED_TRACE(c.value);
        step.SetValue(QSQuillstoneRozavUndo::kDualDialogueStep, c.value);
        EXPECT_EQ(step.GetPosition(), c.position);
    }
    step.SetValue(QSQuillstoneRozavUndo::kDualDialogueFlagStep, 1);
    EXPECT_TRUE(step.GetFlag());
}

TEST_F(DualDialogueUndoObjectTest, UndoingAnEditThatClosedADualDialogueOpensItAgain) {
    QSUndoMgr& undo = mScript->GetUndoMgr();
    const int start = mStarts[kBob];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(start), false, 0, false),
              start);
    ASSERT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(start), 0, nullptr),
              start);
    const std::u16string open = mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    undo.Clear();
    {
        // One step that types in the speeches and closes them, as a moved caret does.
        const QSUndoRecordingScope step(*mText, 1);
        mText->InsertText("!", QSRangeSpec(start + 1, start + 1), false, false);
        mText->SetSelectionRange(QSRangeSpec(0, 0), false);
        ASSERT_EQ(mText->DualDialogues().CloseDDsInEdit(false, false), start);
    }
    const std::u16string closed = mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    undo.Undo();
    EXPECT_EQ(mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0), open);
    EXPECT_EQ(mText->DualDialogues().GetOpenDualDialogueRange(),
              QSGenericRange<int>(start, mStarts[kCutTo] - 1));

    // Redoing types again and closes the speeches, as the step did.
    undo.Redo();
    EXPECT_EQ(mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0), closed);
    EXPECT_FALSE(mText->DualDialogues().IsDualDialogueOpen());
}

// The writer types in the open speeches, then clicks away, which closes them without a step of
// its own: Undo takes the typing back out of the speeches, and the paragraphs after them keep
// every character.
TEST_F(DualDialogueUndoObjectTest, UndoAfterTheSpeechesClosedTakesTheTypingOutOfThem) {
    QSUndoMgr& undo = mScript->GetUndoMgr();
    const int start = mStarts[kBob];
    ASSERT_EQ(mText->DualDialogues().InsertDualDialogue(QSPositionSpec(start), false, 0, false),
              start);
    const std::u16string before = mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    ASSERT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(start), 0, nullptr),
              start);
    const std::u16string open = mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    undo.Clear();
    {
        const QSUndoRecordingScope step(*mText, 1);
        mText->InsertText(" Now.", QSRangeSpec(start + 1, start + 1), false, false);
    }
    mText->SetSelectionRange(QSRangeSpec(0, 0), false);
    ASSERT_EQ(mText->DualDialogues().CloseDDsInEdit(false, false), start);

    undo.Undo();
    EXPECT_EQ(mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0), open);
    EXPECT_TRUE(mText->DualDialogues().IsDualDialogueOpen());
    mText->SetSelectionRange(QSRangeSpec(0, 0), false);
    mText->DualDialogues().CloseDDsInEdit(false, false);
    EXPECT_EQ(mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0), before);

    // Redo types into the speeches again, opening them first as well.
    undo.Redo();
    if (!mText->DualDialogues().IsDualDialogueOpen()) {
        ASSERT_EQ(mText->DualDialogues().BeginEditDualDialogue(QSPositionSpec(start), 0, nullptr),
                  start);
    }
    const std::u16string typed = mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0);
    EXPECT_NE(typed.find(u"B Now.OB"), std::u16string::npos);
    mText->SetSelectionRange(QSRangeSpec(0, 0), false);
    mText->DualDialogues().CloseDDsInEdit(false, false);
    undo.Undo();
    mText->SetSelectionRange(QSRangeSpec(0, 0), false);
    mText->DualDialogues().CloseDDsInEdit(false, false);
    EXPECT_EQ(mText->GetText16(QSRangeSpec(0, mText->GetTextLength()), 0), before);
}

} // namespace
