/*
 * Runs the scene outline over a real script and checks both sides, what the rows show and what the
 * script holds. The fixture builds a script of headings and actions, shows the controller's grid
 * and puts a pane on it. Tests then act through the pane, the outline controller or key events
 * sent to a row's fields, and read the result from the scenes, the undo manager and the grid's
 * selection. Rows may be rebuilt along the way, so they are fetched again by index. The undo
 * history starts empty, which lets a test count steps with Undo and CanUndo.
 */
#include "outline/qt/QKOutlinePane.h"

#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "outline/qt/QKOutlineCellView.h"
#include "outline/qt/QKOutlinePaneViewController.h"
#include "outline/qt/QKSceneViewController.h"
#include "outline/qt/VZCollectionView.h"
#include "script/text/QSSPTextData.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "views/edit/QSEdit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

namespace qs::test {
namespace {

// Counts the "Doc Modified" posts about the script text.
class DocModifiedCounter : public QSObserver {
public:
    void Notify(const QSNotification&) override { ++mPosts; }
    int mPosts = 0;
};

// Writes down the parameters of one notification about one subject.
class NotificationLog : public QSObserver {
public:
    void Notify(const QSNotification& notification) override {
        // One entry is stored per post, so comparing the whole list also checks how often the
        // notification came.
        mParams.push_back(notification.GetParam());
    }
    std::vector<std::string> mParams;
};

// An outline of scenes "S0" … with an action line each, in a shown panel.
class QKOutlinePaneTest : public ScriptTextTest {
protected:
    // The title's undo step is the program's own, installed as the program's start does.
    void SetUp() override {
        // The makers are installed before any script is built, so they are there for the first
        // edit of a title.
        QSInstallSceneUndoMakers();
        BuildScenes(8);
    }
    // The pane goes first because it was made on the controller's grid, and both go while the
    // script they were given still exists.
    void TearDown() override {
        mPane.reset();
        mController.reset();
    }
    // Each scene takes two paragraphs, its heading and one action line, so a count of 8 gives 16
    // paragraphs.
    void BuildScenes(int count) {
        std::vector<Paragraph> paragraphs;
        for (int n = 0; n < count; ++n) {
            paragraphs.push_back({QSElement::kSceneHeading, "S" + std::to_string(n)});
            paragraphs.push_back({QSElement::kAction, "a" + std::to_string(n)});
        }
        Build(paragraphs);
        // Forgets whatever building the script left to undo, so a later CanUndo speaks only of the
        // test's own edits.
        mScript->GetUndoMgr().ClearUndo();
        mController = std::make_unique<QKSceneViewController>(mScript.get());
        mController->view()->resize(500, 400);
        mController->view()->show();
        // The view is shown and its events handled before the pane is made, so the pane meets a
        // grid that has its size.
        QApplication::processEvents();
        mPane = std::make_unique<QKOutlinePane>(mController->collectionView(), mScript.get());
        QApplication::processEvents();
    }
    VZCollectionView& Grid() { return *mController->collectionView(); }
    // The row, scrolled into view.
    QKOutlineCellView* Row(int index) {
        Grid().scrollToCellAtIndex(index);
        return qobject_cast<QKOutlineCellView*>(Grid().cellAtIndex(uint64_t(index)));
    }
    std::string Headings() {
        std::string headings;
        for (int n = 0; n < mScript->GetSceneCount(); ++n)
            headings += (n ? " " : "") + mScript->GetScene(n).GetSceneHeading();
        return headings;
    }
    // Stands for the notice of a change made behind the pane's back. A test that edits the script
    // directly calls it afterwards, and the pane takes up the new scenes then.
    void ScriptChanged() {
        QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptChanged,
                                                     mText->AsSubject());
    }
    // Selects the row and gives its heading the focus, as a second click does.
    QLineEdit& EditHeading(int index) {
        // The row has to be selected first, since a field of an unselected row takes no focus.
        Grid().selectCellAtIndex(uint64_t(index), true);
        QLineEdit& heading = *Row(index)->sceneHeading();
        heading.setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return heading;
    }

    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    // Declared before mPane, so that the pane is destroyed first here as well.
    std::unique_ptr<QKSceneViewController> mController;
    std::unique_ptr<QKOutlinePane> mPane;
};

TEST_F(QKOutlinePaneTest, ShowsOneRowPerSceneWithItsFields) {
    EXPECT_EQ(Grid().numberOfCells(), 8u);
    EXPECT_EQ(Grid().numberOfColumns(), 1u);
    ASSERT_NE(Row(0), nullptr);
    EXPECT_EQ(Row(0)->sceneHeading()->text(), "S0");
    EXPECT_EQ(Row(0)->actionText()->text(), "a0");
    EXPECT_EQ(Row(0)->pageNumber()->text().left(2), "p.");
    EXPECT_EQ(Row(0)->width(), Grid().width());
    // Row, grid and viewport are equally wide, so nothing of a row lies beyond the right edge.
    EXPECT_EQ(Grid().width(), Grid().enclosingScrollArea()->viewport()->width());
    // The outline opens on the scene of the script's caret, at its end.
    EXPECT_EQ(Grid().selection(), (std::set<uint64_t>{7}));
    // A row reads top to bottom: heading, action, title, summary.
    EXPECT_LT(Row(0)->sceneHeading()->y(), Row(0)->actionText()->y());
    EXPECT_LT(Row(0)->actionText()->y(), Row(0)->titleText()->y());
    EXPECT_LT(Row(0)->titleText()->y(), Row(0)->summaryText()->y());
    // The second row starts exactly where the first ends.
    EXPECT_EQ(Grid().rectForCellAtIndex(1).y(), Row(0)->height());
}

TEST_F(QKOutlinePaneTest, HidingAFieldShortensTheRowsAndIsStoredWithTheScript) {
    DocModifiedCounter posts;
    // With a null subject the counter hears the posts about whatever document sends them.
    QSNotificationCenter::The().AddObserver(&posts, QSNotificationNames::kDocModified, nullptr);
    const int tall = Row(0)->height();
    const int headingHeight = Row(0)->sceneHeading()->height();
    // The commands toggle the summary, the action and the title in that order. Each sends one "Doc
    // Modified" post, which makes the three expected below.
    for (const int32_t toggle : {1707, 1708, 1709})
        EXPECT_TRUE(mPane->DoCommand(toggle));
    EXPECT_FALSE(mPane->IsSummaryVisible());
    EXPECT_FALSE(mText->GetTextData().GetShowSummary());
    EXPECT_FALSE(mText->GetTextData().GetShowAction());
    EXPECT_FALSE(mText->GetTextData().GetShowSceneTitle());
    EXPECT_EQ(posts.mPosts, 3);
    ASSERT_NE(Row(0), nullptr);
    EXPECT_TRUE(Row(0)->summaryText()->isHidden());
    EXPECT_TRUE(Row(0)->titleText()->isHidden());
    // All three hidden: the heading line and the margins.
    EXPECT_LT(Row(0)->height(), tall);
    // What is left is the heading line and 20 pixels of margin.
    EXPECT_EQ(Row(0)->height(), headingHeight + 20);
    // The grid lays the rows out at their new height, with no gap and none cut off.
    EXPECT_EQ(Grid().height(), 8 * Row(0)->height());
    // QRect's bottom is the last row of pixels inside it, y + height - 1, so one is added to reach
    // the edge of the grid.
    EXPECT_EQ(Grid().rectForCellAtIndex(7).bottom() + 1, Grid().height());
    // The same command again brings the summary back, so it is the one field the second pane below
    // shows.
    EXPECT_TRUE(mPane->DoCommand(1707));
    EXPECT_TRUE(mText->GetTextData().GetShowSummary());
    EXPECT_FALSE(Row(0)->summaryText()->isHidden());
    EXPECT_EQ(Grid().height(), 8 * Row(0)->height());
    // The counter is a local object, so it is taken off the notification centre before the test
    // ends. Otherwise the centre would go on holding a pointer to it.
    QSNotificationCenter::The().RemoveObserver(&posts, "");

    // A new pane reads what the script stores.
    QKSceneViewController other(mScript.get());
    QKOutlinePane second(other.collectionView(), mScript.get());
    EXPECT_TRUE(second.IsSummaryVisible());
    EXPECT_FALSE(second.IsTitleVisible());
    EXPECT_FALSE(second.IsActionVisible());
}

TEST_F(QKOutlinePaneTest, AHeadingTypedInLowerCaseCommitsUpperCaseInOneUndoStep) {
    // Panes that listen for this script hear of the changed scene.
    NotificationLog changes;
    QSNotificationCenter::The().AddObserver(&changes, QSNotificationNames::kScenePropertiesChanged,
                                            mScript.get());
    // The parameter expected of the notification is the paragraph index of the scene, as text,
    // read before the edit begins.
    const std::string offset = std::to_string(mScript->GetScene(2).GetParagraphIndex());
    QLineEdit& heading = EditHeading(2);
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kHeadingField);
    heading.setCursorPosition(0);
    QTest::keyClicks(&heading, "int. ");
    EXPECT_EQ(heading.text(), "INT. S2");
    // The five typed characters are turned to upper case as they come in, and the caret stays
    // behind them. Setting the text anew without restoring the caret would send it to the end, at
    // 7.
    EXPECT_EQ(heading.cursorPosition(), 5);
    QTest::keyClick(&heading, Qt::Key_Return);
    EXPECT_EQ(mScript->GetScene(2).GetSceneHeading(), "INT. S2");
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
    // One commit gives exactly one post, for the scene that was edited.
    EXPECT_EQ(changes.mParams, std::vector<std::string>{offset});
    QSNotificationCenter::The().RemoveObserver(&changes, "");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(2).GetSceneHeading(), "S2");
    // Nothing is left to undo after one step, so the whole commit was a single step.
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
    // The row shows the scene as the undo left it.
    EXPECT_EQ(Row(2)->sceneHeading()->text(), "S2");
}

TEST_F(QKOutlinePaneTest, TheCardEditReadsAndWritesTheTitleOrHeadingItsEditBeganOn) {
    QSEdit* edit = mPane->GetEditor();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetText(), "");
    // With no edit begun the editor has no field to write to, so the text is dropped and no undo
    // step is made.
    edit->SetText("Nobody reads this");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());

    // A title is written and stored with its scene, as the heading is.
    mPane->BeginEditTitle(3, {});
    QApplication::processEvents();
    EXPECT_EQ(Grid().selection(), (std::set<uint64_t>{3}));
    ASSERT_TRUE(Row(3)->titleText()->hasFocus());
    EXPECT_EQ(edit->GetText(), "");
    edit->SetText("The chase");
    EXPECT_EQ(mScript->GetScene(3).GetTitle(), "The chase");
    // SetText both writes the title and ends the edit. The editor still reads the title of scene 3
    // afterwards, because it stays with the field its last edit began on.
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
    EXPECT_EQ(edit->GetText(), "The chase");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(3).GetTitle(), "");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());

    mPane->BeginEditSceneHeading(5, {0, 0});
    QApplication::processEvents();
    ASSERT_TRUE(Row(5)->sceneHeading()->hasFocus());
    EXPECT_EQ(edit->GetText(), "S5");
    edit->SetText("ext. roof");
    // A heading set through the editor is put in upper case just as a typed one is.
    EXPECT_EQ(mScript->GetScene(5).GetSceneHeading(), "EXT. ROOF");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5 S6 S7");
}

TEST_F(QKOutlinePaneTest, EndingAnEditCommitsWhatWasTypedAndFocusesTheRow) {
    mPane->BeginEditSceneHeading(2, {0, 0});
    QApplication::processEvents();
    QLineEdit& heading = *Row(2)->sceneHeading();
    ASSERT_TRUE(heading.hasFocus());
    // The position after both characters of "S2", so the typed letter gives "S2X".
    heading.setCursorPosition(2);
    QTest::keyClicks(&heading, "x");
    // No Return is pressed here: EndEditing itself commits the typed text, and the focus passes
    // from the field to its row.
    mPane->EndEditing();
    EXPECT_EQ(mScript->GetScene(2).GetSceneHeading(), "S2X");
    EXPECT_TRUE(Row(2)->hasFocus());
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
}

// Return on an untouched heading ends the edit but must not leave an undo step that would change
// nothing.
TEST_F(QKOutlinePaneTest, AnUnchangedHeadingCommitsNothing) {
    QLineEdit& heading = EditHeading(1);
    QTest::keyClick(&heading, Qt::Key_Return);
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
}

TEST_F(QKOutlinePaneTest, AnEditStaysWithItsSceneWhenAnotherPaneInsertsOneBeforeIt) {
    QLineEdit& heading = EditHeading(5);
    heading.setCursorPosition(2);
    QTest::keyClicks(&heading, "x");
    // Another pane puts a new scene at the top; the refresh leaves the typing alone.
    mScript->InsertSceneBefore(0);
    mScript->RebuildSceneList();
    ScriptChanged();
    // The row at index 5 still shows the typed text, although that index now belongs to S4,
    // because the field is left alone during the edit.
    EXPECT_EQ(Row(5)->sceneHeading()->text(), "S5X");
    QTest::keyClick(&heading, Qt::Key_Return);
    // The typed text goes to scene S5, not into the scene now at its old place.
    EXPECT_EQ(mScript->GetScene(5).GetSceneHeading(), "S4");
    EXPECT_EQ(mScript->GetScene(6).GetSceneHeading(), "S5X");
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
}

TEST_F(QKOutlinePaneTest, AnEditWhoseSceneIsGoneEndsWithoutACommit) {
    QLineEdit& heading = EditHeading(5);
    QTest::keyClicks(&heading, "x");
    mScript->DeleteScene(5);
    // On this notice the pane finds that the scene being edited is gone and ends the edit by
    // itself.
    ScriptChanged();
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
    // A late Return must do nothing. Index 5 now holds S6, and a commit by index would overwrite
    // its heading.
    QTest::keyClick(&heading, Qt::Key_Return);
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S6 S7");
}

TEST_F(QKOutlinePaneTest, AFieldOfAnUnselectedRowTakesNoFocus) {
    Grid().selectCellAtIndex(0, true);
    Row(3)->sceneHeading()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    // The row refuses the focus, so no edit begins on a scene other than the selected one.
    EXPECT_FALSE(Row(3)->sceneHeading()->hasFocus());
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
}

TEST_F(QKOutlinePaneTest, TabMovesFromHeadingToTitleToTheNextRow) {
    QLineEdit& heading = EditHeading(2);
    QTest::keyClick(&heading, Qt::Key_Tab);
    EXPECT_TRUE(Row(2)->titleText()->hasFocus());
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kTitleField);
    // Tab in the title is the step that leaves the row: it goes to the next row's heading and
    // takes the selection along. Backtab there returns to the title of the row above.
    QTest::keyClick(Row(2)->titleText(), Qt::Key_Tab);
    EXPECT_TRUE(Row(3)->sceneHeading()->hasFocus());
    EXPECT_EQ(Grid().selection(), (std::set<uint64_t>{3}));
    QTest::keyClick(Row(3)->sceneHeading(), Qt::Key_Backtab);
    EXPECT_TRUE(Row(2)->titleText()->hasFocus());
}

TEST_F(QKOutlinePaneTest, ADragMovesTheScenesToTheDropInOneUndoStep) {
    VZCollectionView& grid = Grid();
    grid.selectCellAtIndex(0, true);
    QKOutlinePaneViewController& controller = *mPane->GetOutlineController();
    const std::unique_ptr<QMimeData> data = controller.startDrag(grid);
    ASSERT_NE(data, nullptr);
    // Each dragged scene's text and a newline.
    EXPECT_TRUE(data->data("text/plain").startsWith("S0"));
    EXPECT_TRUE(data->data("text/plain").endsWith("\n"));
    // Over the lower half of scene 2 the drop goes after it, marked on scene 3's top edge.
    const QRect third = grid.rectForCellAtIndex(2);
    // Two pixels above the bottom edge is in the lower half of row 2. The drop cell is the index
    // the scenes would go before, so it becomes 3.
    controller.updateDropCellForDragAt(QPoint(10, third.bottom() - 2));
    EXPECT_EQ(controller.dropCell(), 3);
    EXPECT_EQ(Row(3)->dropIndicatorSide(), QKSceneCellView::kBefore);
    // The drop goes to the cell that the update above recorded, so that call has to come first.
    controller.receiveDrag(grid, *data, VZCollectionView::kSceneDragType);
    EXPECT_EQ(Headings(), "S1 S2 S0 S3 S4 S5 S6 S7");
    // Scene 0 was dropped before index 3, but taking it out of the front moves the later scenes up
    // by one, so it ends at index 2 and is selected there.
    EXPECT_EQ(mPane->GetSelectedSceneIndices(), (std::vector<int>{2}));
    EXPECT_EQ(Row(3)->dropIndicatorSide(), QKSceneCellView::kNoSide);
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5 S6 S7");
    // Taking the scene out and putting it in again make one step, as a single Undo restored the
    // order.
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QKOutlinePaneTest, DropMarksStandBeforeARowOrAfterTheLast) {
    QKOutlinePaneViewController& controller = *mPane->GetOutlineController();
    // The rectangle is in the grid's own coordinates, so the scrolling that follows does not
    // change it.
    const QRect last = Grid().rectForCellAtIndex(7);
    Grid().scrollToCellAtIndex(7);
    controller.updateDropCellForDragAt(QPoint(10, last.bottom() - 1));
    // With 8 rows the drop cell after the last one is 8, an index with no row. The mark therefore
    // stands on row 7, on its lower side.
    EXPECT_EQ(controller.dropCell(), 8);
    ASSERT_NE(Row(7), nullptr);
    EXPECT_EQ(Row(7)->dropIndicatorSide(), QKSceneCellView::kAfter);
    controller.updateDropCellForDragAt(QPoint(10, last.top() + 1));
    EXPECT_EQ(controller.dropCell(), 7);
    EXPECT_EQ(Row(7)->dropIndicatorSide(), QKSceneCellView::kBefore);
    controller.draggingEndedAt(Grid(), QPoint());
    EXPECT_EQ(Row(7)->dropIndicatorSide(), QKSceneCellView::kNoSide);
    // The value -1 stands for no drop in progress, and the row's mark goes with it.
    EXPECT_EQ(controller.dropCell(), -1);
}

TEST_F(QKOutlinePaneTest, ScenesThatCannotBeReadChangeNothing) {
    QKOutlinePaneViewController& controller = *mPane->GetOutlineController();
    // A drop cell is set beforehand, so it is the data alone that keeps the drop from changing the
    // script.
    controller.updateDropCellForDragAt(QPoint(10, 5));
    QMimeData data;
    // The length is given because the bytes contain zeros, at which a plain C string would end.
    data.setData(VZCollectionView::kSceneDragType, QByteArray("\x00\x00\x00\x07SCNE", 8));
    controller.receiveDrag(Grid(), data, VZCollectionView::kSceneDragType);
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5 S6 S7");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QKOutlinePaneTest, DeleteClearsTheSelectedScenesButNotWithCtrl) {
    Grid().selectCellAtIndex(1, true);
    QKeyEvent withCtrl(QEvent::KeyPress, Qt::Key_Delete, Qt::ControlModifier);
    // The event goes straight to the grid, with no field being edited, so it is the selected
    // scenes that Delete acts on.
    QApplication::sendEvent(&Grid(), &withCtrl);
    EXPECT_EQ(mScript->GetSceneCount(), 8);
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&Grid(), &plain);
    EXPECT_EQ(Headings(), "S0 S2 S3 S4 S5 S6 S7");
}

TEST_F(QKOutlinePaneTest, AReadOnlyScriptOffersNoDrag) {
    mText->SetReadOnly(true);
    // Both ways into a drag are closed for a read-only script: the grid gets no types to offer,
    // and startDrag returns no data even with a scene selected.
    EXPECT_TRUE(mPane->GetOutlineController()->pasteboardTypesInCollectionView(Grid()).isEmpty());
    Grid().selectCellAtIndex(0, true);
    EXPECT_EQ(mPane->GetOutlineController()->startDrag(Grid()), nullptr);
    mText->SetReadOnly(false);
}

TEST_F(QKOutlinePaneTest, CellsOfAnotherControllerAreNotHeard) {
    QKOutlinePaneViewController& controller = *mPane->GetOutlineController();
    // The identifier is not this controller's, so the notice of an edit begun must neither start
    // one nor move the selection.
    controller.sceneViewEditBegan(QKSceneCellView::kHeadingEditBegan, 3, "another");
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
    // The identifier matters only for the cells' own notices. Another notification, such as this
    // one, is answered whatever identifier comes with it.
    EXPECT_TRUE(controller.shouldRespondToSceneViewNotification("Doc Modified", "another"));
    // The same kind of notice under the controller's own identifier does begin the edit, and
    // selects the row.
    controller.sceneViewEditBegan(QKSceneCellView::kTitleEditBegan, 3, controller.cellIdentifier());
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kTitleField);
    EXPECT_EQ(Grid().selection(), (std::set<uint64_t>{3}));
}

} // namespace
} // namespace qs::test

namespace qs::test {
namespace {

TEST_F(QKOutlinePaneTest, TheContextMenuListsTheToggleActionTitleSummaryFirst) {
    const QSContextMenuItems items = mPane->GetContextMenuItems();
    ASSERT_GE(items.size(), 7u);
    // The order of the ids and the spelling of the kinds are compared exactly. The list may go on
    // after these seven entries.
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {1708, "command"}, {1709, "command"}, {1707, "command"}, {0, "seperator"},
        {1701, "command"}, {1211, "command"}, {0, ""}};
    for (size_t n = 0; n < expected.size(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(items[n]->mCommandId, expected[n].first);
        EXPECT_EQ(items[n]->mKind, expected[n].second);
    }
    EXPECT_EQ(items[0]->mTitle, "Hide Action");
    EXPECT_EQ(items[4]->mTitle, "Insert New Scene  ");
    EXPECT_EQ(items[5]->mTitle, "Insert Non-Speaking Character  ");
    // A toggle is named for what it would do next, so once the title is hidden its entry changes
    // from hiding to showing.
    mPane->SetTitleVisible(false);
    EXPECT_EQ(mPane->GetContextMenuItems()[1]->mTitle, "Show Title");
}

// Hiding a field from a row's own menu rebuilds every row, the one under the pointer too.
TEST_F(QKOutlinePaneTest, AFieldHiddenFromARowsMenuRebuildsTheRowsSafely) {
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    // The menu is not shown to anyone: the recorder picks this command, the summary's toggle, as
    // soon as the menu is asked for.
    menus->mChoice = 1707;
    const QPoint center = Row(1)->geometry().center();
    // indexOfCellAtMouse reads the real pointer, so the pointer is moved onto row 1 and the
    // assertion checks that it arrived.
    QCursor::setPos(Grid().mapToGlobal(center));
    ASSERT_EQ(Grid().indexOfCellAtMouse(), 1u);
    mPane->GetOutlineController()->handleContextMenu(center);
    ASSERT_EQ(menus->mShown.size(), 1u);
    EXPECT_FALSE(mPane->IsSummaryVisible());
    // The row is fetched again, since the command rebuilt the rows while the menu's call was still
    // running.
    ASSERT_NE(Row(1), nullptr);
    EXPECT_TRUE(Row(1)->summaryText()->isHidden());
    EXPECT_FALSE(Row(1)->sceneHeading()->isReadOnly());
}

TEST_F(QKOutlinePaneTest, TheCoreMovesBetweenHeadingAndTitleAsTheTitleIsShown) {
    Grid().selectCellAtIndex(2, true);
    // The arguments name the field and row being left. With titles shown the next field is the
    // title of the same row, and with titles hidden it is the heading of row 3.
    mPane->EditNextArea(QSScenePane::kHeadingField, 2);
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kTitleField);
    EXPECT_TRUE(Row(2)->titleText()->hasFocus());
    mPane->EndEditing();
    mPane->SetTitleVisible(false);
    mPane->EditNextArea(QSScenePane::kHeadingField, 2);
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kHeadingField);
    EXPECT_TRUE(Row(3)->sceneHeading()->hasFocus());
    EXPECT_EQ(Grid().selection(), (std::set<uint64_t>{3}));
    // The last scene's heading is its last field while titles are hidden.
    mPane->EndEditing();
    Grid().selectCellAtIndex(7, true);
    mPane->BeginEditSceneHeading(7, {0, 0});
    // Scene 7 is the last of the 8, so no further field follows its heading.
    EXPECT_TRUE(mPane->IsLastEditingArea());
}

TEST_F(QKOutlinePaneTest, PrintIsEnabledOverTheOutlineAsItsNeighboursAre) {
    Grid().selectCellAtIndex(2, true);
    QKOutlinePaneViewController& controller = *mPane->GetOutlineController();
    for (const auto& [id, enabled] : std::vector<std::pair<int32_t, bool>>{
             {9, true}, {12, true}, {1701, true}}) {
        SCOPED_TRACE(id);
        auto item = std::make_shared<FakeCommandUIObject>(id);
        // The item starts with the opposite of the expected state, so the check passes only if
        // updateCommand really sets it.
        item->mEnabled = !enabled;
        QSCommandUIObject command(item);
        EXPECT_TRUE(controller.updateCommand(command));
        EXPECT_EQ(item->mEnabled, enabled);
    }
}

// The grid taking the focus makes its scene pane the active pane for the navigator and the
// find window.
TEST_F(QKOutlinePaneTest, TheGridTakingTheFocusActivatesItsScenePane) {
    NotificationLog activations;
    // The log listens for this pane alone, so another pane being activated would not count.
    QSNotificationCenter::The().AddObserver(&activations, QSNotificationNames::kPaneActivated,
                                            mPane.get());
    // Qt sends no focus event to a widget that already has the focus, so the grid gives it up
    // first. The window is activated below for the same reason, as the event reaches only a widget
    // of the active window.
    Grid().clearFocus();
    // The controller has to know its pane before the focus arrives, as that is the pane the
    // notification is about.
    mController->SetDisplayPane(mPane.get());
    mController->view()->activateWindow();
    Grid().setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // The log is a local object and is removed before the check, so the centre does not keep a
    // pointer to it.
    QSNotificationCenter::The().RemoveObserver(&activations, "");
    EXPECT_EQ(activations.mParams.size(), 1u);
}

} // namespace
} // namespace qs::test
