/*
 * Checks how a click on a scene card becomes an edit and how that edit ends. A click queues a
 * delayed start; when the start takes its turn, the pane opens its editor on the heading or the
 * summary, and EndEditing() writes the text to the scene. The tests fire the queued start by hand,
 * put text straight into mEditor, and then read the scene, the undo manager and the recorded
 * notifications. The scenes are S0 to S9, so index 9 is the last.
 */
#include "outline/QSScenePaneArea.h"

#include "FakeIndexCardPane.h"

#include "core/notify/QSEditMessages.h"
#include "core/notify/QSNotificationNames.h"
#include "script/undo/QSScenePropertyUndoObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace qs::test;

class QSScenePaneAreaTest : public ScenePaneTest {
protected:
    // A click inside the scene's heading or summary.
    QSGenericPoint<int> HeadingPoint(int index) {
        const QSGenericRect<int> rect = mPane->GetHeadingTextRect(index);
        return {rect.x + 1, rect.y + 1};
    }
    QSGenericPoint<int> SummaryPoint(int index) {
        const QSGenericRect<int> rect = mPane->GetSummaryRect(index);
        return {rect.x + 1, rect.y + 1};
    }
};

TEST_F(QSScenePaneAreaTest, EditingStartsOneDoubleClickIntervalAfterTheLastClick) {
    EXPECT_EQ(QSScenePaneEditableArea::DelayOfInterval(5000), 500);
    mPane->SelectScene(2);
    mPane->StartEditingArea(2, HeadingPoint(2));
    ASSERT_EQ(PendingStarts().size(), 1u);
    EXPECT_EQ(PendingStarts().front()->mInterval, 500);
    // A second click starts the wait again.
    mPane->StartEditingArea(2, HeadingPoint(2));
    // Still one: the second call replaced the waiting start instead of queueing another beside it.
    ASSERT_EQ(PendingStarts().size(), 1u);
    EXPECT_FALSE(mPane->IsEditing());
    // The test fires the start itself; until this call the pane is not editing, however many
    // clicks came in.
    PendingStarts().front()->mAction->TakeTurn();
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kHeadingField);
    EXPECT_EQ(mPane->mEditor.GetText(), "S2");
}

TEST_F(QSScenePaneAreaTest, AnUnfocusedPaneNeverStartsEditing) {
    mPane->mFocused = false;
    mPane->StartEditingArea(2, SummaryPoint(2));
    // The start is queued even without the focus; it comes to nothing when its turn arrives.
    ASSERT_EQ(PendingStarts().size(), 1u);
    PendingStarts().front()->mAction->TakeTurn();
    EXPECT_FALSE(mPane->IsEditing());
}

TEST_F(QSScenePaneAreaTest, HeadingsAreStoredInCapitalsAsOneStep) {
    mPane->SelectScene(1);
    mPane->BeginEditSceneHeading(1, {0, 0});
    mPane->mEditor.SetText("int. attic - night");
    mPane->EndEditing();
    EXPECT_EQ(mScript->GetScene(1).GetSceneHeading(), "INT. ATTIC - NIGHT");
    EXPECT_EQ(mUsage->mEvents, (std::vector<std::string>{"Cards/EditSceneView"}));
    // One undo brings back "S1", so the new text and its capitals are a single step.
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(1).GetSceneHeading(), "S1");
}

TEST_F(QSScenePaneAreaTest, SummariesCommitOnlyWhenChangedWithTheirThreePosts) {
    // Called before the edit whose undo is checked below. The heading test above undoes without
    // it, since a heading is part of the script's text and a summary is not.
    QSInstallSceneUndoMakers();
    mScript->GetScene(3).SetSummaryText("Old.");
    mPane->SelectScene(3);
    NotificationRecorder posts({QSNotificationNames::kControlLostFocus,
                                QSNotificationNames::kScenePropertiesChanged,
                                QSNotificationNames::kControlGainedFocus});
    mPane->BeginEditingSummary(3, {0, 0});
    // Text equal to the stored summary commits nothing: no post goes out, not even the two about
    // focus, and no undo step is left.
    mPane->EndEditing();
    EXPECT_TRUE(posts.mSeen.empty());
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());

    mPane->BeginEditingSummary(3, {0, 0});
    mPane->mEditor.SetText("New.");
    mPane->EndEditing();
    EXPECT_EQ(mScript->GetScene(3).GetSummaryText(), "New.");
    EXPECT_EQ(posts.mSeen, (std::vector<std::string>{QSNotificationNames::kControlLostFocus,
                                                     QSNotificationNames::kScenePropertiesChanged,
                                                     QSNotificationNames::kControlGainedFocus}));
    // Index 1 is the properties post, sent for the script.
    EXPECT_EQ(posts.mSubjects[1], mScript.get());
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(3).GetSummaryText(), "Old.");
}

TEST_F(QSScenePaneAreaTest, AnEditStaysWithItsSceneWhenTheScenesMove) {
    mPane->SelectScene(4);
    mPane->BeginEditSceneHeading(4, {0, 0});
    mPane->mEditor.SetText("EXT. ROOF");
    // Another pane inserts a scene at the end: the edited scene keeps its index.
    mScript->AppendScene();
    mPane->HandleScriptChanged(QSNotificationNames::kScriptChanged);
    EXPECT_TRUE(mPane->IsEditing());
    // One inserted before it: the edit has lost its place and ends without a commit.
    mScript->InsertSceneBefore(0);
    mPane->HandleScriptChanged(QSNotificationNames::kScriptChanged);
    EXPECT_FALSE(mPane->IsEditing());
    // The edit is already over; ending it again must not bring the dropped text back.
    mPane->EndEditing();
    EXPECT_EQ(Headings().find("EXT. ROOF"), std::string::npos);
    EXPECT_EQ(mScript->GetScene(5).GetSceneHeading(), "S4");
}

// Modes 3 and 4 are the summary and the script cards; kind 0 is the heading and 1 the summary. On
// summary cards Tab from the summary of scene 4 gives scene 5, kind 0; script cards have no
// summary stop, so Tab goes from heading 4 to heading 5.
TEST_F(QSScenePaneAreaTest, TabMovesOverTheFieldsOfTheCards) {
    const struct {
        const char* name;
        int mode;
        int kind;
        bool back;
        int sceneAfter;
        int kindAfter;
    } cases[] = {
        {"summary cards: heading to summary", 3, 0, false, 4, 1},
        {"summary cards: summary to the next heading", 3, 1, false, 5, 0},
        {"summary cards: back from a heading", 3, 0, true, 3, 1},
        {"summary cards: back from a summary", 3, 1, true, 4, 0},
        {"script cards: heading to the next heading", 4, 0, false, 5, 0},
        {"script cards: back to the previous heading", 4, 0, true, 3, 0},
    };
    for (const auto& c : cases) {
        mPane->SetDisplayMode(c.mode);
        mPane->SelectScene(4);
        if (c.kind == 0)
            mPane->BeginEditSceneHeading(4, {0, 0});
        else
            mPane->BeginEditingSummary(4, {0, 0});
        mPane->mEditor.DispatchMessage(QSTabKeyMessage(c.back));
        EXPECT_EQ(mPane->GetCurrentSceneIndex(), c.sceneAfter) << c.name;
        EXPECT_EQ(mPane->GetEditingFieldKind(), c.kindAfter) << c.name;
        // Closes the edit that Tab opened, so that the next case begins with none.
        mPane->EndEditing();
    }
    // The last field of the last card, and the first field, stay in edit.
    mPane->SetDisplayMode(3);
    mPane->SelectScene(9);
    mPane->BeginEditingSummary(9, {0, 0});
    mPane->mEditor.DispatchMessage(QSTabKeyMessage(false));
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kSummaryField);
    mPane->EndEditing();
    mPane->SelectScene(0);
    mPane->BeginEditSceneHeading(0, {0, 0});
    mPane->mEditor.DispatchMessage(QSTabKeyMessage(true));
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kHeadingField);
}

TEST_F(QSScenePaneAreaTest, TheInactiveAreaAnswersNothing) {
    QSInactiveEditableArea area;
    EXPECT_EQ(area.GetEditingFieldKind(), QSScenePane::kNoField);
    EXPECT_EQ(area.GetFrame(), (QSGenericRect<int>{}));
    EXPECT_EQ(area.GetStoredPlainText(), "");
    // A click outside every field, or past the last scene, edits nothing.
    EXPECT_EQ(mPane->CreateEditingArea(12, {0, 0})->GetPane(), nullptr);
}

} // namespace
