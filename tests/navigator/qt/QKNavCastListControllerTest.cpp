/*
 * Exercises the Cast List pane inside the Scene Properties pane that creates it, with real Qt
 * widgets and a script of two scenes. BOB speaks in the first scene, so the script fixes his name,
 * while characters added by hand can be renamed and removed. A test works the buttons, the table
 * or the arc beat text, and then checks the rows shown, the cast stored in the scene and the undo
 * steps. The fake pane decides which scenes count as selected, and the controllers must refresh to
 * notice a change there.
 */
#include "navigator/qt/QKNavCastListController.h"

#include "characters/QSCastListPane.h"
#include "characters/qt/QKCastListTableViewController.h"
#include "core/commands/QSUndoMgr.h"
#include "core/strings/QSStringResource.h"
#include "core/ui/QSDialogFactory.h"
#include "enginetext/text/QSRozavText.h"
#include "navigator/panes/QSNavCastListPaneSource.h"
#include "navigator/qt/QKNavScenePropertiesController.h"
#include "outline/qt/QKOutlinePane.h"
#include "outline/qt/QKSceneViewController.h"
#include "outline/qt/VZCollectionView.h"
#include "outline/qt/VZCollectionViewCell.h"
#include "script/document/QSCastListUtils.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/core/FakePreferences.h"
#include "support/core/RecordingDialogFactory.h"
#include "support/core/ScopedStringTables.h"
#include "support/navigator/NavigatorFakes.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/FakeTextDisplay.h"
#include "support/views/qt/view/PaintCounter.h"
#include "text/formats/QSAttributedString.h"
#include "views/edit/QSRozavTextEdit.h"
#include "views/qt/edit/QKSceneSummaryEditView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// A text pane whose selection covers the scenes the test names.
class SelectingPane : public FakeScriptPane {
public:
    using FakeScriptPane::FakeScriptPane;
    std::vector<QSScene> GetSelectedScenes() override { return mSelected; }
    // An empty selection gives a default scene.
    QSScene GetCurrentScene() override { return mSelected.empty() ? QSScene() : mSelected.front(); }
    std::list<QSResolvedRange> GetSelections() override { return {{0, 0}}; }

    std::vector<QSScene> mSelected;
};

// The Cast List pane as the Scene Properties pane makes it, over a scene where BOB speaks.
class QKNavCastListControllerTest : public ScriptTextTest {
protected:
    void SetUp() override {
        Build({{QSElement::kSceneHeading, "INT. KITCHEN - DAY"},
               {QSElement::kCharacter, "BOB"},
               {QSElement::kDialogue, "Eggs."},
               {QSElement::kSceneHeading, "EXT. GARDEN - NIGHT"},
               {QSElement::kAction, "Silence."}});
        QSInstallSceneUndoMakers();
        // The scene's cast list has to be brought up to date before the pane is filled, so that
        // BOB's line puts him in it.
        mScript->UpdateSceneCastLists();
        mUndo = &mScript->GetUndoMgr();
        // After the building and the cast update, so the tests count only their own steps.
        mUndo->Clear();
        mPane = std::make_unique<SelectingPane>(mScript.get());
        mPane->mSelected = {mScript->GetScene(0)};
        mDisplays->mPane = mPane.get();
        // Made once the script, the fake pane and the selection are in place, since the sync and
        // refresh below read them.
        mProperties = std::make_unique<QKNavScenePropertiesController>();
        Window().mShownPane = mProperties.get();
        Window().Show();
        mProperties->StartObserving();
        mProperties->SyncWithSelection();
        mProperties->RefreshData();
        mProperties->GetView()->resize(700, 300);
        mProperties->GetView()->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        // The window lets go of its bare pointer before the controller it points to is destroyed.
        Window().mShownPane = nullptr;
        mProperties.reset();
    }
    FakeNavigatorWindow& Window() {
        return static_cast<FakeNavigatorWindow&>(*QSNavigator::The().GetNavigatorWindow());
    }
    // The Scene Properties pane owns the way to this controller, so the reference is good only
    // while mProperties lives.
    QKNavCastListController& Cast() {
        return static_cast<QKNavCastListController&>(*mProperties->GetCastListController());
    }
    QKNavCastListViewController& View() { return *Cast().GetViewController(); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int row = 0; row < View().dataSource()->rowCount(); ++row)
            rows.push_back(View().getStringAtRow(row));
        return rows;
    }
    // Asks the script and not the table, so a test can tell a stored change from one that is only
    // shown.
    bool SceneHas(const std::string& name) {
        return mScript->GetScene(0).GetCastList().Contains(name);
    }
    // The editor open on the table's name cell, or null.
    QLineEdit* NameEditor() {
        // Lets a pending editor open first. The cast then gives null both when the current cell
        // has no widget and when the widget is no line edit.
        QCoreApplication::processEvents();
        QTableView* table = View().castListTable();
        return qobject_cast<QLineEdit*>(table->indexWidget(table->currentIndex()));
    }

    std::vector<std::string> mLog;
    // Declared before the controllers, so the timers outlive the text edits they serve.
    ScopedPaneTimers mTimers;
    FakePreferences mPreferences;
    ScopedStringTables mTables;
    ScopedFake<QSDisplayMgr, FakeDisplays> mDisplays;
    ScopedFake<QSDialogFactory, RecordingDialogFactory> mDialogs{mLog};
    ScopedFake<QSNavigatorWindowFactory, FakeWindowFactory> mFactory{mLog};
    ScopedService<QSNavigator> mNavigator;
    std::unique_ptr<SelectingPane> mPane;
    std::unique_ptr<QKNavScenePropertiesController> mProperties;
    QSUndoMgr* mUndo = nullptr;
};

TEST_F(QKNavCastListControllerTest, ThePaneShowsTheScenesCastAndItsHeading) {
    EXPECT_EQ(Rows(), (std::vector<std::string>{"BOB"}));
    QKCastListTableViewController& model = *View().dataSource();
    // A speaking character is the script's to name.
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    // Rows outside the table, on either side, give an empty string.
    EXPECT_EQ(View().getStringAtRow(5), "");
    EXPECT_EQ(View().getStringAtRow(-1), "");
    QLineEdit* heading = View().headingTextField();
    EXPECT_EQ(heading->text().toStdString(), "INT. KITCHEN - DAY");
    EXPECT_EQ(heading->toolTip(), heading->text());
    EXPECT_TRUE(heading->isEnabled());
    EXPECT_TRUE(View().addButton()->isEnabled());

    // Two scenes: the heading says so, greyed.
    mPane->mSelected = {mScript->GetScene(0), mScript->GetScene(1)};
    // The pane is told to read the selection again; changing mSelected alone does not reach it.
    Cast().RefreshData();
    EXPECT_FALSE(heading->isEnabled());
    EXPECT_EQ(heading->toolTip(), heading->text());

    // The navigator's source answers the pane only while the window shows it.
    QSNavCastListPaneSource source;
    // Both sides are brought to the same base type, so the comparison is of one object seen in one
    // way.
    EXPECT_EQ(source.GetCurrentCastListPane(), static_cast<QSCastListPane*>(&Cast()));
    Window().mImp.mVisible = false;
    EXPECT_EQ(source.GetCurrentCastListPane(), nullptr);
}

TEST_F(QKNavCastListControllerTest, AddOpensTheNameAndAddingAgainEndsTheEditFirst) {
    QTest::mouseClick(View().addButton(), Qt::LeftButton);
    EXPECT_TRUE(SceneHas("NEW CHARACTER"));
    QLineEdit* editor = NameEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text().toStdString(), "NEW CHARACTER");
    // The whole name is selected, so typing replaces it at once.
    EXPECT_EQ(editor->selectedText(), editor->text());
    EXPECT_FALSE(View().removeButton()->isEnabled());

    // Add while the name is being typed: the name is kept, then the next one comes.
    editor->setText(QStringLiteral("Alice"));
    // Ending the open edit first stores the name in capitals as ALICE. That frees NEW CHARACTER,
    // which the second add can then use again.
    View().clickAddButton();
    EXPECT_TRUE(SceneHas("ALICE"));
    EXPECT_TRUE(SceneHas("NEW CHARACTER"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"ALICE", "BOB", "NEW CHARACTER"}));
    // Adding and naming was one step, the second add another.
    EXPECT_EQ(mUndo->GetUndoCount(), 2U);
    ASSERT_NE(NameEditor(), nullptr);
    EXPECT_EQ(NameEditor()->text().toStdString(), "NEW CHARACTER");
}

TEST_F(QKNavCastListControllerTest, RemoveAndTheArcBeatFollowTheSelectedRow) {
    QSScene scene = mScript->GetScene(0);
    // Goes past the pane and straight into the scene, so the pane has to reload before it lists
    // ZED.
    QSCastListUtils(mScript.get()).AddCharacterToScene("ZED", scene);
    Cast().Reload();
    ASSERT_EQ(Rows(), (std::vector<std::string>{"BOB", "ZED"}));
    // BOB comes first and is selected. As he speaks in the scene, he cannot be removed.
    EXPECT_EQ(View().getSelectedRow(), 0);
    EXPECT_FALSE(View().removeButton()->isEnabled());
    // The writer picks the silent character: it may go, and its arc beat opens.
    View().castListTable()->selectRow(1);
    EXPECT_EQ(Cast().GetSelectedCharacter(), "ZED");
    EXPECT_TRUE(View().removeButton()->isEnabled());
    EXPECT_TRUE(View().characterArcBeatTextView()->isEnabled());

    // Forgets the steps of the setup above, so the count that follows is that of the arc beat
    // alone.
    mUndo->Clear();
    QSAttributedString beat;
    beat.Append("Hides", QSFontDesc());
    Cast().GetArcBeatText()->SetAttributedText(beat);
    // Sent by hand in place of leaving the field. This signal is what makes the pane store the
    // text.
    emit View().characterArcBeatTextView()->didEndEditing();
    EXPECT_EQ(mScript->GetScene(0).GetArcBeat("ZED").GetText(), "Hides");
    EXPECT_EQ(mUndo->GetUndoCount(), 1U);
    // Left again unchanged: nothing more is recorded.
    emit View().characterArcBeatTextView()->didEndEditing();
    EXPECT_EQ(mUndo->GetUndoCount(), 1U);

    // The caret goes to the end of the beat.
    Cast().FocusArcBeatEditor();
    // "Hides" has five characters, so the end of the text is position 5.
    EXPECT_EQ(Cast().GetArcBeatText()->GetRozavText()->GetSelection().start, 5);

    QTest::mouseClick(View().removeButton(), Qt::LeftButton);
    EXPECT_FALSE(SceneHas("ZED"));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"BOB"}));
    // With ZED gone the selection falls back to BOB, and the remove button goes off with it.
    EXPECT_EQ(View().getSelectedRow(), 0);
    EXPECT_FALSE(View().removeButton()->isEnabled());

    // A name the table lacks opens nothing.
    View().editCharacter("NOBODY");
    EXPECT_EQ(NameEditor(), nullptr);
}

// An outline of the same script stands beside the pane. Repaints of its first row show that edits
// made in the pane are passed on.
TEST_F(QKNavCastListControllerTest, CastAndArcBeatEditsHereReachTheScriptsOutline) {
    QKSceneViewController outlineController(mScript.get());
    outlineController.view()->resize(500, 300);
    outlineController.view()->show();
    // Declared after the view controller whose collection view it uses, so it is destroyed first.
    QKOutlinePane outline(outlineController.collectionView(), mScript.get());
    QCoreApplication::processEvents();
    QWidget* row = outlineController.collectionView()->cellAtIndex(0);
    ASSERT_NE(row, nullptr);
    // Starts counting only after the outline has been shown and its events processed, so the first
    // drawing is not mistaken for an update.
    PaintCounter paints(*row);

    QTest::mouseClick(View().addButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ASSERT_TRUE(SceneHas("NEW CHARACTER"));
    // Kept as the new baseline: the arc beat must cause further paints beyond those of the added
    // character.
    const int added = paints.mPaints;
    EXPECT_GT(added, 0);

    // Adding left the new character's name open for editing, so BOB is picked again before his
    // beat is written.
    View().castListTable()->selectRow(0);
    ASSERT_EQ(Cast().GetSelectedCharacter(), "BOB");
    QSAttributedString beat;
    beat.Append("Cooks", QSFontDesc());
    Cast().GetArcBeatText()->SetAttributedText(beat);
    emit View().characterArcBeatTextView()->didEndEditing();
    QCoreApplication::processEvents();
    ASSERT_EQ(mScript->GetScene(0).GetArcBeat("BOB").GetText(), "Cooks");
    EXPECT_GT(paints.mPaints, added);
}

} // namespace
} // namespace qs::test
