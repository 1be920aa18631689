/*
 * Runs the scene properties logic without a window toolkit, over a short script of three scenes
 * and with plain members standing in for the controls. A test picks scenes with Select, lets the
 * controller take them up with SyncWithSelection and fills the controls with RefreshData.
 * ApplyChanges and CommitChanges carry the controls' values back into the script. The checks then
 * compare the controls, the scenes and the number of undo steps, which SetUp brings to zero.
 * Selecting alone tells the controller nothing, so each selection is followed by a sync.
 */
#include "navigator/panes/QSNavScenePropertiesController.h"

#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSNamedColor.h"
#include "core/strings/QSStringResource.h"
#include "navigator/panes/QSColorMessage.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedStringTables.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"
#include "support/text/RecordingGraphicsImp.h"
#include "support/views/FakeTextDisplay.h"
#include "views/edit/QSRozavTextEdit.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// The controls as plain values.
class FakeSceneProperties : public QSNavScenePropertiesController {
public:
    std::string GetTitleText() const override { return mTitle; }
    void SetTitleText(const std::string& text) override { mTitle = text; }
    int GetColorIndex() const override { return mColorIndex; }
    void SetColorIndex(int index) override { mColorIndex = index; }
    QSRozavTextEdit* GetSummaryEdit() const override { return mEdit; }
    void EnableTitle(bool enable) override { mTitleEnabled = enable; }
    bool IsTitleEnabled() const override { return mTitleEnabled; }
    void EnableHeading(bool enable) override { mHeadingEnabled = enable; }
    void EnableSummary(bool enable) override { mSummaryEnabled = enable; }
    bool IsSummaryEnabled() const override { return mSummaryEnabled; }
    void EnableColor(bool enable) override { mColorEnabled = enable; }
    bool IsColorEnabled() const override { return mColorEnabled; }
    std::string GetHeadingText() const override { return mHeading; }
    void SetHeadingText(const std::string& text) override { mHeading = text; }

    std::string mTitle;
    std::string mHeading;
    // Also what a refresh leaves here when the selected scenes differ in colour.
    int mColorIndex = -1;
    // Borrowed. It stays null except in the summary test, which lends its local edit and takes it
    // back before that edit goes.
    QSRozavTextEdit* mEdit = nullptr;
    bool mTitleEnabled = false;
    bool mHeadingEnabled = false;
    bool mSummaryEnabled = false;
    bool mColorEnabled = false;
};

// A summary edit hosted by no view.
class HeadlessEdit : public QSRozavTextEdit {
public:
    QSGenericRect<int> GetBounds() override { return mBounds; }
    QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) override { return rect; }
    QSPaintSurface GetPaintSurface() override { return ViewSurface(mBounds); }
    bool IsFocused() override { return false; }

    // SetFrame writes this rectangle, and the bounds and both paint surfaces are taken from it, so
    // they agree without a real view.
    QSGenericRect<int> mBounds{0, 0, 300, 80};

protected:
    void AttachToView(void*, bool) override {}
    void SetFrame(const QSGenericRect<int>& rect) override { mBounds = rect; }
    QSGraphics MakeGraphics() override { return QSGraphics(); }
    QSPaintSurface MakePaintSurface() override { return ViewSurface(mBounds); }
};

// A text pane of the script whose selection covers the scenes the test names.
class SelectingPane : public FakeScriptPane {
public:
    using FakeScriptPane::FakeScriptPane;
    std::vector<QSScene> GetSelectedScenes() override { return mSelected; }
    // With nothing selected this is a default scene, so front is not called on an empty vector.
    QSScene GetCurrentScene() override { return mSelected.empty() ? QSScene() : mSelected.front(); }
    // The range is kept apart from mSelected, so a test can let it reach paragraphs that the
    // chosen scenes alone would not tell of.
    std::list<QSResolvedRange> GetSelections() override { return {mSelection}; }

    std::vector<QSScene> mSelected;
    QSResolvedRange mSelection;
};

// Turns a resource into its own number, so a check can tell which string was asked for: resource
// 42839 reads "text 42839".
class NumberedText : public QSStringResourceImp {
public:
    explicit NumberedText(unsigned id) : QSStringResourceImp(static_cast<int>(id)) {}
    std::string GetString() override { return "text " + std::to_string(mID); }
};

class NumberedTextFactory : public QSStringResourceFactory {
public:
    std::unique_ptr<QSStringResourceImp> CreateResource(unsigned id) override {
        return std::make_unique<NumberedText>(id);
    }
};

// Holds the script, the fake pane and the controller under test. Members are destroyed in reverse
// order, so the fakes declared ahead of mNavigator outlive it, and mLog outlives the factory built
// with it.
class QSNavScenePropertiesControllerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        // Paragraphs count from 0: the headings of scenes 0, 1 and 2 are paragraphs 0, 2 and 4,
        // and the outline paragraph is number 5, inside the last scene.
        Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
               {QSElement::kAction, "Bob cooks."},
               {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
               {QSElement::kAction, "Silence."},
               {QSElement::kSceneHeading, "INT. CAR - DAY"},
               {QSElement::kOutline1, "Act two"},
               {QSElement::kAction, "Driving."}});
        QSInstallSceneUndoMakers();
        mUndo = &mScript->GetUndoMgr();
        // Whatever building the script recorded is dropped, so the tests can compare the undo
        // count with exact numbers.
        mUndo->Clear();
        mPane = std::make_unique<SelectingPane>(mScript.get());
        mDisplays->mPane = mPane.get();
        Window().mShownPane = &mProperties;
        Window().Show();
    }
    // The window holds a bare pointer to mProperties, which is destroyed before the navigator, so
    // the pointer is taken back first.
    void TearDown() override { Window().mShownPane = nullptr; }

    FakeNavigatorWindow& Window() {
        // The cast holds because mFactory is in place before the navigator is asked for its
        // window.
        return static_cast<FakeNavigatorWindow&>(*QSNavigator::The().GetNavigatorWindow());
    }
    // Changes only what the pane answers; the controller learns of it at the next
    // SyncWithSelection.
    void Select(const std::vector<int>& indexes) {
        mPane->mSelected.clear();
        for (int index : indexes)
            mPane->mSelected.push_back(mScript->GetScene(index));
        // An empty range at the script's first paragraph, whichever scenes are named. A test that
        // needs a wider range sets it after this call.
        mPane->mSelection = QSResolvedRange(mStarts[0], mStarts[0]);
    }
    // Colours the scene directly, past the controller. This adds no undo step: two such calls come
    // before a test that still counts one step.
    void Colour(int scene, int named) {
        mScript->GetScene(scene).SetColor(
            QSNamedColor::GetColorAtIndex(static_cast<size_t>(named)));
    }
    QSColor ColorOf(int scene) { return mScript->GetScene(scene).GetColor().GetColor(); }

    std::vector<std::string> mLog;
    FakePreferences mPreferences;
    ScopedStringTables mTables;
    ScopedFake<QSStringResourceFactory, NumberedTextFactory> mStrings;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    ScopedFake<QSNavigatorWindowFactory, FakeWindowFactory> mFactory{mLog};
    ScopedService<QSNavigator> mNavigator;
    std::unique_ptr<SelectingPane> mPane;
    FakeSceneProperties mProperties;
    QSUndoMgr* mUndo = nullptr;
};

// Three scenes in colour 3 show index 3, while the title, summary and heading are off and no
// single scene index is given.
TEST_F(QSNavScenePropertiesControllerTest, SeveralScenesShowOnlyTheirColour) {
    for (int scene = 0; scene < 3; ++scene)
        Colour(scene, 3);
    Select({0, 1, 2});
    mProperties.SyncWithSelection();
    mProperties.RefreshData();
    EXPECT_EQ(mProperties.GetSceneIndex(), -1);
    EXPECT_TRUE(mProperties.mColorEnabled);
    EXPECT_FALSE(mProperties.mTitleEnabled || mProperties.mSummaryEnabled ||
                 mProperties.mHeadingEnabled);
    EXPECT_EQ(mProperties.mTitle, "");
    EXPECT_EQ(mProperties.mColorIndex, 3);
    // The heading shows a string resource here and not the heading of one of the scenes.
    EXPECT_EQ(mProperties.mHeading, "text 42839");

    // The colours are now 3, 4 and 3, so no one index fits. The scenes are still those of the
    // earlier sync; the refresh alone reads their colours anew.
    Colour(1, 4);
    mProperties.RefreshData();
    EXPECT_EQ(mProperties.mColorIndex, -1);
}

// Scene 0 already has colour 5, scene 1 has colour 2 and scene 2 was given none. Applying 5 must
// bring all three to 5 in a single undo step.
TEST_F(QSNavScenePropertiesControllerTest, OneColourForSeveralScenesIsOneStepOverThoseThatDiffer) {
    Colour(0, 5);
    Colour(1, 2);
    Select({0, 1, 2});
    mProperties.SyncWithSelection();
    mProperties.SetColorIndex(5);
    mProperties.ApplyChanges();
    for (int scene = 0; scene < 3; ++scene)
        EXPECT_EQ(ColorOf(scene), QSNamedColor::GetColorAtIndex(5)) << scene;
    EXPECT_EQ(mUndo->GetUndoCount(), 1U);
    // One undo takes scene 1 back to colour 2, while scene 0 stays at 5, the colour it had before.
    mUndo->Undo();
    EXPECT_EQ(ColorOf(0), QSNamedColor::GetColorAtIndex(5));
    EXPECT_EQ(ColorOf(1), QSNamedColor::GetColorAtIndex(2));

    mUndo->Clear();
    // The undo also took back scene 2, so both are coloured again. With all three at 5, applying 5
    // has nothing to change and records nothing.
    Colour(1, 5);
    Colour(2, 5);
    mProperties.ApplyChanges();
    EXPECT_EQ(mUndo->GetUndoCount(), 0U);
}

TEST_F(QSNavScenePropertiesControllerTest, OneSceneIsRetitledOnlyWhenTheTitleDiffers) {
    mScript->GetScene(1).SetTitle("Garden");
    Select({1});
    mProperties.SyncWithSelection();
    EXPECT_EQ(mProperties.GetSceneIndex(), 1);
    // The sync also hands the scene's index on to the pane.
    EXPECT_EQ(mPane->GetSelectedSceneIndex(), 1);
    mProperties.RefreshData();
    EXPECT_EQ(mProperties.mTitle, "Garden");
    EXPECT_EQ(mProperties.mHeading, "EXT. GARDEN - NIGHT");
    EXPECT_TRUE(mProperties.mTitleEnabled);

    // The controls still hold what the refresh put there, so applying them must leave no undo
    // step.
    mProperties.ApplyChanges();
    EXPECT_EQ(mUndo->GetUndoCount(), 0U);

    std::string posted;
    // The callback writes to the local string by reference, so the observer is removed before the
    // test ends.
    QSNotificationCenter::The().AddObserver(
        &mProperties, "scene properties changed", nullptr,
        [&](const QSNotification& notification) { posted = notification.GetParam(); });
    mProperties.mTitle = "The garden";
    mProperties.ApplyChanges();
    QSNotificationCenter::The().RemoveObserver(&mProperties, "scene properties changed");
    EXPECT_EQ(mScript->GetScene(1).GetTitle(), "The garden");
    EXPECT_EQ(mUndo->GetUndoCount(), 1U);
    // The notification carries the scene's paragraph index as text, not its scene index.
    EXPECT_EQ(posted, std::to_string(mScript->GetScene(1).GetParagraphIndex()));
    mUndo->Undo();
    EXPECT_EQ(mScript->GetScene(1).GetTitle(), "Garden");
}

TEST_F(QSNavScenePropertiesControllerTest, AnOutlineParagraphInTheSelectionDisablesEveryField) {
    Select({2});
    // From paragraph 4 to paragraph 6, so the range takes in the outline paragraph 5. That turns
    // off even the colour, and no scene index is given although one scene is selected.
    mPane->mSelection = QSResolvedRange(mStarts[4], mStarts[6]);
    mProperties.SyncWithSelection();
    mProperties.RefreshData();
    EXPECT_FALSE(mProperties.mTitleEnabled || mProperties.mSummaryEnabled ||
                 mProperties.mColorEnabled || mProperties.mHeadingEnabled);
    EXPECT_EQ(mProperties.GetSceneIndex(), -1);
}

TEST_F(QSNavScenePropertiesControllerTest, ACustomColourIsKeptWhenItsItemIsChosenAgain) {
    const QSColor custom(1234, 5678, 9012);
    mScript->GetScene(0).SetColor(custom);
    Select({0});
    mProperties.SyncWithSelection();
    mProperties.RefreshData();
    // Named colours have the indexes 0 to count - 1, so the count itself marks the custom item.
    // The index cannot tell which custom colour is meant; GetColor does.
    EXPECT_EQ(mProperties.mColorIndex, QSNamedColor::GetColorCount());
    EXPECT_EQ(mProperties.GetColor(), custom);
    mProperties.ApplyChanges();
    EXPECT_EQ(ColorOf(0), custom);
    EXPECT_EQ(mUndo->GetUndoCount(), 0U);
}

TEST_F(QSNavScenePropertiesControllerTest, AColourMessageGoesStraightIntoTheScene) {
    // Observing has to start before the message is sent, as the controller hears of the colour
    // only through the notification centre.
    mProperties.StartObserving();
    Select({2});
    mProperties.SyncWithSelection();
    const QSColorMessage message(QSNamedColor::GetColorAtIndex(7));
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    // No ApplyChanges was called: the message alone changed the scene, and as one undo step.
    EXPECT_EQ(ColorOf(2), QSNamedColor::GetColorAtIndex(7));
    EXPECT_EQ(mUndo->GetUndoCount(), 1U);
    mProperties.StopObserving();
}

TEST_F(QSNavScenePropertiesControllerTest, TheSummaryIsTakenFromTheEditWhenEditingEnds) {
    // Declared before the edit, so the timers are still there when the edit is destroyed.
    ScopedPaneTimers timers;
    HeadlessEdit edit;
    mProperties.mEdit = &edit;
    Select({0});
    mProperties.SyncWithSelection();
    mProperties.RefreshData();
    // Comes after the refresh, which loads the controls from the scene; the new text is in the
    // edit alone until CommitChanges.
    edit.SetText("Bob burns the eggs.");
    mProperties.CommitChanges();
    EXPECT_EQ(mScript->GetScene(0).GetSummaryText(), "Bob burns the eggs.");
    EXPECT_EQ(mUndo->GetUndoCount(), 1U);
    mProperties.mEdit = nullptr;
}

} // namespace
} // namespace qs::test
