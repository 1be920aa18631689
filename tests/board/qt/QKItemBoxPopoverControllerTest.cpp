// The card popover: a request shows the cards in order and a second one hides them, an empty
// set shows nothing, the stack is rebuilt only when its order changes, and a popover shown by
// hovering stays while the pointer is over its source or itself.
#include "board/qt/QKItemBoxPopoverController.h"

#include "BoardViewFixture.h"
#include "board/model/QSItem.h"
#include "board/qt/QKItemBox.h"
#include "core/lists/QSListItem.h"
#include "support/board/BoardFixture.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

using qs::test::BoardTest;
using qs::test::BoardViewTest;

namespace {

// Puts three cards on a board and a view filling an 800 x 600 window. The page goals 2, 2 and 1
// give the popover both a smaller goal and a tie to order. The tests move the pointer by setting
// mPointer, in window coordinates.
class PopoverTest : public BoardTest {
protected:
    PopoverTest() {
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
        mWindow.setAttribute(Qt::WA_DontShowOnScreen);
        mWindow.resize(800, 600);
        mView->setGeometry(0, 0, 800, 600);
        mWindow.show();
        mA = Card("A", 2);
        mB = Card("B", 2);
        mC = Card("C", 1);
        // The function reads mPointer each time it is called, so a test can move the pointer while
        // a popover is up. The controller wants global coordinates, hence the mapping.
        mPopover->setPointerSource([this] { return mWindow.mapToGlobal(mPointer); });
    }
    QSUUID Card(const std::string& name, double goal) {
        const QSUUID id = AddCard(*mBoard, name, {0, 0, 240, 100});
        mScript.FindListItem(id)->GetAttributeValue(QSListItemKeys::kPageGoal)->SetValue(goal);
        return id;
    }
    // The set and the rectangle are captured by value and stay as given. A test whose set changes
    // later has to replace mGetListItemIDs with its own function.
    QSItemBoxPopoverDatasource Source(std::set<QSUUID> ids, QSGenericRect<int> rect) {
        QSItemBoxPopoverDatasource source;
        source.mBoard = mBoard;
        source.mGetListItemIDs = [ids] { return ids; };
        source.mGetRect = [rect] { return rect; };
        source.mUpdateCursor = [this] { ++mCursorUpdates; };
        return source;
    }
    std::vector<QSUUID> Shown() const {
        std::vector<QSUUID> ids;
        for (QKItemBox* card : mPopover->cards())
            ids.push_back(card->GetID());
        return ids;
    }

    std::shared_ptr<qs::test::TestBoard> mBoard = std::make_shared<qs::test::TestBoard>();
    QWidget mWindow;
    QWidget* mView = new QWidget(&mWindow);
    QKItemBoxPopoverController* mPopover = QKItemBoxPopoverController::ForWindow(&mWindow);
    // Outside the source rectangles used below, the rightmost of which ends at x 640, so a test
    // about hovering must place the pointer itself.
    QPoint mPointer{700, 500};
    int mCursorUpdates = 0;
    QSUUID mA, mB, mC;
};

TEST_F(PopoverTest, ARequestShowsTheCardsInOrderAndASecondOneHidesThem) {
    EXPECT_EQ(QKItemBoxPopoverController::ForWindow(&mWindow), mPopover) << "one per window";
    mPopover->showPopoverInView(mView, 3, Source({mA, mB, mC}, {100, 100, 240, 100}));
    ASSERT_TRUE(mPopover->isShown());
    // Equal goals stand in the set's order, after the smaller one.
    std::vector<QSUUID> expected{mA, mB};
    // A and B tie at goal 2, and the test cannot know which of their ids is the smaller, so the
    // pair is sorted by the same operator that orders the set.
    if (expected[1] < expected[0])
        std::swap(expected[0], expected[1]);
    expected.insert(expected.begin(), mC);
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(mCursorUpdates, 1);
    for (QKItemBox* card : mPopover->cards())
        EXPECT_TRUE(card->HasFocus()) << "the popover's cards are live";
    // Below the source, inside the window.
    EXPECT_GE(mPopover->stackView()->y(), 200);
    // The source ends at 100 + 100 = 200, and the window is 600 high.
    EXPECT_LE(mPopover->stackView()->geometry().bottom(), 600);

    // The same view, cards and rectangle count as the second request and close the popover. The
    // cursor callback has then run once for showing and once for hiding.
    mPopover->showPopoverInView(mView, 3, Source({mA, mB, mC}, {100, 100, 240, 100}));
    EXPECT_FALSE(mPopover->isShown());
    EXPECT_EQ(mCursorUpdates, 2);

    // Closed, the popover leaves its cards unfocused on their own board.
    for (const QSUUID& id : {mA, mB, mC})
        EXPECT_FALSE(mBoard->FindItem(id)->HasFocus());

    // Another source replaces the cards.
    mPopover->showPopoverInView(mView, 3, Source({mA}, {400, 100, 240, 100}));
    ASSERT_TRUE(mPopover->isShown());
    EXPECT_EQ(Shown(), std::vector<QSUUID>{mA});
    // Other cards at another place do not count as a second request: the popover stays up, and the
    // focus passes from the replaced card to the new one.
    mPopover->showPopoverInView(mView, 3, Source({mB}, {100, 100, 240, 100}));
    EXPECT_EQ(Shown(), std::vector<QSUUID>{mB});
    EXPECT_FALSE(mBoard->FindItem(mA)->HasFocus());
    EXPECT_TRUE(mBoard->FindItem(mB)->HasFocus());
}

TEST_F(PopoverTest, NothingToShowShowsNothing) {
    mPopover->showPopoverInView(mView, 3, Source({mA}, {100, 100, 240, 100}));
    ASSERT_TRUE(mPopover->isShown());
    // The popover of card A is still up here, so an empty set must also close what was shown
    // before.
    mPopover->showPopoverInView(mView, 3, Source({}, {400, 100, 240, 100}));
    EXPECT_FALSE(mPopover->isShown());
    // A link between cards has no place to be shown by.
    const QSUUID link = AddCard(*mBoard, "link", {0, 0, 240, 100}, 6);
    mPopover->showPopoverInView(mView, 3, Source({link}, {400, 100, 240, 100}));
    EXPECT_FALSE(mPopover->isShown());
    EXPECT_TRUE(mPopover->cards().empty());
}

TEST_F(PopoverTest, AnUnchangedOrderKeepsItsCardsAndAnEmptiedOneCloses) {
    std::set<QSUUID> ids{mA, mC};
    QSItemBoxPopoverDatasource source = Source({}, {100, 100, 240, 100});
    // Reads the local set by reference, so the changes to ids below reach the popover at its next
    // updateStack.
    source.mGetListItemIDs = [&ids] { return ids; };
    mPopover->showPopoverInView(mView, 3, std::move(source));
    // A copy of the widget pointers. Comparing them afterwards tells kept card views from rebuilt
    // ones, which equal ids would not.
    const std::vector<QKItemBox*> cards = mPopover->cards();
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_TRUE(mPopover->updateStack());
    EXPECT_EQ(mPopover->cards(), cards);
    // The order goes from C, A to A alone, so the stack is rebuilt. updateStack returns true while
    // a card is left and false once the set is empty.
    ids = {mA};
    EXPECT_TRUE(mPopover->updateStack());
    EXPECT_EQ(Shown(), std::vector<QSUUID>{mA});
    EXPECT_TRUE(mBoard->FindItem(mA)->HasFocus()) << "still shown, still live";
    EXPECT_FALSE(mBoard->FindItem(mC)->HasFocus());
    ids.clear();
    EXPECT_FALSE(mPopover->updateStack());
}

TEST_F(PopoverTest, AHoveredPopoverStaysWhileThePointerIsOverItsSourceOrItself) {
    EXPECT_TRUE(mPopover->resetInView(mView, 3, Source({mA}, {100, 100, 240, 100})));
    EXPECT_TRUE(mPopover->isTimerActive());
    EXPECT_FALSE(mPopover->resetInView(mView, 3, Source({mA}, {100, 100, 240, 100})))
        << "the wait runs already";

    mPointer = {150, 150};
    // Called by hand instead of waiting. The tests pass false when the first wait ends and true
    // for the repeated check of a popover already shown.
    mPopover->expireTimer(false);
    ASSERT_TRUE(mPopover->isShown());
    EXPECT_TRUE(mPopover->isTimerActive()) << "now checked every half second";
    mPointer = mPopover->stackView()->geometry().center();
    mPopover->expireTimer(true);
    EXPECT_TRUE(mPopover->isShown());
    // Right of the source, which ends at x 340, and above the stack, which stands below the
    // source.
    mPointer = {700, 20};
    mPopover->expireTimer(true);
    EXPECT_FALSE(mPopover->isShown());
    EXPECT_FALSE(mPopover->isTimerActive());
}

TEST_F(PopoverTest, ANarrowSourceKeepsThePopoverOnlyWhileThePointerIsOverIt) {
    mPopover->resetInView(mView, 3, Source({mA}, {150, 150, 2, 100}));
    EXPECT_TRUE(mPopover->getPositioningRect().isEmpty());
    // The point lies inside the source's own rectangle, x 150 to 152 and y 150 to 250. What keeps
    // the popover closed is the empty positioning rectangle.
    mPointer = {150, 160};
    mPopover->expireTimer(false);
    EXPECT_FALSE(mPopover->isShown()) << "an empty rectangle holds no pointer";
}

TEST_F(PopoverTest, EscapeOrAGoneBoardClosesThePopover) {
    mPopover->showPopoverInView(mView, 3, Source({mA}, {100, 100, 240, 100}));
    ASSERT_TRUE(mPopover->isShown());
    QTest::keyClick(mPopover->stackView(), Qt::Key_Escape);
    EXPECT_FALSE(mPopover->isShown());

    mPopover->resetInView(mView, 3, Source({mA}, {100, 100, 240, 100}));
    mPointer = {150, 150};
    mPopover->expireTimer(false);
    ASSERT_TRUE(mPopover->isShown());
    // The board is taken from the script while mBoard can still name its id, and only then
    // released. The pointer stays over the source, so it is the board's absence that closes the
    // popover.
    mScript.RemoveBoard(mBoard->GetSubscriberID());
    mBoard.reset();
    mPopover->expireTimer(true);
    EXPECT_FALSE(mPopover->isShown());
}

TEST_F(BoardViewTest, AClickOnACardOfABoardThatDrawsItsCardsShowsThePopover) {
    const QSUUID card = AddCard(*mBoard, "card", {100, 100, 240, 100});
    mScript.FindListItem(card)->GetAttributeValue(QSListItemKeys::kPageGoal)->SetValue(1);
    QKItemBoxPopoverController* popover = mView->GetItemBoxPopoverController();
    ASSERT_NE(popover, nullptr);
    // Board point (200, 150) lies inside the card, which spans x 100 to 340 and y 100 to 200. The
    // click needs it in view coordinates.
    const QPoint onCard = mView->BoardToView({200, 150}).toPoint();

    // The Ruru Rired edits its cards in place: no popover.
    mView->ResetEditors();
    QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier, onCard);
    EXPECT_FALSE(popover->isShown());

    mBoard->mEditsInPlace = false;
    QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier, onCard);
    ASSERT_TRUE(popover->isShown());
    ASSERT_EQ(popover->cards().size(), 1u);
    EXPECT_EQ(popover->cards()[0]->GetID(), card);
    // Control held asks nothing of the popover; a second click hides it.
    QTest::mouseClick(mView, Qt::LeftButton, Qt::ControlModifier, onCard);
    EXPECT_TRUE(popover->isShown());
    QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier, onCard);
    EXPECT_FALSE(popover->isShown());
}

} // namespace
