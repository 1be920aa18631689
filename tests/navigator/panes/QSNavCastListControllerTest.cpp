/*
 * Runs the cast list pane over a script of three scenes and checks what reaches the scenes, the
 * undo stack, the log and the control flags. A test sets a selection on the fake script pane,
 * SyncWithSelection turns it into a scene index, RefreshData fills the controls, and then a
 * command is called. FakeCastList keeps no rows of its own: it reads them from the scene at the
 * moment of asking, so an edit shows without a redraw. The alerts and the opening of a name for
 * editing go into one shared log, which makes their order testable.
 */
#include "navigator/panes/QSNavCastListController.h"

#include "core/commands/QSUndoMgr.h"
#include "core/notify/QSNavigatorMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSDialogFactory.h"
#include "navigator/panes/QSParagraphDataRecord.h"
#include "script/document/QSCastListUtils.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedStringTables.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "views/edit/QSRozavTextEdit.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// An arc-beat editor hosted by no view.
class HeadlessEdit : public QSRozavTextEdit {
public:
    QSGenericRect<int> GetBounds() override { return mBounds; }
    QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) override { return rect; }
    QSPaintSurface GetPaintSurface() override { return ViewSurface(mBounds); }
    bool IsFocused() override { return false; }

    // SetFrame replaces these bounds and both paint surfaces are made from them, so layout and
    // painting agree on a size without a view.
    QSGenericRect<int> mBounds{0, 0, 300, 80};

protected:
    void AttachToView(void*, bool) override {}
    void SetFrame(const QSGenericRect<int>& rect) override { mBounds = rect; }
    QSGraphics MakeGraphics() override { return QSGraphics(); }
    QSPaintSurface MakePaintSurface() override { return ViewSurface(mBounds); }
};

// The table shows the current scene's cast list as it stands; the controls are plain values.
class FakeCastList : public QSNavCastListController {
public:
    // The log is borrowed, so it has to outlive this object; the fixture declares it first for
    // that reason.
    explicit FakeCastList(std::vector<std::string>& log) : mLog(log) {}

    // What the table shows: the scene's list, read without touching the controls.
    QSCastList SceneCast() const {
        // The pane is looked up afresh on each call, so setting the display manager's pane to null
        // empties the table at once.
        QSDisplayPane* pane = QSAbstractSingleton<QSDisplayMgr>::Instance()->GetActivePane();
        // The cast gives null for a null pane as well as for a pane of another kind, and both end
        // in an empty list.
        auto* scriptPane = dynamic_cast<QSScriptPaneInterface*>(pane);
        QSScript* script = scriptPane != nullptr ? scriptPane->GetScript() : nullptr;
        // The controller reports -1 when it shows no single scene, so the index is checked before
        // the script is asked for the scene.
        if (script == nullptr || GetSceneIndex() < 0 || GetSceneIndex() >= script->GetSceneCount())
            return {};
        return script->GetScene(GetSceneIndex()).GetCastList();
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // Kept in a local because SceneCast returns a new list by value; Begin and End from two
        // calls would belong to different objects.
        const QSCastList cast = SceneCast();
        for (auto member = cast.Begin(); member != cast.End(); ++member)
            rows.push_back(member->GetName());
        return rows;
    }
    int RowCount() const { return SceneCast().GetCount(); }
    // Returns -1 when the name is absent. The comparison is exact, so a test must pass the
    // spelling that is stored, "BOB" and not "bob".
    int RowOf(const std::string& name) {
        const std::vector<std::string> rows = Rows();
        const auto found = std::find(rows.begin(), rows.end(), name);
        return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
    }

    // EnableCastTable, DisableCastTable and SetCastTableEnabled write the same flag, so a test
    // need not know which of them the controller used.
    void EnableCastTable() override { mTable = true; }
    void DisableCastTable() override { mTable = false; }
    // Logs that the name was opened for editing and moves the selection to its row. A name that is
    // not in the scene is still logged, but the selection stays where it was.
    void EditCharacter(const std::string& name) override {
        mLog.push_back("edit " + name);
        if (const int row = RowOf(name); row >= 0)
            mSelectedRow = row;
        mRemove = false;
    }
    // A row left over from a longer list reads as no selection: with one member left, a stored row
    // 2 gives -1 although the field still holds 2.
    int GetSelectedRow() const override { return mSelectedRow < RowCount() ? mSelectedRow : -1; }
    std::string GetStringAtRow(int row) const override {
        const std::vector<std::string> rows = Rows();
        return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : "";
    }
    // The row is measured against the scene as it is now, so a removal has to reach the script
    // before the new row is selected.
    void SelectRow(int row) override { mSelectedRow = row < RowCount() ? row : -1; }
    void SetCastTableEnabled(bool enabled) override { mTable = enabled; }
    void SetAddButtonEnabled(bool enabled) override { mAdd = enabled; }
    void SetRemoveButtonEnabled(bool enabled) override { mRemove = enabled; }
    void EnableArcBeatEditor() override { mEditor = true; }
    void DisableArcBeatEditor() override { mEditor = false; }
    void DeselectAllRows() override { mSelectedRow = -1; }
    QSRozavTextEdit* GetArcBeatText() const override { return mEdit; }
    void SetHeadingEnabled(bool enabled) override { mHeadingEnabled = enabled; }
    std::string GetHeadingText() const override { return mHeading; }
    void SetHeadingText(const std::string& text) override { mHeading = text; }

    std::vector<std::string>& mLog;
    // Not owned. It points to the fixture's editor and is null until SetUp sets it.
    HeadlessEdit* mEdit = nullptr;
    int mSelectedRow = -1;
    bool mTable = false;
    bool mAdd = false;
    bool mRemove = false;
    bool mEditor = false;
    bool mHeadingEnabled = false;
    std::string mHeading;
};

// A text pane of the script whose selection covers the scenes the test names.
class SelectingPane : public FakeScriptPane {
public:
    using FakeScriptPane::FakeScriptPane;
    // The scenes and the range are set separately and need not agree, which lets a test name a
    // scene while the caret is in an outline paragraph.
    std::vector<QSScene> GetSelectedScenes() override { return mSelected; }
    QSScene GetCurrentScene() override { return mSelected.empty() ? QSScene() : mSelected.front(); }
    std::list<QSResolvedRange> GetSelections() override { return {mSelection}; }

    std::vector<QSScene> mSelected;
    QSResolvedRange mSelection;
};

// Turns a resource id into readable text, 7 into "text 7", so a test can tell which resource was
// asked for.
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

// Scene 0 has BOB speaking, while scenes 1 and 2 have no character paragraphs. Members are
// destroyed in reverse order, so the pane under test goes before the editor, the script pane, the
// navigator and the log it uses.
class QSNavCastListControllerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
               {QSElement::kCharacter, "BOB"},
               {QSElement::kDialogue, "Eggs."},
               {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
               {QSElement::kAction, "Silence."},
               {QSElement::kOutline1, "Act two"},
               {QSElement::kSceneHeading, "INT. CAR - DAY"},
               {QSElement::kAction, "Driving."}});
        QSInstallSceneUndoMakers();
        // Brings the cast lists in step with the paragraphs just built, so that BOB is a member of
        // scene 0 before the pane first reads it.
        mScript->UpdateSceneCastLists();
        mUndo = &mScript->GetUndoMgr();
        // Cleared once the script is ready, so the counts in the tests are those of their own
        // steps.
        mUndo->Clear();
        mPane = std::make_unique<SelectingPane>(mScript.get());
        mDisplays->mPane = mPane.get();
        Window().mShownPane = &mCast;
        Window().Show();
        // Set before ShowScene, so the pane does not refresh with a null editor.
        mCast.mEdit = &mEdit;
        ShowScene(0);
    }
    // The window belongs to the navigator, which is destroyed after mCast, so it must not keep a
    // pointer to the pane.
    void TearDown() override { Window().mShownPane = nullptr; }

    FakeNavigatorWindow& Window() {
        // The cast is unchecked and relies on the window factory installed by this fixture.
        return static_cast<FakeNavigatorWindow&>(*QSNavigator::The().GetNavigatorWindow());
    }
    // The paragraph places an empty range, a caret, at the start of that paragraph. It defaults to
    // the first heading even when another scene is named: ShowScene(1) leaves the caret in
    // paragraph 0, and the pane still shows scene 1.
    void Select(const std::vector<int>& indexes, int paragraph = 0) {
        mPane->mSelected.clear();
        for (int index : indexes)
            mPane->mSelected.push_back(mScript->GetScene(index));
        mPane->mSelection = QSResolvedRange(mStarts[paragraph], mStarts[paragraph]);
    }
    // The order matters: the sync chooses the scene and the refresh then fills the controls from
    // it.
    void ShowScene(int scene) {
        Select({scene});
        mCast.SyncWithSelection();
        mCast.RefreshData();
    }
    // Asks the script and not the pane, so it also answers for a scene that is not shown.
    bool SceneHas(int scene, const std::string& name) {
        return mScript->GetScene(scene).GetCastList().Contains(name);
    }

    std::vector<std::string> mLog;
    ScopedPaneTimers mTimers;
    FakePreferences mPreferences;
    ScopedStringTables mTables;
    ScopedFake<QSStringResourceFactory, NumberedTextFactory> mStrings;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    ScopedFake<QSNavigatorWindowFactory, FakeWindowFactory> mFactory{mLog};
    ScopedService<QSNavigator> mNavigator;
    std::unique_ptr<SelectingPane> mPane;
    HeadlessEdit mEdit;
    FakeCastList mCast{mLog};
    QSUndoMgr* mUndo = nullptr;
};

TEST_F(QSNavCastListControllerTest, AddedCharactersCountUpFromTheHighestNumber) {
    for (int n = 0; n < 3; ++n)
        mCast.AddCharacter();
    for (const char* name : {"NEW CHARACTER", "NEW CHARACTER 2", "NEW CHARACTER 3"})
        EXPECT_TRUE(SceneHas(0, name)) << name;
    EXPECT_EQ(mLog.back(), "edit NEW CHARACTER 3");

    // Leaves a gap in the numbers: the scene now has NEW CHARACTER, 2 and 5. The next one is 6, so
    // the number follows the highest in use and neither fills the gap at 3 nor counts the members.
    mCast.RenameCharacter("NEW CHARACTER 3", "NEW CHARACTER 5");
    mCast.AddCharacter();
    EXPECT_TRUE(SceneHas(0, "NEW CHARACTER 6"));
    EXPECT_FALSE(SceneHas(1, "NEW CHARACTER"));
}

TEST_F(QSNavCastListControllerTest, AddingAndNamingIsOneUndoStepALaterRenameItsOwn) {
    mCast.AddCharacter();
    // The first rename after an add joins the add's undo step, and the name is stored in capitals.
    mCast.RenameCharacter("NEW CHARACTER", "Alice");
    EXPECT_TRUE(SceneHas(0, "ALICE"));
    EXPECT_FALSE(SceneHas(0, "NEW CHARACTER"));
    EXPECT_EQ(mUndo->GetUndoCount(), 1U);

    mCast.RenameCharacter("ALICE", "ALICIA");
    EXPECT_EQ(mUndo->GetUndoCount(), 2U);
    mUndo->Undo();
    EXPECT_TRUE(SceneHas(0, "ALICE"));
    // The second undo takes back the add and its naming together, so no half-made member is left
    // behind and BOB is untouched.
    mUndo->Undo();
    EXPECT_FALSE(SceneHas(0, "ALICE"));
    EXPECT_TRUE(SceneHas(0, "BOB"));
}

TEST_F(QSNavCastListControllerTest, BlankAndTakenNamesAreRefusedAndTheOldNameReopened) {
    mCast.AddCharacter();
    // Drops the step of the add, so a count above zero could only come from the renames below.
    mUndo->Clear();
    struct Case {
        const char* name;
        const char* alert;
    };
    // The second case gives "bob" in small letters and the alert names BOB: a taken name is
    // recognised whatever its case.
    for (const Case& c : {Case{"", "Non-speaking characters cannot have blank names"},
                          Case{"bob", "BOB is already in the scene"}}) {
        mLog.clear();
        mCast.RenameCharacter("NEW CHARACTER", c.name);
        // Stops the test before the two entries are read by index. The alert comes first and the
        // old name is reopened after it.
        ASSERT_EQ(mLog.size(), 2U) << c.name;
        EXPECT_EQ(mLog[0], std::string("alert later ") + c.alert + " [] kind 0");
        EXPECT_EQ(mLog[1], "edit NEW CHARACTER");
        EXPECT_TRUE(SceneHas(0, "NEW CHARACTER"));
    }
    EXPECT_EQ(mUndo->GetUndoCount(), 0U);

    // The name is taken, but by the member itself, so this counts as no change and leaves no undo
    // step.
    mCast.RenameCharacter("NEW CHARACTER", "NEW CHARACTER");
    EXPECT_EQ(mUndo->GetUndoCount(), 0U);
}

TEST_F(QSNavCastListControllerTest, ASpeakingRowIsNeitherEditedNorRemoved) {
    mCast.AddCharacter();
    EXPECT_FALSE(mCast.CanEditCharacter("BOB"));
    EXPECT_TRUE(mCast.CanEditCharacter("NEW CHARACTER"));
    // Writing the field directly tells the controller nothing, so UpdateRemoveButton has to be
    // called to work out the button again.
    mCast.mSelectedRow = mCast.RowOf("BOB");
    mCast.UpdateRemoveButton();
    EXPECT_FALSE(mCast.mRemove);
    mCast.mSelectedRow = mCast.RowOf("NEW CHARACTER");
    mCast.UpdateRemoveButton();
    EXPECT_TRUE(mCast.mRemove);

    mCast.mSelectedRow = mCast.RowOf("BOB");
    // The command is called without going through the disabled button, so it has to refuse a
    // speaking member by itself.
    mCast.DeleteSelection(true);
    EXPECT_TRUE(SceneHas(0, "BOB"));
}

TEST_F(QSNavCastListControllerTest, RemovingSelectsTheRowAboveOrRowZero) {
    // The garden has no speakers, so each row added here can be removed.
    ShowScene(1);
    for (int n = 0; n < 3; ++n)
        mCast.AddCharacter();
    mCast.mSelectedRow = 2;
    // Read before the removal, after which row 2 no longer exists. The selection then goes from 2
    // to 1.
    const std::string last = mCast.GetStringAtRow(2);
    mCast.DeleteSelection(true);
    EXPECT_FALSE(SceneHas(1, last));
    EXPECT_EQ(mCast.mSelectedRow, 1);
    EXPECT_EQ(mCast.GetSelectedCharacter(), mCast.GetStringAtRow(1));

    mCast.mSelectedRow = 0;
    const std::string first = mCast.GetStringAtRow(0);
    // There is no row above row 0, so the selection stays at 0, which now holds the member that
    // was in row 1.
    mCast.DeleteSelection(false);
    EXPECT_FALSE(SceneHas(1, first));
    EXPECT_EQ(mCast.mSelectedRow, 0);
    EXPECT_EQ(mCast.GetSelectedCharacter(), mCast.GetStringAtRow(0));

    mCast.DeleteSelection(false);
    EXPECT_EQ(mScript->GetScene(1).GetCastList().GetCount(), 0);
    EXPECT_EQ(mCast.GetSelectedRow(), -1);
    EXPECT_TRUE(mCast.GetSelectedCharacter().empty());
    // Three adds and three removals. No rename follows an add here, and each call is a step of its
    // own.
    EXPECT_EQ(mUndo->GetUndoCount(), 6U);
}

TEST_F(QSNavCastListControllerTest, ACaretInAnOutlineParagraphEmptiesAndDisablesThePane) {
    EXPECT_TRUE(mCast.mTable);
    EXPECT_TRUE(mCast.mAdd);
    // Paragraph 5 is the outline "Act two". Scene 1 is named as selected as well, so the caret's
    // paragraph has to win over the scene list.
    Select({1}, 5);
    mCast.SyncWithSelection();
    EXPECT_EQ(mCast.GetSceneIndex(), -1);
    // The sync alone switches the controls off, before a refresh; the refresh below must not
    // switch the table on again.
    EXPECT_FALSE(mCast.mTable || mCast.mAdd || mCast.mRemove || mCast.mEditor);
    mCast.RefreshData();
    EXPECT_TRUE(mCast.GetSelectedCharacter().empty());
    EXPECT_FALSE(mCast.mTable);
}

TEST_F(QSNavCastListControllerTest, TwoSelectedScenesShowTheSeveralScenesHeadingDisabled) {
    EXPECT_EQ(mCast.mHeading, "INT. KITCHEN - DAY");
    EXPECT_TRUE(mCast.mHeadingEnabled);
    Select({0, 1});
    mCast.SyncWithSelection();
    mCast.RefreshData();
    EXPECT_EQ(mCast.GetSceneIndex(), -1);
    // The index is -1 as it is for an outline paragraph, but here the heading comes from a string
    // resource, shown by its id.
    EXPECT_EQ(mCast.mHeading, "text 42839");
    EXPECT_FALSE(mCast.mHeadingEnabled);
}

TEST_F(QSNavCastListControllerTest, AnArcBeatIsStoredOnlyWhenItsTextChanged) {
    mCast.SelectCharacter("BOB");
    mCast.ShowArcBeat("BOB");
    EXPECT_TRUE(mCast.mEditor);
    // The editor still holds what ShowArcBeat loaded, so there is no difference to store and no
    // undo step.
    mCast.ApplyChanges();
    EXPECT_EQ(mUndo->GetUndoCount(), 0U);

    std::string posted;
    // The callback writes to a local variable, so the observer is removed before the test ends.
    // The parameter it receives is the scene's paragraph index as decimal text.
    QSNotificationCenter::The().AddObserver(
        &mCast, "scene properties changed", nullptr,
        [&](const QSNotification& notification) { posted = notification.GetParam(); });
    mEdit.SetText("Bob learns to cook.");
    mCast.ApplyChanges();
    QSNotificationCenter::The().RemoveObserver(&mCast, "scene properties changed");
    EXPECT_EQ(mScript->GetScene(0).GetArcBeat("BOB").GetText(), "Bob learns to cook.");
    EXPECT_EQ(mUndo->GetUndoCount(), 1U);
    EXPECT_EQ(posted, std::to_string(mScript->GetScene(0).GetParagraphIndex()));

    // The stored beat now equals the editor's text, so applying again adds no second step.
    mCast.ApplyChanges();
    EXPECT_EQ(mUndo->GetUndoCount(), 1U);
}

TEST_F(QSNavCastListControllerTest, WithoutAScriptPaneNothingIsEdited) {
    // Added while the pane still exists, so the rename and the removal below have a real member
    // they could wrongly change.
    mCast.AddCharacter();
    mUndo->Clear();
    mDisplays->mPane = nullptr;
    mCast.ActivatePane(nullptr);
    EXPECT_EQ(mCast.GetSceneIndex(), -1);
    EXPECT_FALSE(mCast.mTable || mCast.mAdd || mCast.mRemove || mCast.mEditor);

    const QSSelectCharacterArcMessage arc("BOB");
    mCast.Notify(QSNotification(&arc, nullptr));
    mCast.AddCharacter();
    mCast.RenameCharacter("NEW CHARACTER", "ALICE");
    mCast.RemoveCharacter("NEW CHARACTER");
    mCast.CommitArcBeat(nullptr);
    EXPECT_EQ(mUndo->GetUndoCount(), 0U);
    EXPECT_TRUE(SceneHas(0, "NEW CHARACTER"));
}

// Only a scene row names a scene; an outline row's index counts text, not scenes.
TEST_F(QSNavCastListControllerTest, OnlyASceneRowOfANavigateItemSelectsAScene) {
    struct Case {
        std::uint8_t kind;
        int expected;
    };
    for (const Case& c : {Case{0, 2}, Case{1, -1}, Case{2, -1}}) {
        // Starts each case from scene 0, so an expected -1 shows that the message cleared the
        // scene and was not simply ignored.
        ShowScene(0);
        QSSceneTableRow row{};
        row.mKind = c.kind;
        // The index is 2 in all three cases, so the row's kind alone decides the result.
        QSParagraphDataRecord::SetSceneIndex(row, 2);
        const QSNavigateParagraphMessage message(row);
        mCast.Notify(QSNotification(&message, nullptr));
        EXPECT_EQ(mCast.GetSceneIndex(), c.expected) << c.kind;
    }
}

TEST_F(QSNavCastListControllerTest, ThePaneRemembersItsMemberPerScriptPane) {
    mCast.SelectCharacter("BOB");
    const std::int64_t remembered = mPane->GetCastSelection();
    // The low 32 bits hold the scene index and the high 32 bits the row. Scene 2 with row 1 would
    // be 1 * 4294967296 + 2 = 4294967298.
    EXPECT_EQ(static_cast<std::int32_t>(remembered & 0xFFFFFFFF), 0);
    EXPECT_EQ(static_cast<std::int32_t>(remembered >> 32), mCast.RowOf("BOB"));

    // Empties the controller's own choice, so BOB can only come back through the script pane. The
    // remembered value is put back afterwards, in case this call changed it.
    mCast.SelectCastMember(-1, "");
    mPane->SetCastSelection(remembered);
    mCast.ActivatePane(mPane.get());
    EXPECT_EQ(mCast.GetSceneIndex(), 0);
    EXPECT_EQ(mCast.GetSelectedCharacter(), "BOB");
}

} // namespace
} // namespace qs::test
