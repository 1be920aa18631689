/*
 * Checks what the card pane does with its grid and its script: scrolling, dropping, inserting and
 * colouring scenes, moving by keys, and keeping the selection valid when the script changes. The
 * tests set mSelection, mColumns, mVisible or mDropIndex on a fake pane, call one operation, and
 * read back the selection, the recorded scrolls and posts, and the headings in script order. A
 * drop index names the gap before the scene of that number, so with ten scenes 10 means after the
 * last. The undo checks tell whether an operation was one step or none.
 */
#include "outline/QSScenePane.h"

#include "FakeIndexCardPane.h"

#include "core/events/QSKey.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/prefs/QSAppPrefs.h"
#include "outline/QSScenePaneArea.h"
#include "script/scrap/QSSceneCopyScrap.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/enginetext/EngineTextFixture.h"
#include "views/panes/QSPaneNavigator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace qs::test;

class QSScenePaneTest : public ScenePaneTest {
protected:
    QSKeyEvent Key(int32_t code, bool command = false, bool shift = false) {
        return QSKeyEvent(command, false, shift, 0, QSKey(code), "", false);
    }
};

// Cell 9 is in row 2, whose bottom is 3 * 150 = 450; showing it in a view 300 high with 2 to spare
// needs a top of 152. Cell 5 spans 150 to 300 and is just inside, so no scroll is recorded.
TEST_F(QSScenePaneTest, ScrollCellIntoViewScrollsOnlyWhatIsHidden) {
    // Cells 150 high in rows of four, 300 in view.
    const struct {
        const char* name;
        int top;
        int cell;
        std::vector<int> scrolls;
    } cases[] = {
        {"below: its bottom 2 above the visible bottom", 0, 9, {450 - 300 + 2}},
        {"above: its top at the visible top", 300, 1, {0}},
        {"inside: nothing", 0, 5, {}},
        {"none: nothing", 0, -1, {}},
    };
    for (const auto& c : cases) {
        mPane->mVisible.y = c.top;
        mPane->mScrolls.clear();
        mPane->ScrollCellIntoView(c.cell);
        EXPECT_EQ(mPane->mScrolls, c.scrolls) << c.name;
    }
}

TEST_F(QSScenePaneTest, DroppedScenesOfTheSameScriptMoveAsOneStep) {
    const QSSceneCopyScrap scrap(*mScript, {mScript->GetScene(2), mScript->GetScene(5)});
    // Directly after scene 5: refused, and no step is opened.
    mPane->mDropIndex = 6;
    mPane->DropScenes(scrap);
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5 S6 S7 S8 S9");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());

    mPane->mDropIndex = 8;
    mPane->DropScenes(scrap);
    // Gap 8 is counted before the move. Taking S2 and S5 out from in front of it leaves gap 6, so
    // they land at indexes 6 and 7 in their old order.
    EXPECT_EQ(Headings(), "S0 S1 S3 S4 S6 S7 S2 S5 S8 S9");
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{6, 7}));
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5 S6 S7 S8 S9");
}

TEST_F(QSScenePaneTest, DroppedScenesOfAnotherScriptAreCopied) {
    QSScript other;
    // The second script needs elements and styles of its own before its first paragraph can be
    // made a scene heading.
    QSScriptUtils::MakeDefaultElements(other.GetElementList());
    other.RedefineElementStyles(true);
    other.GetSPText()->InsertText("ELSEWHERE\rx", QSRangeSpec(0), false, false);
    other.ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(0));
    const QSSceneCopyScrap scrap(other, {other.GetScene(0)});
    mPane->mDropIndex = 10;
    mPane->DropScenes(scrap);
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5 S6 S7 S8 S9 ELSEWHERE");
    // The source keeps its scene: between scripts a drop copies instead of moving.
    EXPECT_EQ(other.GetSceneCount(), 1);
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{10}));
    // Past the pane's last scene is refused.
    mPane->mDropIndex = 12;
    mPane->DropScenes(scrap);
    EXPECT_EQ(mScript->GetSceneCount(), 11);
}

TEST_F(QSScenePaneTest, DroppedScenesThatChangedSinceTheDragAreCopied) {
    const QSSceneCopyScrap scrap(*mScript, {mScript->GetScene(2)});
    // Another pane's edit moved every scene after the first.
    mScript->InsertSceneBefore(1);
    mPane->mDropIndex = 0;
    mPane->DropScenes(scrap);
    // S2 appears twice because it was copied. The double space is the empty heading of the
    // inserted scene.
    EXPECT_EQ(Headings(), "S2 S0  S1 S2 S3 S4 S5 S6 S7 S8 S9");
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{0}));
}

TEST_F(QSScenePaneTest, NewScenesFollowTheCurrentOneOrEndTheScript) {
    mPane->SelectScene(3);
    mPane->InsertNewScene();
    EXPECT_EQ(Headings(), "S0 S1 S2 S3  S4 S5 S6 S7 S8 S9");
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{4}));
    mPane->SelectScene(10);
    // Scene 10 is the last of eleven, so the new one goes to the end, at index 11.
    mPane->InsertNewScene();
    EXPECT_EQ(mScript->GetSceneCount(), 12);
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{11}));
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetSceneCount(), 11);
}

TEST_F(QSScenePaneTest, AnUnchangedColourPostsOnlyTheChange) {
    QSInstallSceneUndoMakers();
    mScript->GetScene(1).SetColor(QSColor::kRed);
    mScript->GetScene(2).SetColor(QSColor::kRed);
    mPane->mSelection = {1, 2};
    NotificationRecorder posts({QSNotificationNames::kScenePropertiesChanged});
    mPane->SetSelectedScenesColor(QSColor::kRed);
    // Red on red still tells listeners, but it is neither reported as usage nor left as an undo
    // step.
    EXPECT_EQ(posts.mSeen.size(), 1u);
    EXPECT_TRUE(mUsage->mEvents.empty());
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());

    mPane->SetSelectedScenesColor(QSColor::kBlue);
    EXPECT_EQ(mUsage->mEvents, (std::vector<std::string>{"Scene Color"}));
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(2).GetColor().GetColor(), QSColor::kRed);
    // Without a selection nothing at all.
    mPane->mSelection.clear();
    mPane->SetSelectedScenesColor(QSColor::kBlue);
    // One post for red and one for the first blue. Neither the undo nor the call without a
    // selection added another.
    EXPECT_EQ(posts.mSeen.size(), 2u);
}

// Ten scenes in four columns make rows 0-3, 4-7 and 8-9. Down from 1 gives 1 + 4 = 5, and with
// Shift the selection takes in everything from 1 to 5. End in the short last row stops at 9, not
// at 11 where a full row would end. With no columns the grid acts as one column: Down goes from 3
// to 4, and End stays where it is.
TEST_F(QSScenePaneTest, NavigationKeysMoveByRowsOfTheGrid) {
    QSAppPrefs::The().SetNavigationKeysMimicWord(true);
    const struct {
        const char* name;
        int columns;
        int current;
        int32_t key;
        bool command;
        bool shift;
        std::vector<int> selection;
    } cases[] = {
        {"down from the last row", 4, 9, QSKeyMap::kDownArrow, false, false, {9}},
        {"shift-down from the last row", 4, 9, QSKeyMap::kDownArrow, false, true, {9}},
        {"up a row", 4, 5, QSKeyMap::kUpArrow, false, false, {1}},
        {"down a row", 4, 1, QSKeyMap::kDownArrow, false, false, {5}},
        {"shift-down a row", 4, 1, QSKeyMap::kDownArrow, false, true, {1, 2, 3, 4, 5}},
        {"right on the last scene", 4, 9, QSKeyMap::kRightArrow, false, false, {9}},
        {"left", 4, 5, QSKeyMap::kLeftArrow, false, false, {4}},
        {"home of the row", 4, 6, QSKeyMap::kHome, false, false, {4}},
        {"end of a short row", 4, 8, QSKeyMap::kEnd, false, false, {9}},
        {"command-end", 4, 2, QSKeyMap::kEnd, true, false, {9}},
        {"page down stops at the last", 4, 6, QSKeyMap::kPageDown, false, false, {9}},
        {"page up stops at the first", 4, 2, QSKeyMap::kPageUp, false, false, {0}},
        {"no columns: down by one", 0, 3, QSKeyMap::kDownArrow, false, false, {4}},
        {"no columns: end", 0, 3, QSKeyMap::kEnd, false, false, {3}},
    };
    for (const auto& c : cases) {
        mPane->mColumns = c.columns;
        // Set anew in each case, as the case before has moved it.
        mPane->mSelection = {c.current};
        EXPECT_TRUE(mPane->HandleKey(Key(c.key, c.command, c.shift))) << c.name;
        EXPECT_EQ(mPane->mSelection, c.selection) << c.name;
    }
    // Without Word's keys Home only scrolls and Command-Up selects the first scene.
    QSAppPrefs::The().SetNavigationKeysMimicWord(false);
    mPane->mColumns = 4;
    mPane->mSelection = {6};
    EXPECT_TRUE(mPane->HandleKey(Key(QSKeyMap::kHome)));
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{6}));
    EXPECT_TRUE(mPane->HandleKey(Key(QSKeyMap::kUpArrow, true)));
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{0}));
    // The preference is shared by the whole program, so it is put back for whatever runs next.
    QSAppPrefs::The().SetNavigationKeysMimicWord(true);
    // Nothing selected: no key is taken.
    mPane->mSelection.clear();
    // False tells the caller that the key was not used.
    EXPECT_FALSE(mPane->HandleKey(Key(QSKeyMap::kDownArrow)));
}

TEST_F(QSScenePaneTest, TheNavigatorSelectsAndShowsTheScene) {
    const std::unique_ptr<QSPaneNavigator> navigator = QSPaneNavigator::Create(mPane.get());
    ASSERT_NE(navigator, nullptr);
    navigator->NavigateToScene(9);
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{9}));
    // Scene 9 is in row 2, which starts at 2 * 150 = 300: the navigator brings the top of the card
    // to the top of the view, where ScrollCellIntoView() would stop at 152.
    EXPECT_EQ(mPane->mScrolls.back(), 300);
}

TEST_F(QSScenePaneTest, ADoubleClickedCardAlsoAsksForItsSceneBesideTheCards) {
    using namespace QSNotificationNames;
    struct Case {
        const char* name;
        std::vector<int> selection;
        std::vector<std::string> posted;
    } cases[] = {
        {"a card", {4}, {kSceneDoubleClick, kGotToScene}},
        {"no card", {}, {kSceneDoubleClick}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mPane->mSelection = c.selection;
        // A new recorder for each case, so its list starts empty. The order of the two posts is
        // checked as well.
        NotificationRecorder posts({kSceneDoubleClick, kGotToScene});
        mPane->SceneDoubleClicked();
        EXPECT_EQ(posts.mSeen, c.posted);
        for (QSSubject* subject : posts.mSubjects)
            EXPECT_EQ(subject, static_cast<QSSubject*>(mPane.get()));
    }
}

TEST_F(QSScenePaneTest, RedrawingASceneDrawsItsItemAtTheCellsSize) {
    QSScriptPaneInterface& pane = *mPane;
    pane.RedrawScene(mScript->GetScene(6));
    // At the cell's origin: the heading band starts 15 in and 15 down.
    EXPECT_TRUE(
        std::any_of(mPane->mDrawn.begin(), mPane->mDrawn.end(), [](const std::string& line) {
            // Compares the beginning of the line, leaving the width and height of the text open.
            return line.rfind("text 'S6' in (15,15,", 0) == 0;
        }));
}

// Zero columns counts as one, giving ten rows and no division by zero. With four, 10 / 4 is
// rounded up to 3.
TEST_F(QSScenePaneTest, GridLookUpsSurviveAGridNarrowerThanACard) {
    mPane->mColumns = 0;
    EXPECT_EQ(mPane->GetRowCount(), 10);
    mPane->mColumns = 4;
    EXPECT_EQ(mPane->GetRowCount(), 3);
}

TEST_F(QSScenePaneTest, AScriptChangeThatRemovesTheLastSceneSelectsTheNewLast) {
    mPane->SelectScene(9);
    mScript->DeleteScene(9);
    // Read after the deletion, so that the posted change alone accounts for the one refresh.
    const int refreshes = mPane->mRefreshes;
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptChanged,
                                                 mText->AsSubject());
    EXPECT_EQ(mPane->mRefreshes, refreshes + 1);
    // Index 9 no longer exists among nine scenes.
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{8}));
}

TEST_F(QSScenePaneTest, RestoredSelectionsStayWithinTheScenes) {
    mPane->RestoreSelection({2, 14});
    // 14 is past the last scene and is brought down to 9 instead of being dropped.
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{2, 9}));
    // Each scene has two paragraphs, so entry 4 is the heading of scene 2 and entry 7 the action
    // of scene 3. The range begins inside the one and ends at the start of the other, which
    // selects scenes 2 and 3.
    mPane->SetSelections({{mStarts[4] + 1, mStarts[7]}});
    EXPECT_EQ(mPane->mSelection, (std::vector<int>{2, 3}));
    mPane->SetSelections({});
    EXPECT_TRUE(mPane->mSelection.empty());
}

} // namespace
