#include "script/undo/QSBeatPageGoalUndo.h"

#include "core/commands/QSUndoRecordingScope.h"
#include "core/commands/QSUndoable.h"
#include "core/lists/QSListItem.h"
#include "script/document/QSScriptUndo.h"
#include "script/undo/QSScriptUndoMakers.h"
#include "support/core/ScopedFake.h"
#include "support/script/undo/ScriptUndoFixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using namespace qs::test;

// Records the script's own actions, as a board does.
class ScriptActions : public QSUndoable {
public:
    QSUndoMgr* GetUndoMgr() override { return mScript ? &mScript->GetUndoMgr() : nullptr; }
    std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t code) override {
        return mScript->MakeUndo(code);
    }

    QSScript* mScript = nullptr;
};

class PageGoalUndoTest : public ScriptUndoTest {
protected:
    void SetUp() override {
        ScriptUndoTest::SetUp();
        mActions.mScript = mScript.get();
        mMakers->Install(QSBeatPageGoalUndo::kGoalsChanging, [](std::int32_t code, QSScript& s) {
            return std::make_unique<QSBeatPageGoalUndo>(code, &s);
        });
    }
    std::shared_ptr<QSListItem> NewBeat() {
        return mScript->CreateListItem(4, QSUUIDTools::Generate());
    }
    // The beat's goal as it holds it, in pages.
    static std::pair<double, double> Goal(const QSListItem& beat) {
        return {beat.GetAttributeValue(QSListItemKeys::kPageGoal)->GetValue(),
                beat.GetAttributeValue(QSListItemKeys::kGoalLength)->GetValue()};
    }

    ScopedFake<QSScriptUndoMakers, QSScriptUndoMakers> mFakeMakers;
    QSScriptUndoMakers* mMakers = &QSAbstractSingleton<QSScriptUndoMakers>::The();
    ScriptActions mActions;
};

// Goals travel in eighths: a goal at page 0 comes back at 0; no goal comes back as none, and a
// length of 0 as none (half a page).
TEST_F(PageGoalUndoTest, GoalsComeBackInEighthsWithMinusOneForNone) {
    const std::shared_ptr<QSListItem> atZero = NewBeat();
    const std::shared_ptr<QSListItem> none = NewBeat();
    const std::shared_ptr<QSListItem> noLength = NewBeat();
    mScript->SetListItemPageGoal(atZero->GetUUID(), 8, nullptr, 0);
    mScript->SetListItemPageGoal(noLength->GetUUID(), 8, nullptr, 16);
    noLength->GetAttributeValue(QSListItemKeys::kGoalLength)->SetValue(0.0);
    ASSERT_EQ(Goal(*atZero), std::make_pair(0.0, 1.0));
    ASSERT_EQ(Goal(*none).first, -1.0);
    {
        const QSUndoRecordingScope recording(mActions, QSBeatPageGoalUndo::kGoalsChanging);
        for (const auto& beat : {atZero, none, noLength})
            mScript->SetListItemPageGoal(beat->GetUUID(), 12, nullptr, 40);
    }
    ASSERT_EQ(mUndo->GetUndoCount(), 1u);
    EXPECT_EQ(mUndo->GetTopUndo()->GetName(), "Set Outline Goal");

    mUndo->Undo();
    EXPECT_EQ(Goal(*atZero), std::make_pair(0.0, 1.0));
    EXPECT_EQ(Goal(*none).first, -1.0);
    EXPECT_EQ(Goal(*noLength), std::make_pair(2.0, 0.5));
    mUndo->Redo();
    for (const auto& beat : {atZero, none, noLength})
        EXPECT_EQ(Goal(*beat), std::make_pair(5.0, 1.5));
    mUndo->Undo();
    EXPECT_EQ(Goal(*atZero), std::make_pair(0.0, 1.0));
    EXPECT_EQ(Goal(*none).first, -1.0);
}

// The first report of a beat is its goal before the step; a step of the text takes no goals.
TEST_F(PageGoalUndoTest, TheFirstGoalOfABeatIsKeptAndOnlyGoalStepsTakeThem) {
    const std::shared_ptr<QSListItem> beat = NewBeat();
    mScript->SetListItemPageGoal(beat->GetUUID(), 8, nullptr, 8);
    {
        const QSUndoRecordingScope recording(mActions, QSBeatPageGoalUndo::kGoalsChanging);
        mScript->SetListItemPageGoal(beat->GetUUID(), 8, nullptr, 16);
        mScript->SetListItemPageGoal(beat->GetUUID(), 8, nullptr, 24);
    }
    mUndo->Undo();
    EXPECT_EQ(Goal(*beat).first, 1.0);

    // Inside a step of the text the goal change is not handed on, and nothing is kept.
    mUndo->Clear();
    {
        const QSUndoRecordingScope recording(*mText, 22);
        mScript->SetListItemPageGoal(beat->GetUUID(), 8, nullptr, 32);
    }
    EXPECT_FALSE(mUndo->CanUndo());
}

// A goal step also carries the text its recording changed (a scene moved with its beat): both
// come back, and both are redone.
TEST_F(PageGoalUndoTest, TheTextOfAGoalStepComesBackWithTheGoals) {
    const std::shared_ptr<QSListItem> beat = NewBeat();
    mScript->SetListItemPageGoal(beat->GetUUID(), 8, nullptr, 8);
    const ScriptState before = State();
    {
        const QSUndoRecordingScope recording(mActions, QSBeatPageGoalUndo::kGoalsChanging);
        mScript->SetListItemPageGoal(beat->GetUUID(), 8, nullptr, 24);
        const QSUndoRecordingScope typing(*mText, 1000);
        mText->InsertText("Moved. ", QSRangeSpec(mStarts[1], mStarts[1]), false, false);
    }
    const ScriptState after = State();
    ASSERT_NE(after.text, before.text);
    ASSERT_EQ(mUndo->GetUndoCount(), 1u);
    for (int round = 0; round < 2; ++round) {
        mUndo->Undo();
        EXPECT_EQ(State().text, before.text) << "round " << round;
        EXPECT_EQ(Goal(*beat).first, 1.0);
        mUndo->Redo();
        EXPECT_EQ(State().text, after.text) << "round " << round;
        EXPECT_EQ(Goal(*beat).first, 3.0);
    }
}

// The script asks the installed makers first; the text makes what they do not.
TEST_F(PageGoalUndoTest, TheScriptAsksItsMakersBeforeItsText) {
    mMakers->Install(5000, [](std::int32_t code, QSScript& s) {
        return std::make_unique<QSScriptUndo>(code, &s);
    });
    const std::unique_ptr<QSUndoObject> own = mScript->MakeUndo(5000);
    const auto* step = dynamic_cast<const QSScriptUndo*>(own.get());
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->GetActionCode(), 5000);
    EXPECT_EQ(step->GetScript(), mScript.get());
    EXPECT_NE(dynamic_cast<QSQuillstoneRozavUndo*>(mScript->MakeUndo(5001).get()), nullptr);
    EXPECT_EQ(CreateScriptUndoObject(5001, *mScript), nullptr);
}

} // namespace
