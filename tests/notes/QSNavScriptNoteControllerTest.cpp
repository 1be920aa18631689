/*
 * Runs the navigator's script note pane with its controls replaced by plain values, and checks
 * that it shows the right note and writes edits back to it. The notes are real ones in the
 * fixture's script, so a test can compare what the pane displays with what the note holds. Some
 * tests call the pane directly; others dispatch a message through the notification centre, which
 * the pane observes from SetUp to TearDown. The navigator window around it is a fake that a test
 * gives a pane, an open tab and, where rows matter, a table.
 */
#include "notes/QSNavScriptNoteController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/prefs/QSNamedColor.h"
#include "enginetext/text/QSRozavText.h"
#include "navigator/panes/QSColorMessage.h"
#include "navigator/panes/QSNavScenePropertiesController.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/window/QSFloatingPalette.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"
#include "notes/QSScriptNoteDynamicTableDelegate.h"
#include "script/notes/QSScriptNoteMessages.h"
#include "script/notes/QSScriptNoteMgr.h"
#include "support/core/FakePeriodicActionFactory.h"
#include "support/navigator/FakeDynamicTable.h"
#include "text/ranges/QSRangeSpecKinds.h"
#include "NotesFixture.h"

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// The pane's controls as plain values.
class ValuesNotesPane : public QSNavScriptNoteController {
public:
    void SetNoteName(const std::string& name) override { mName = name; }
    std::string GetNoteName() const override { return mName; }
    void SelectColorIndex(int index) override { mColorIndex = index; }
    int GetSelectedColorIndex() const override { return mColorIndex; }
    void SetBodyText(QSRozavText* body) override {
        // Keeps a copy of the text at this moment, so later changes to the note's body do not show
        // in mBody until the pane sets it again. No body at all reads as an empty string.
        mBody = body != nullptr ? body->GetText(QSDocumentRangeSpec(), 0) : std::string();
    }
    void SelectType(const std::string& type) override { mType = type; }
    std::string GetSelectedType() const override { return mType; }
    // Gives the pane no body text of its own, so these tests cover the name, type and colour as
    // edits, and the body as display alone.
    std::shared_ptr<QSRozavText> GetBodyText() const override { return nullptr; }
    // The name stands for all the controls: enabling the colour, body and type is accepted below
    // but not recorded.
    void EnableName(bool enable) override { mEnabled = enable; }
    void EnableColor(bool) override {}
    void EnableBody(bool) override {}
    void EnableType(bool) override {}
    void FocusBody() override { ++mFocused; }

    std::string mName;
    // Starts outside the list, because 0 is a real entry, "None", and a test has to see that the
    // pane selected it.
    int mColorIndex = -1;
    std::string mBody;
    std::string mType;
    bool mEnabled = true;
    int mFocused = 0;
};

// Claims to be visible and key at all times, so the tests need not show the window first. Frames
// are ignored, and Show and Hide change nothing.
class PaletteImp : public QSFloatingPaletteImp {
public:
    bool IsVisible() const override { return true; }
    QSGenericRect<int> GetFrame() const override { return {}; }
    void SetFrame(const QSGenericRect<int>&) override {}
    QSGenericRect<int> GetDefaultFrame() const override { return {}; }
    void Show() override {}
    void Hide() override {}
    void MakeKey() override {}
    bool IsKey() const override { return true; }
    QSGenericRect<int> GetScreenFrameFor(const QSGenericRect<int>&) const override { return {}; }
};

// A visible navigator window whose lower pane is the test's.
class PaneWindow : public QSNavigatorWindow {
public:
    QSFloatingPaletteImp* GetImp() const override { return &mImp; }
    int GetSplitterPosition() const override { return -1; }
    void TabKeyPressed(bool) override {}
    QSDynamic* GetCurrentDynamic() const override { return mDynamic; }
    QSNavBottomPaneController* GetBottomPane() const override { return mPane; }
    // Records the name of the open tab and nothing more; no table is switched, so a test that
    // needs one sets mDynamic itself.
    void SelectTab(const std::string& tab) override { SetOpenTab(tab); }
    void SetSplitterPosition(int) override {}
    void DidShow() override {}

    // Mutable because GetImp is const yet has to hand out a pointer through which the palette can
    // be changed.
    mutable PaletteImp mImp;
    // Neither this nor mDynamic is owned. Whoever sets them must clear them, or drop the window,
    // before the object they point to goes.
    QSNavBottomPaneController* mPane = nullptr;
    QSDynamic* mDynamic = nullptr;
};

// The window shows the notes' pane only: it asks for no Scene Properties pane.
class PaneWindowFactory : public QSNavigatorWindowFactory {
public:
    std::unique_ptr<QSNavigatorWindow> CreateNavigatorWindow() override {
        return std::make_unique<PaneWindow>();
    }
    std::unique_ptr<QSNavScenePropertiesController> CreateScenePropertiesController() override {
        return nullptr;
    }
};

class QSNavScriptNoteControllerTest : public NotesTest {
protected:
    void SetUp() override {
        NotesTest::SetUp();
        // Drops a navigator left from before, so the next one gets its window from mWindows. The
        // unchecked cast in Window() depends on that.
        QSAbstractSingleton<QSNavigator>::Reset();
        Window().mPane = &mPane;
        Window().SelectTab(QSNavigatorWindow::kScriptNotesTab);
        // Comes last, so that the first message finds the pane attached to the window and the
        // notes' tab open.
        mPane.StartObserving();
    }
    void TearDown() override {
        // The pane stops listening before the navigator goes. The reset then removes the window
        // that still points to mPane, which is destroyed soon after.
        mPane.StopObserving();
        QSAbstractSingleton<QSNavigator>::Reset();
    }

    PaneWindow& Window() {
        return static_cast<PaneWindow&>(*QSNavigator::The().GetNavigatorWindow());
    }
    void Select(std::int32_t id) {
        // The notification carries the address of this local, so it has to be handled before
        // Select returns. The tests rely on the same thing when they read the pane straight
        // afterwards.
        const QSSelectScriptNoteMessage message(id);
        QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    }

    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> mTimers;
    ScopedFake<QSNavigatorWindowFactory, PaneWindowFactory> mWindows;
    ValuesNotesPane mPane;
};

TEST_F(QSNavScriptNoteControllerTest, WithoutADocumentTheControlsAreEmptyAndDisabled) {
    // Clears the active document alone; the fixture's script still exists, so the pane must go by
    // what is active.
    mDisplays->mDocument = nullptr;
    mPane.Refresh();
    EXPECT_FALSE(mPane.mEnabled);
    EXPECT_EQ(mPane.mName, "");
    EXPECT_EQ(mPane.mType, "None");
    // The unset colour of the notes is the list's "None", its first entry.
    EXPECT_EQ(mPane.mColorIndex, 0);
    EXPECT_EQ(mPane.GetCurrentNoteId(), -1);
}

TEST_F(QSNavScriptNoteControllerTest, TheScriptsFirstNoteIsShownThenTheSelectedOne) {
    // This note is first both in the text, at 20 against 40, and in order of creation, so the test
    // does not depend on which of the two makes it the first.
    const auto eggs = AddNote(20, 23, "Eggs", "Props");
    eggs->GetBody()->InsertText("Scrambled", QSRangeSpec(0, 0), false, false);
    const auto door = AddNote(40, 44, "Door");
    mPane.Refresh();
    EXPECT_TRUE(mPane.mEnabled);
    EXPECT_EQ(mPane.mName, "Eggs");
    EXPECT_EQ(mPane.mBody, "Scrambled");
    EXPECT_EQ(mPane.mType, "Props");
    Select(door->GetId());
    // The second note was made without a type, which the control shows as "None" and not as an
    // empty string.
    EXPECT_EQ(mPane.mName, "Door");
    EXPECT_EQ(mPane.mType, "None");
    EXPECT_EQ(mPane.GetCurrentNoteId(), door->GetId());
}

// Deleting the note of the selected row selects a neighbour: the row before it, or the one now
// in its place, or the first row when the last one went.
TEST_F(QSNavScriptNoteControllerTest, ADeletionSelectsANeighbouringRow) {
    struct Case {
        const char* name;
        int selectedRow;
        std::int32_t selectPrevious;
        const char* shown;
    };
    // Rows 0, 1 and 2 are Ant, Bee and Cat. Deleting row 1 moves Cat up into row 1, which is
    // selected when selectPrevious is 0; with 1 the choice is row 0, Ant. Deleting row 2 leaves no
    // row 2, so the choice goes to row 0.
    const Case cases[] = {
        {"the row in its place", 1, 0, "Cat"},
        {"the row before", 1, 1, "Ant"},
        {"the first row after the last went", 2, 0, "Ant"},
    };
    // The hook is static and would carry over into other tests, so it is set back to null after
    // the last case.
    QSScriptNoteMgr::SetNeighbourSelector(&QSNavScriptNoteController::SelectNeighbour);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Names, positions and order of creation rise together, so ascending order by any of them
        // gives the same rows, and the index into this vector is also the row number.
        const std::vector<std::shared_ptr<QSScriptNote>> notes = {
            AddNote(10, 12, "Ant"), AddNote(20, 22, "Bee"), AddNote(30, 32, "Cat")};
        auto* delegate = new QSScriptNoteDynamicTableDelegate;
        auto table = std::make_shared<FakePlatformTable>(QSDynamicTable::kScriptNotes, delegate);
        // Columns and sort order are set up before the refresh below fills in the rows.
        table->RebuildColumns();
        table->ApplySavedSort();
        QSDynamic dynamic(table);
        // This is how the table can be reached from the navigator window when a neighbour has to
        // be selected.
        Window().mDynamic = &dynamic;
        dynamic.Refresh();
        ASSERT_EQ(table->GetRowCount(), 3);
        table->SelectRow(c.selectedRow);

        Notes().DeleteScriptNote(notes[static_cast<size_t>(c.selectedRow)]->GetId(),
                                 c.selectPrevious);
        EXPECT_EQ(table->GetRowCount(), 2);
        // Ends the test if no note is current, since the next line reads its name.
        ASSERT_NE(mPane.GetCurrentNote(), nullptr);
        EXPECT_EQ(mPane.GetCurrentNote()->GetName(), c.shown);
        // The dynamic is a local of this pass, so the window must let go of it before the pass
        // ends.
        Window().mDynamic = nullptr;
        // Removes the two remaining notes, so that the next case starts empty and again counts
        // three rows.
        for (const auto& note : Notes().GetAllNotes())
            Notes().RemoveNote(note->GetId(), 0);
    }
    QSScriptNoteMgr::SetNeighbourSelector(nullptr);
}

TEST_F(QSNavScriptNoteControllerTest, ATitleTypedIsCommittedBeforeAnotherRowIsShown) {
    const auto eggs = AddNote(20, 23, "Eggs");
    const auto door = AddNote(40, 44, "Door");
    mPane.Refresh();
    // Stands for typing: the control changes but nothing has been committed, so the note is still
    // called "Eggs".
    mPane.mName = "Eggs, fried";
    // The order inside this step is the point. If the new note were shown first, "Door" would
    // replace the typed title in the control and the edit would be lost.
    Select(door->GetId());
    EXPECT_EQ(eggs->GetName(), "Eggs, fried");
    EXPECT_EQ(mPane.mName, "Door");
    ASSERT_TRUE(Script().GetUndoMgr().CanUndo());
}

TEST_F(QSNavScriptNoteControllerTest, AnotherTabKeepsTheCurrentNoteButRefreshes) {
    const auto eggs = AddNote(20, 23, "Eggs");
    const auto door = AddNote(40, 44, "Door");
    mPane.Refresh();
    Window().SelectTab(QSNavigatorWindow::kScenesTab);
    eggs->SetName("Eggs again");
    Select(door->GetId());
    // Tells three outcomes apart: "Door" would mean the selection was followed despite the other
    // tab, "Eggs" that nothing was refreshed, and "Eggs again" that the pane reread the note it
    // already had.
    EXPECT_EQ(mPane.mName, "Eggs again");
}

TEST_F(QSNavScriptNoteControllerTest, ARefusedTypeTurnsThePopupBack) {
    const auto eggs = AddNote(20, 23, "Eggs", "Props");
    mPane.Refresh();
    mPane.mType = "Props";
    // Committing the type the note already has must leave the control as it is.
    mPane.CommitType();
    EXPECT_EQ(mPane.mType, "Props");
    // "New Type..." asks for a name; without a dialog factory the answer is no.
    mPane.mType = "New Type...";
    mPane.CommitType();
    // The control and the note are checked separately: the popup returns to the note's type, and
    // the note never takes the text of the menu entry as its type.
    EXPECT_EQ(mPane.mType, "Props");
    EXPECT_EQ(eggs->GetType(), "Props");
}

TEST_F(QSNavScriptNoteControllerTest, AColourOfNoNameFromThePanelIsWrittenToTheNote) {
    const auto eggs = AddNote(20, 23, "Eggs");
    // The message carries a colour but no note id, so the pane needs a current note to write it
    // to.
    mPane.Refresh();
    const QSColor teal(0, 30000, 30000);
    const QSColorMessage message(teal);
    QSNotificationCenter::The().DispatchNotification(QSNotification(&message, nullptr));
    // For a colour that is not in the list, the selected index equals the number of named colours,
    // while the note receives the exact colour.
    EXPECT_EQ(mPane.mColorIndex, QSNamedColor::GetColorCount());
    EXPECT_EQ(eggs->GetColor(), teal);
}

TEST_F(QSNavScriptNoteControllerTest, NavigatingToAGeneralNoteOnlyFocusesTheBody) {
    const auto eggs = AddNote(20, 23, "Eggs");
    mPane.Refresh();
    // The number -1 is what makes this a general note here; its anchor at 20 to 23 stays as it
    // was.
    eggs->SetNumber(-1);
    const QSNavigateScriptNoteMessage go(eggs->GetId());
    QSNotificationCenter::The().DispatchNotification(QSNotification(&go, nullptr));
    EXPECT_EQ(mPane.mFocused, 1);
}

TEST_F(QSNavScriptNoteControllerTest, InsertingFromThePaneAddsAnUndoableNoteAtTheSelection) {
    NoteScriptPane pane(&Script());
    mDisplays->mPane = &pane;
    // Inserting takes its range from the text's selection, so the start, 20, is expected as the
    // anchor of the new note.
    Text().Selection().SetSelection(QSRangeSpec(20, 23), false);
    // The pane's own method, which records an undo step, and not the fixture's helper of the same
    // name, which inserts straight into the note manager.
    mPane.AddNote(true);
    ASSERT_EQ(Notes().GetNoteCount(), 1);
    // Kept from before the undo: redoing has to bring the note back under the same id, or the
    // lookup at the end finds nothing.
    const std::int32_t id = mPane.GetCurrentNoteId();
    EXPECT_EQ(Notes().GetAnchorStart(id), 20);
    Script().GetUndoMgr().Undo();
    EXPECT_EQ(Notes().GetNoteCount(), 0);
    Script().GetUndoMgr().Redo();
    EXPECT_NE(Notes().GetNote(id), nullptr);
    // The pane is a local while the display manager lives on in the fixture, so the pointer is
    // cleared before TearDown runs.
    mDisplays->mPane = nullptr;
}

} // namespace
} // namespace qs::test
