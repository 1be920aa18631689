/*
 * Runs the Qt card pane on real widgets: a script is built, QKSceneViewController supplies the
 * panel and its grid, and QKIndexCardPane fills the grid with cards. Clicks, keys and focus
 * changes go to the card widgets, and the tests check that edits reach the right scene as one undo
 * step. Focus drives the editing: a field of a selected card starts an edit when it gains the
 * focus and commits when it loses it. Qt delivers much of this through events, so the tests call
 * processEvents() before looking at the result.
 */
#include "indexcards/qt/QKIndexCardPane.h"

#include "board/qt/QKBoardView.h"
#include "board/qt/QKRozovEdoStripView.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "indexcards/qt/QKIndexCardCellView.h"
#include "indexcards/qt/QKIndexCardPaneViewController.h"
#include "outline/qt/QKOutlineCellView.h"
#include "outline/qt/QKOutlinePane.h"
#include "outline/qt/QKSceneView.h"
#include "outline/qt/QKSceneViewController.h"
#include "outline/qt/VZCollectionView.h"
#include "script/document/QSScriptBoardFactory.h"
#include "script/text/QSSPTextData.h"
#include "script/undo/QSScenePropertyUndoObject.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakeCommandUIObject.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/InMemoryClipboard.h"
#include "support/core/RecordingContextMenus.h"
#include "support/core/ScopedFake.h"
#include "support/script/ScriptTextFixture.h"
#include "support/views/qt/view/PaintCounter.h"
#include "views/edit/QSEdit.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace qs::test {
namespace {

// Writes down the parameters of one kind of notification.
class NotificationLog : public QSObserver {
public:
    void Notify(const QSNotification& notification) override {
        mParams.push_back(notification.GetParam());
    }
    std::vector<std::string> mParams;
};

// Index cards of scenes "S0" … with an action line each, in a shown panel.
class QKIndexCardPaneTest : public ScriptTextTest {
protected:
    void SetUp() override {
        // Installed before any scene exists, so that every edit in these tests can be undone.
        QSInstallSceneUndoMakers();
        BuildScenes(8);
    }
    void TearDown() override {
        // The pane was built on the controller's collection view and has to go before it.
        mPane.reset();
        mController.reset();
    }
    // Can be called again within a test. References from Grid(), Controller() or Card() belong to
    // the old panel and must not be used afterwards.
    void BuildScenes(int count, QSize panel = QSize(820, 500), bool actions = true) {
        mPane.reset();
        mController.reset();
        std::vector<Paragraph> paragraphs;
        for (int n = 0; n < count; ++n) {
            paragraphs.push_back({QSElement::kSceneHeading, "S" + std::to_string(n)});
            if (actions)
                paragraphs.push_back({QSElement::kAction, "a" + std::to_string(n)});
        }
        Build(paragraphs);
        // Drops what building the script may have recorded, so that CanUndo() speaks of the test's
        // own edits.
        mScript->GetUndoMgr().ClearUndo();
        mController = std::make_unique<QKSceneViewController>(mScript.get());
        mController->view()->resize(panel);
        mController->view()->show();
        // A steady viewport width, whether the cards fill it or not.
        Grid().enclosingScrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // Lets the panel take its size first; the pane works out its cards from the width of the
        // viewport.
        QApplication::processEvents();
        mPane = std::make_unique<QKIndexCardPane>(mController->collectionView(), mScript.get());
        QApplication::processEvents();
    }
    VZCollectionView& Grid() { return *mController->collectionView(); }
    QKIndexCardPaneViewController& Controller() { return *mPane->GetCardController(); }
    int ViewportWidth() { return Grid().enclosingScrollArea()->viewport()->width(); }
    // Makes the viewport the width: the panel around it keeps its margins and scroll bar.
    void SetViewportWidth(int width) {
        QWidget& panel = *mController->view();
        // Adds the difference to the panel. If a panel 820 wide had a viewport of 780, asking for
        // 800 would make the panel 840.
        panel.resize(panel.width() + width - ViewportWidth(), panel.height());
        QApplication::processEvents();
    }
    QKIndexCardCellView* Card(int index) {
        // A card far out of view has no widget, so it is scrolled in before it is asked for.
        Grid().scrollToCellAtIndex(index);
        return qobject_cast<QKIndexCardCellView*>(Grid().cellAtIndex(uint64_t(index)));
    }
    std::string Headings() {
        std::string headings;
        for (int n = 0; n < mScript->GetSceneCount(); ++n)
            headings += (n ? " " : "") + mScript->GetScene(n).GetSceneHeading();
        return headings;
    }
    // Selects the card and gives its summary the focus, as a second click does.
    QKIndexSummaryTextView& EditSummary(int index) {
        // The card must be selected first: the summary of an unselected card does not keep the
        // focus.
        Grid().selectCellAtIndex(uint64_t(index), true);
        QKIndexSummaryTextView& summary = *Card(index)->summaryView();
        summary.setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        return summary;
    }
    void EndEdit() {
        // Takes the focus from the field, which is what commits the edit.
        Grid().setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }

    // Declared before the controller and the pane, so it is still in place while they are
    // destroyed.
    ScopedFake<QSClipboardImp, InMemoryClipboard> mClipboard;
    std::unique_ptr<QKSceneViewController> mController;
    std::unique_ptr<QKIndexCardPane> mPane;
};

TEST_F(QKIndexCardPaneTest, CardsShareTheWidthFiveWideToThreeHigh) {
    SetViewportWidth(800);
    // Counts outside 1 to 11 are the default 2.
    const std::vector<std::pair<int, int>> cases = {{4, 4}, {1, 1}, {11, 11}, {0, 2}, {12, 2}};
    for (const auto& [chosen, shown] : cases) {
        SCOPED_TRACE(chosen);
        mPane->SetCardsAcross(chosen);
        QApplication::processEvents();
        EXPECT_EQ(mPane->GetCardsAcross(), shown);
        EXPECT_EQ(mScript->GetSPText()->GetTextData().GetCardsAcross(), shown);
        EXPECT_EQ(Grid().numberOfColumns(), uint64_t(shown));
        // Whole pixels: 800 / 11 is 72, and the height is 72 - 28.8 = 43.2, cut to 43. For the
        // default of two, a card is 400 by 240.
        const int width = 800 / shown;
        EXPECT_EQ(mPane->GetCellSize().x, width);
        EXPECT_EQ(mPane->GetCellSize().y, int(width - 0.4 * width));
    }
    mPane->SetCardsAcross(4);
    EXPECT_EQ(mPane->GetCellSize().x, 200);
    EXPECT_EQ(mPane->GetCellSize().y, 120);
    // The count stays at 4 while the width grows, so the cards do: 1000 / 4 = 250, and 250 - 100 =
    // 150.
    SetViewportWidth(1000);
    EXPECT_EQ(mPane->GetCellSize().x, 250);
    EXPECT_EQ(mPane->GetCellSize().y, 150);
    EXPECT_EQ(Card(0)->size(), QSize(250, 150));
}

TEST_F(QKIndexCardPaneTest, ACardShowsItsSceneAndHidesTheSummaryWhenTooLow) {
    mScript->GetScene(1).SetSummaryText("Meets the duke");
    // The summary was set on the scene directly, and the cards have to be told to read it again.
    mPane->ReloadData();
    QKIndexCardCellView& card = *Card(1);
    EXPECT_EQ(card.sceneHeading()->text(), "S1");
    // Just the prefix, because the number itself depends on how the script is laid out.
    EXPECT_EQ(card.pageNumber()->text().left(2), "p.");
    EXPECT_EQ(card.summaryView()->toPlainText(), "Meets the duke");
    EXPECT_FALSE(card.summaryView()->isReadOnly());
    // The fields give way in turn: at 40 high the summary goes, at 8 the heading too, and at 150
    // both come back.
    card.resize(card.width(), 40);
    EXPECT_TRUE(card.summaryView()->isHidden());
    EXPECT_FALSE(card.sceneHeading()->isHidden());
    card.resize(card.width(), 8);
    EXPECT_TRUE(card.sceneHeading()->isHidden());
    card.resize(card.width(), 150);
    EXPECT_FALSE(card.summaryView()->isHidden());
    EXPECT_FALSE(card.sceneHeading()->isHidden());
    EXPECT_GE(card.summaryView()->height(), QKIndexCardCellView::kLeastSummaryHeight);
}

TEST_F(QKIndexCardPaneTest, AHeadingCommitsUpperCaseInOneUndoStepAndNamesItsScene) {
    NotificationLog changes;
    QSNotificationCenter::The().AddObserver(&changes, QSNotificationNames::kScenePropertiesChanged,
                                            mScript.get());
    // Taken before the edit. "S0\ra0\r" is six characters, and so is scene 1, so scene 2 starts at
    // 12 and the post must carry "12".
    const std::string offset = std::to_string(mScript->GetScene(2).GetParagraphIndex());
    Grid().selectCellAtIndex(2, true);
    QLineEdit& heading = *Card(2)->sceneHeading();
    heading.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kHeadingField);
    // At the front, so that the typed text goes before "S2".
    heading.setCursorPosition(0);
    QTest::keyClicks(&heading, "int. ");
    // The capitals appear while typing, before anything is committed.
    EXPECT_EQ(heading.text(), "INT. S2");
    QTest::keyClick(&heading, Qt::Key_Return);
    // Removed before the undo, whose own posts are not part of the check, and before the log goes
    // out of scope.
    QSNotificationCenter::The().RemoveObserver(&changes, "");
    EXPECT_EQ(mScript->GetScene(2).GetSceneHeading(), "INT. S2");
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
    EXPECT_EQ(changes.mParams, std::vector<std::string>{offset});
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(2).GetSceneHeading(), "S2");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QKIndexCardPaneTest, AStoredCountOutsideTheOfferedOnesShowsTheDefault) {
    for (const int stored : {0, 50, 7}) {
        SCOPED_TRACE(stored);
        // Written straight into the document, past the check in SetCardsAcross(), so the new pane
        // has to reject 0 and 50 itself when it reads them.
        mScript->GetSPText()->GetTextData().SetCardsAcross(stored);
        // The old pane leaves the collection view before the next one takes it over.
        mPane.reset();
        mPane = std::make_unique<QKIndexCardPane>(mController->collectionView(), mScript.get());
        EXPECT_EQ(mPane->GetCardsAcross(), stored == 7 ? 7 : QSIndexCardPane::kDefaultCardsAcross);
    }
}

TEST_F(QKIndexCardPaneTest, AFirstClickSelectsTheCardWithoutACaret) {
    QKIndexSummaryTextView& summary = *Card(3)->summaryView();
    // Asks for the focus while the card is not selected, as the first click on it does.
    summary.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(summary.hasFocus());
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
    EXPECT_TRUE(EditSummary(3).hasFocus());
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kSummaryField);
}

TEST_F(QKIndexCardPaneTest, ASummaryTypedOnACardCommitsToItsSceneInOneUndoStep) {
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> recorder(events);
    NotificationLog changes;
    QSNotificationCenter::The().AddObserver(&changes, QSNotificationNames::kScenePropertiesChanged,
                                            mScript.get());
    const std::string offset = std::to_string(mScript->GetScene(2).GetParagraphIndex());
    QKIndexSummaryTextView& summary = EditSummary(2);
    QTest::keyClicks(&summary, "They argue");
    EndEdit();
    QSNotificationCenter::The().RemoveObserver(&changes, "");
    EXPECT_EQ(mScript->GetScene(2).GetSummaryText(), "They argue");
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
    EXPECT_EQ(changes.mParams, std::vector<std::string>{offset});
    // Searched for rather than compared, since other events may have been reported too.
    EXPECT_NE(std::find(events.begin(), events.end(), "EditIndexCardSummary"), events.end());
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(2).GetSummaryText(), "");
    // Ten typed characters came back in one undo, with no step left behind.
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
    // An edit that changes nothing records nothing.
    EditSummary(4);
    EndEdit();
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QKIndexCardPaneTest, TheCardEditReadsAndWritesTheFieldItsEditBeganOn) {
    // The same edit object serves the whole test: it has no field at first, then a summary, then a
    // heading.
    QSEdit* edit = mPane->GetEditor();
    ASSERT_NE(edit, nullptr);
    // Before any edit there is no text, and writing changes nothing.
    EXPECT_EQ(edit->GetText(), "");
    edit->SetText("Nobody reads this");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());

    // Editing the summary of a card shows it, selects it alone and focuses its summary.
    Grid().selectCellAtIndex(0, true);
    mScript->GetScene(5).SetSummaryText("Old plan");
    // Leaves the two steps made through the edit as the sole ones to undo later.
    mScript->GetUndoMgr().ClearUndo();
    mPane->ReloadData();
    mPane->BeginEditingSummary(5, {0, 0});
    QApplication::processEvents();
    EXPECT_EQ(Grid().selection(), (std::set<uint64_t>{5}));
    ASSERT_TRUE(Card(5)->summaryView()->hasFocus());
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kSummaryField);
    EXPECT_EQ(edit->GetText(), "Old plan");
    edit->SetText("They run");
    // SetText() stores its text at once, without waiting for the edit to end.
    EXPECT_EQ(mScript->GetScene(5).GetSummaryText(), "They run");
    // The summary goes on being edited, the caret at its start, and what is typed next is kept
    // too.
    QTest::keyClicks(Card(5)->summaryView(), "Now ");
    mPane->EndEditing();
    EXPECT_EQ(mScript->GetScene(5).GetSummaryText(), "Now They run");
    // The card, not its field, has the focus once the edit ends.
    EXPECT_TRUE(Card(5)->hasFocus());
    // Two steps: the text set through the edit, and the four characters typed after it.
    mScript->GetUndoMgr().Undo();
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(5).GetSummaryText(), "Old plan");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());

    // The heading, upper-cased as typing it would be.
    mPane->BeginEditSceneHeading(2, {0, 0});
    QApplication::processEvents();
    ASSERT_TRUE(Card(2)->sceneHeading()->hasFocus());
    EXPECT_EQ(edit->GetText(), "S2");
    edit->SetText("int. roof");
    EXPECT_EQ(mScript->GetScene(2).GetSceneHeading(), "INT. ROOF");
    // Taken back while the heading is still being edited; setting it made one step.
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(mScript->GetScene(2).GetSceneHeading(), "S2");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QKIndexCardPaneTest, EndingGivesTheFocusOnlyToACardTheCardEditIsEditing) {
    mPane->BeginEditSceneHeading(1, {0, 0});
    // Ends the heading edit by focus, not through the pane, so card 1 must not be remembered as
    // the card being edited.
    EndEdit();
    // Another card's summary, edited by a click rather than through the pane.
    EditSummary(4);
    // The summary of card 4 is closed all the same, but the focus goes to the grid, as the pane
    // did not begin this edit.
    mPane->EndEditing();
    EXPECT_TRUE(Grid().hasFocus());
    EXPECT_FALSE(Card(1)->hasFocus());

    // Nothing edited: a widget elsewhere keeps the focus.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    // A widget has the focus only while its window is active, so the check needs the second window
    // to become active first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    elsewhere.setFocus();
    mPane->EndEditing();
    EXPECT_TRUE(elsewhere.hasFocus());
}

TEST_F(QKIndexCardPaneTest, ASummaryEditStaysWithItsSceneWhenAnotherPaneInsertsOneBeforeIt) {
    QKIndexSummaryTextView& summary = EditSummary(3);
    QTest::keyClicks(&summary, "Later");
    // Another pane puts a new scene at the top; the refresh leaves the typing alone.
    mScript->InsertSceneBefore(0);
    // The scene list must count the new scene before the change is announced, or the cards would
    // be refreshed from old indexes.
    mScript->RebuildSceneList();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptChanged,
                                                 mText->AsSubject());
    // S2 is now at index 3, the place of this card, yet the refresh must not put the summary of S2
    // over the open edit.
    EXPECT_EQ(summary.toPlainText(), "Later");
    EndEdit();
    // S3 went from index 3 to 4, and the typing followed it. The pane in QSScenePaneAreaTest ends
    // its edit in the same case.
    EXPECT_EQ(mScript->GetScene(4).GetSceneHeading(), "S3");
    EXPECT_EQ(mScript->GetScene(4).GetSummaryText(), "Later");
    EXPECT_EQ(mScript->GetScene(3).GetSummaryText(), "");
}

TEST_F(QKIndexCardPaneTest, ASummaryEditWhoseSceneIsGoneEndsWithoutACommit) {
    QKIndexSummaryTextView& summary = EditSummary(3);
    QTest::keyClicks(&summary, "Lost");
    mScript->DeleteScene(3);
    mScript->RebuildSceneList();
    QSNotificationCenter::The().PostNotification(QSNotificationNames::kScriptChanged,
                                                 mText->AsSubject());
    // The edit ends with the refresh, before any focus change could commit it.
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kNoField);
    // The card shows the scene now at its place; the typing reaches no scene.
    EXPECT_EQ(Card(3)->sceneHeading()->text(), "S4");
    EXPECT_EQ(Card(3)->summaryView()->toPlainText(), "");
    // Moves the focus as a user would, to show that this too writes "Lost" nowhere. S4, now at
    // index 3, would be the scene to receive it by mistake.
    EndEdit();
    EXPECT_EQ(Headings(), "S0 S1 S2 S4 S5 S6 S7");
    for (int n = 0; n < mScript->GetSceneCount(); ++n)
        EXPECT_EQ(mScript->GetScene(n).GetSummaryText(), "") << n;
}

TEST_F(QKIndexCardPaneTest, TabMovesFromHeadingToSummaryToTheNextCard) {
    Grid().selectCellAtIndex(4, true);
    QLineEdit& heading = *Card(4)->sceneHeading();
    heading.setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::keyClick(&heading, Qt::Key_Tab);
    EXPECT_TRUE(Card(4)->summaryView()->hasFocus());
    EXPECT_EQ(mPane->GetEditingFieldKind(), QSScenePane::kSummaryField);
    // From the summary of card 4 the next field is on another card, so the selection has to move
    // to 5 along with the focus.
    QTest::keyClick(Card(4)->summaryView(), Qt::Key_Tab);
    EXPECT_TRUE(Card(5)->sceneHeading()->hasFocus());
    EXPECT_EQ(Grid().selection(), (std::set<uint64_t>{5}));
    // Tab types nothing into the summary it leaves.
    EXPECT_EQ(Card(4)->summaryView()->toPlainText(), "");
    // The way back mirrors the way there: heading 5, summary 4, heading 4.
    QTest::keyClick(Card(5)->sceneHeading(), Qt::Key_Backtab);
    EXPECT_TRUE(Card(4)->summaryView()->hasFocus());
    QTest::keyClick(Card(4)->summaryView(), Qt::Key_Backtab);
    EXPECT_TRUE(Card(4)->sceneHeading()->hasFocus());
    // Backtab in the first card's heading goes nowhere.
    EndEdit();
    Grid().selectCellAtIndex(0, true);
    Card(0)->sceneHeading()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Card(0)->sceneHeading(), Qt::Key_Backtab);
    EXPECT_TRUE(Card(0)->sceneHeading()->hasFocus());
}

TEST_F(QKIndexCardPaneTest, ScriptCardsShowTheScriptReadOnlyAndTabFromHeadingToHeading) {
    mPane->SetDisplayMode(QSScenePane::kScriptCards);
    QApplication::processEvents();
    QKIndexCardCellView& card = *Card(2);
    // The text of the scene without its heading.
    EXPECT_EQ(card.summaryView()->toPlainText(), "a2\n\n");
    EXPECT_TRUE(card.summaryView()->isReadOnly());
    Grid().selectCellAtIndex(2, true);
    // The card is selected this time, so the focus is refused because the text is read-only.
    card.summaryView()->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_FALSE(card.summaryView()->hasFocus());
    card.sceneHeading()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(card.sceneHeading(), Qt::Key_Tab);
    EXPECT_TRUE(Card(3)->sceneHeading()->hasFocus());
    // The last card's heading has no field after it.
    EndEdit();
    Grid().selectCellAtIndex(7, true);
    Card(7)->sceneHeading()->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(Card(7)->sceneHeading(), Qt::Key_Tab);
    EXPECT_TRUE(Card(7)->sceneHeading()->hasFocus());
    // Send to Script is for summaries only, even with a summary selected.
    mScript->GetScene(7).SetSummaryText("x");
    auto item = std::make_shared<FakeCommandUIObject>(1702);
    QSCommandUIObject command(item);
    // The same item is updated twice: first it must be switched off for script cards, then on
    // again for summary cards, with the summary unchanged in between.
    Controller().updateCommand(command);
    EXPECT_FALSE(item->mEnabled);
    mPane->SetDisplayMode(QSScenePane::kSummaryCards);
    Grid().selectCellAtIndex(7, true);
    Controller().updateCommand(command);
    EXPECT_TRUE(item->mEnabled);
}

TEST_F(QKIndexCardPaneTest, TheEmptySpaceLiesUnderOrBesideTheLastCardOrNowhere) {
    // Seven cards in rows of three leave card 6 alone in the third row, with space under it in a
    // panel 900 high.
    BuildScenes(7, QSize(620, 900));
    mPane->SetCardsAcross(3);
    QApplication::processEvents();
    const QRect last = Grid().rectForCellAtIndex(6);
    const QSGenericPoint<int> below = mPane->GetEmptySpacePoint();
    // bottom() is the last pixel row inside a QRect, so 1 more is the first row below the card and
    // the point lies 5 further down, at the middle of its width. It is given in window
    // coordinates.
    const QPoint expected = Grid().mapTo(Grid().window(), QPoint(last.x() + last.width() / 2,
                                                                 last.bottom() + 1 + 5));
    EXPECT_EQ(below.x, expected.x());
    EXPECT_EQ(below.y, expected.y());
    // Six scenes fill two rows; a panel showing just them has no empty space.
    BuildScenes(6, QSize(620, 100));
    mPane->SetCardsAcross(3);
    QApplication::processEvents();
    // There is no point to return, and the pane says so by throwing.
    EXPECT_THROW(mPane->GetEmptySpacePoint(), std::invalid_argument);
}

TEST_F(QKIndexCardPaneTest, ChoosingASizeStoresItRebuildsTheCardsAndChecksIt) {
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> recorder(events);
    NotificationLog modified;
    QSNotificationCenter::The().AddObserver(&modified, QSNotificationNames::kDocModified,
                                            mText->AsSubject());
    // The size is read from the title of the chosen item.
    QAction twelve("12");
    Controller().setSize(&twelve);
    QSNotificationCenter::The().RemoveObserver(&modified, "");
    EXPECT_NE(std::find(events.begin(), events.end(), "ChangeSummarySize"), events.end());
    // The choice has to reach the pane, the document, which is then marked as modified, and the
    // widgets of the cards.
    EXPECT_EQ(mPane->GetFont().GetSize(), 12);
    EXPECT_EQ(mScript->GetSPText()->GetTextData().GetCardFont().GetSize(), 12);
    EXPECT_FALSE(modified.mParams.empty());
    EXPECT_EQ(Card(0)->summaryView()->font().pointSize(), 12);
    auto item = std::make_shared<FakeCommandUIObject>(50011);
    item->mTitle = "12";
    QSCommandUIObject command(item);
    Controller().updateCommand(command);
    EXPECT_TRUE(item->mChecked);
    item->mTitle = "Other";
    // A title that is no number matches no size, and the check mark left from "12" has to be
    // cleared.
    Controller().updateCommand(command);
    EXPECT_FALSE(item->mChecked);
}

TEST_F(QKIndexCardPaneTest, TheCardsAcrossItemsSetAndCheckTheCount) {
    // Qt marks a menu shortcut with "&", so the count has to be read from "&4" as 4.
    QAction four("&4");
    Controller().changeCardsAcross(&four);
    EXPECT_EQ(mPane->GetCardsAcross(), 4);
    auto item = std::make_shared<FakeCommandUIObject>(17041);
    QSCommandUIObject command(item);
    for (const auto& [title, checked] :
         std::vector<std::pair<std::string, bool>>{{"4", true}, {"2", false}, {"x", false}}) {
        SCOPED_TRACE(title);
        item->mTitle = title;
        Controller().updateCommand(command);
        // The items stay enabled whatever their title; just the check mark depends on the count.
        EXPECT_TRUE(item->mEnabled);
        EXPECT_EQ(item->mChecked, checked);
    }
    // A title that is no count gives the default.
    QAction other("Other");
    Controller().changeCardsAcross(&other);
    EXPECT_EQ(mPane->GetCardsAcross(), QSIndexCardPane::kDefaultCardsAcross);
}

TEST_F(QKIndexCardPaneTest, TheContextMenuLeavesTheFieldsEditableAsTheyWere) {
    Grid().selectCellAtIndex(1, true);
    QKIndexCardCellView& card = *Card(1);
    // The menu does not open offscreen without a click: its fields are put back all the same.
    Controller().handleContextMenu(card.geometry().center());
    EXPECT_FALSE(card.sceneHeading()->isReadOnly());
    EXPECT_FALSE(card.summaryView()->isReadOnly());
}

// A scene inserted from a card's own menu rebuilds every card, the one under the pointer too.
TEST_F(QKIndexCardPaneTest, ASceneInsertedFromACardsMenuRebuildsTheCardsSafely) {
    ScopedFake<QSContextMenuFactory, RecordingContextMenus> menus;
    // The recorded menu answers at once with 1701, the command for a new scene.
    menus->mChoice = 1701;
    const int scenes = mScript->GetSceneCount();
    // Kept as a point, since the card it comes from may not survive the command.
    const QPoint center = Card(1)->geometry().center();
    // The card is looked up from the position of the mouse, so the real cursor has to be over it.
    QCursor::setPos(Grid().mapToGlobal(center));
    ASSERT_EQ(Grid().indexOfCellAtMouse(), 1u);
    Controller().handleContextMenu(center);
    ASSERT_EQ(menus->mShown.size(), 1u);
    EXPECT_EQ(mScript->GetSceneCount(), scenes + 1);
    // Fetched anew: the earlier widget may have been replaced while its own menu was being
    // handled.
    ASSERT_NE(Card(1), nullptr);
    EXPECT_FALSE(Card(1)->sceneHeading()->isReadOnly());
}

TEST_F(QKIndexCardPaneTest, AColourChosenOnTheCardsReachesTheRozovEdoAndTheOutline) {
    // The script's Rozov Edo, its scene card of scene 2 selected, and its outline, beside the
    // cards.
    ScopedFake<QSMainThreadDispatcher, FakeMainThreadDispatcher> mainThread;
    const auto strip = std::make_shared<QSRozovEdoDisplayBoard>();
    mScript->SetLoaded(true);
    mScript->AddBoard(QSScriptBoardFactory::kRozovEdo, strip);
    // The board makes its scene cards here; their ids are read below, one for each of the eight
    // scenes.
    strip->RefreshItems();
    QKRozovEdoStripView stripView(strip);
    stripView.setAttribute(Qt::WA_DontShowOnScreen);
    stripView.resize(1000, 120);
    stripView.show();
    const std::list<QSUUID> sceneCards = strip->GetSceneItemIdList();
    ASSERT_EQ(sceneCards.size(), 8u);
    strip->SelectItem(strip->FindListItem(*std::next(sceneCards.begin(), 2)));
    QKSceneViewController outlineController(mScript.get());
    outlineController.view()->resize(500, 400);
    outlineController.view()->show();
    // Declared after its controller, and so destroyed before it.
    QKOutlinePane outline(outlineController.collectionView(), mScript.get());
    VZCollectionView& rows = *outlineController.collectionView();
    rows.scrollToCellAtIndex(2);
    QWidget* row = rows.cellAtIndex(2);
    ASSERT_NE(row, nullptr);
    // Finishes the work and painting of the set-up before the counters start, so that the paints
    // counted later come from the colour.
    mainThread->Drain();
    QApplication::processEvents();

    PaintCounter stripPaints(stripView.boardView());
    PaintCounter rowPaints(*row);
    Grid().selectCellAtIndex(2, true);
    EXPECT_TRUE(mPane->DoCommand(1426));
    QApplication::processEvents();
    EXPECT_EQ(mScript->GetScene(2).GetColor().GetColor(), QSColor::kRed);
    EXPECT_GT(stripPaints.mPaints, 0);
    EXPECT_GT(rowPaints.mPaints, 0);

    // The undo is told as a change of the script: the outline redraws the row or rebuilds it.
    const int painted = rowPaints.mPaints;
    mScript->GetUndoMgr().Undo();
    QApplication::processEvents();
    EXPECT_EQ(mScript->GetScene(2).GetColor().GetColor(), QSColor::kNone);
    // The old pointer is compared and not followed, because a rebuild may have deleted the row.
    EXPECT_TRUE(rows.cellAtIndex(2) != row || rowPaints.mPaints > painted);
}

TEST_F(QKIndexCardPaneTest, ADragMovesTheScenesToTheDropInOneUndoStep) {
    mPane->SetCardsAcross(4);
    QApplication::processEvents();
    VZCollectionView& grid = Grid();
    grid.selectCellAtIndex(0, true);
    // False adds card 1 to the selection, where true would replace it.
    grid.selectCellAtIndex(1, false);
    const std::unique_ptr<QMimeData> data = Controller().startDrag(grid);
    ASSERT_NE(data, nullptr);
    // Past the middle of card 3 the drop goes after it.
    const QRect fourth = grid.rectForCellAtIndex(3);
    // Has to come before receiveDrag(): it sets the drop cell that the drop then uses.
    Controller().updateDropCellForDragAt(QPoint(fourth.right() - 2, fourth.center().y()));
    EXPECT_EQ(Controller().dropCell(), 4);
    Controller().receiveDrag(grid, *data, VZCollectionView::kSceneDragType);
    // Gap 4 is counted with S0 and S1 still in front; once they are taken out, they go in at 4 - 2
    // = 2.
    EXPECT_EQ(Headings(), "S2 S3 S0 S1 S4 S5 S6 S7");
    mScript->GetUndoMgr().Undo();
    EXPECT_EQ(Headings(), "S0 S1 S2 S3 S4 S5 S6 S7");
    EXPECT_FALSE(mScript->GetUndoMgr().CanUndo());
}

TEST_F(QKIndexCardPaneTest, ManyScenesKeepOnlyTheShownCardsAsWidgets) {
    // Headings alone keep the script's own layout quick; the benchmark takes 2,000 scenes.
    BuildScenes(600, QSize(820, 500), false);
    mPane->SetCardsAcross(4);
    QApplication::processEvents();
    EXPECT_EQ(Grid().numberOfCells(), 600u);
    // Goes to the last of 150 rows and later back to the first, so cards must show the right scene
    // after a long jump either way.
    EXPECT_EQ(Card(599)->sceneHeading()->text(), "S599");
    EXPECT_LT(Grid().visibleCells().size(), 60u);
    // Counts the card widgets the grid holds, hidden ones included. The limits are loose, but far
    // below 600.
    EXPECT_LT(Grid().findChildren<QKIndexCardCellView*>(Qt::FindDirectChildrenOnly).size(), 120);
    EXPECT_EQ(Card(0)->sceneHeading()->text(), "S0");
}

TEST_F(QKIndexCardPaneTest, TheSceneViewIsTheCardsPanelInEitherModeAndTheOutlinesElse) {
    QKSceneView cards(std::make_unique<QKSceneViewController>(mScript.get()));
    cards.MakePane<QKIndexCardPane>();
    ASSERT_NE(dynamic_cast<QKIndexCardPane*>(cards.GetPane()), nullptr);
    EXPECT_EQ(cards.GetDisplayPane(), cards.GetPane()->GetCorePane());
    EXPECT_EQ(cards.GetPanelType(), QSPanelType::kIndexCards);
    // The mode changes what a card shows, not the kind of panel.
    cards.GetPane()->GetCorePane()->SetDisplayMode(QSScenePane::kScriptCards);
    EXPECT_EQ(cards.GetPanelType(), QSPanelType::kIndexCards);

    QKSceneView outline(std::make_unique<QKSceneViewController>(mScript.get()));
    outline.MakePane<QKOutlinePane>();
    ASSERT_NE(outline.GetDisplayPane(), nullptr);
    EXPECT_EQ(dynamic_cast<QKIndexCardPane*>(outline.GetPane()), nullptr);
    // The same sort of view and controller gives another panel type here, so the answer depends on
    // the pane that was made.
    EXPECT_EQ(outline.GetPanelType(), QSPanelType::kOutline);
}

} // namespace
} // namespace qs::test
