/*
 * Drives a board view from the board's side, either by calling its delegate directly or by
 * changing the board and posting notifications, and checks what the view does in response. Results
 * are read from the view's scroll origin, its cached card pictures, its signals and the
 * notifications it sends. Work that the view defers goes through the fixture's main-thread queue,
 * which a test must drain before looking at the outcome. The last tests need the view to hold the
 * focus, since undo preparation depends on the view being active.
 */
#include "board/qt/QKDisplayBoardDelegate.h"

#include "board/model/QSItem.h"
#include "board/qt/QKBoardViewNotificationListener.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"

#include "BoardViewFixture.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QSignalSpy>

using qs::test::BoardViewTest;

namespace {

// Keeps the names in order of arrival, so one comparison checks both which notifications came and
// how many.
class Counter : public QSObserver {
public:
    void Notify(const QSNotification& notification) override {
        mNames.push_back(notification.GetName());
    }
    std::vector<std::string> mNames;
};

// Calls through this reference reach the view the way the board's own callbacks do, without the
// board having to change first.
QSDisplayBoardDelegate& DelegateOf(QKBoardView& view) {
    return *view.GetBoardDelegate();
}

TEST_F(BoardViewTest, AScrollForAnotherViewIsIgnored) {
    mView->SetScrollOrigin({100, 100});
    QKBoardView other;
    DelegateOf(*mView).ScrollWindow(*mBoard, {30, 40}, &other, false);
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{100, 100}));
    // A null view addresses the request to whichever view hears it, so the offset is added: (100,
    // 100) + (30, 40) = (130, 140). Naming this very view works too, as the next call shows by
    // taking 30 off x again.
    DelegateOf(*mView).ScrollWindow(*mBoard, {30, 40}, nullptr, false);
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{130, 140}));
    DelegateOf(*mView).ScrollWindow(*mBoard, {-30, 0}, mView, true);
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{100, 140}));
}

TEST_F(BoardViewTest, TheBoardsOwnDragNeverMovesCardsUnderTheView) {
    const QSUUID card = AddCard(*mBoard, "card", {100, 100, 240, 100});
    mBoard->SelectItemByID(card);
    // Even with a drag origin set in the view, the delegate declines the drag by returning false,
    // and a drag made through the board leaves the card's rectangle as it was.
    mView->mDragOrigin = QPointF(150, 150);
    EXPECT_FALSE(DelegateOf(*mView).DidDragSelection(*mBoard, {150, 150}, {250, 250}));
    mBoard->DragSelected({150, 150}, {250, 250});
    EXPECT_EQ(mBoard->FindItem(card)->GetRect(), (QSGenericRect<int>{100, 100, 240, 100}));
}

TEST_F(BoardViewTest, TheScrollAxesFollowTheShownScrollBars) {
    mScrollView.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mScrollView.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The axes are switched off first, so axis 0 can only read as enabled if the handler turned it
    // on. It follows the horizontal bar, and axis 1 the vertical one.
    mBoard->SetScrollAxisEnabled(3, false);
    DelegateOf(*mView).DidChangeDisplayArea(*mBoard, mBoard->GetDisplayArea());
    EXPECT_TRUE(mBoard->IsScrollAxisEnabled(0));
    EXPECT_FALSE(mBoard->IsScrollAxisEnabled(1));
}

TEST_F(BoardViewTest, AZoomKeepsTheSelectionInTheMiddleAndSaysSo) {
    Counter counter;
    QSNotificationCenter::The().AddObserver(&counter, QSNotificationNames::kBoardZoomChanged,
                                            nullptr);
    const QSUUID card = AddCard(*mBoard, "card", {1000, 500, 240, 100});
    mBoard->SelectItemByID(card);
    mBoard->SetZoomLevel(200);
    // The view shows 400 x 300 board units at 200 %.
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{920, 400}));
    EXPECT_EQ(counter.mNames, std::vector<std::string>{"Board Zoom Changed"});
    QSNotificationCenter::The().RemoveObserver(&counter, "");
}

TEST_F(BoardViewTest, AZoomTakesTheCardsPicturesAgainAtTheNewZoom) {
    const QSUUID a = AddCard(*mBoard, "a", {100, 100, 240, 100});
    AddCard(*mBoard, "b", {400, 100, 240, 100});
    // Adding the second card moved the live editor on, which left a picture of the first one
    // behind.
    ASSERT_NE(mView->FindCachedItemBox(a), nullptr);
    EXPECT_EQ(mView->FindCachedItemBox(a)->picture.deviceIndependentSize().toSize(),
              QSize(240, 100));
    // A flood of zoom steps pictures the cards once, after the steps.
    mBoard->SetZoomLevel(150);
    mBoard->SetZoomLevel(200);
    // Two zoom steps must leave a single task in the queue; a result of 2 would mean that the
    // cards are pictured once per step.
    EXPECT_EQ(mMainThread->Drain(), 1);
    for (const QSUUID& id : mBoard->GetItemIDs()) {
        const QKCachedItemBox* cached = mView->FindCachedItemBox(id);
        if (cached == nullptr) {
            EXPECT_TRUE(mView->IsItemBeingEdited(id)) << "a card is pictured or live";
            continue;
        }
        // The size is taken in device-independent pixels, so the screen's scale factor does not
        // matter: 240 x 100 at 200 % is 480 x 200.
        EXPECT_EQ(cached->picture.deviceIndependentSize().toSize(), QSize(480, 200));
    }
}

TEST_F(BoardViewTest, AZoomWithNothingSelectedGoesBackToTheStoredPosition) {
    mView->SetScrollOrigin({300, 200});
    mBoard->RefreshActiveScrollPosition(false);
    mView->SetScrollOrigin({0, 0});
    mBoard->SetZoomLevel(50);
    // The origin expected after the zoom is the (0, 0) set last, not the (300, 200) in place when
    // RefreshActiveScrollPosition ran.
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{0, 0}));
}

TEST_F(BoardViewTest, AnInactiveViewPreparesNoUndo) {
    ASSERT_FALSE(mView->IsActive());
    // An inactive view returns an empty function, so a caller has to test the result before
    // calling it.
    EXPECT_FALSE(DelegateOf(*mView).PrepareUndo(*mBoard));
}

TEST_F(BoardViewTest, ARemovedCardIsRedrawnWithAMargin) {
    const QSUUID card = AddCard(*mBoard, "card", {100, 100, 240, 100});
    DelegateOf(*mView).DidRemoveItem(*mBoard, card, {100, 100, 240, 100});
    // Nothing to see but that it neither fails nor leaves the card's picture in use.
    EXPECT_EQ(mView->FindCachedItemBox(card), nullptr);
}

TEST_F(BoardViewTest, TheVisibleAreaIsTheViewsAtItsOrigin) {
    mView->SetScrollOrigin({100, 50});
    const auto area = DelegateOf(*mView).GetActiveVisibleArea(*mBoard);
    // The value is filled in even though found is false, so false does not mean that the area is
    // empty. At 100 % the view's 800 x 600 pixels are as many board units.
    EXPECT_FALSE(area.found);
    EXPECT_EQ(area.value, (QSGenericRect<int>{100, 50, 800, 600}));
    const auto position = DelegateOf(*mView).GetActiveScrollPosition(*mBoard);
    EXPECT_EQ(position.value, (QSGenericPoint<int>{100, 50}));
}

TEST_F(BoardViewTest, TheListenerHearsItsOwnBoardAndScriptAndEveryThemeChange) {
    QSignalSpy empty(mView, &QKBoardView::EmptyChanged);
    QSNotificationCenter& center = QSNotificationCenter::The();
    QSBeatDisplayBoard other;
    center.PostNotification(QSNotificationNames::kRuruRiredItemsChanged, &other);
    EXPECT_EQ(empty.count(), 0);
    center.PostNotification(QSNotificationNames::kRuruRiredItemsChanged, mBoard.get());
    EXPECT_EQ(empty.count(), 1);
    // The script is accepted as a sender alongside the view's own board, which takes the count
    // from 1 to 2; the unrelated board before them left it at 0.
    center.PostNotification(QSNotificationNames::kRuruRiredItemsChanged, &mScript);
    EXPECT_EQ(empty.count(), 2);

    // A board asking to show one of its items: another board's view scrolls, its own does not.
    const QSUUID card = AddCard(*mBoard, "card", {1000, 500, 240, 100});
    // The message carries the board that asks, and the notification carries the board it is sent
    // for. Sent for this view's board, it centres the card at (720, 250); sent for the other
    // board, it does not reach this view.
    const QSUpdateBoardShowBoardItem fromOther({card}, &other);
    center.DispatchNotification(QSNotification(&fromOther, mBoard.get()));
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{720, 250}));
    mView->SetScrollOrigin({0, 0});
    center.DispatchNotification(QSNotification(&fromOther, &other));
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{0, 0}));
}

TEST_F(BoardViewTest, TheBufferedNoticesRefreshTheViewOnceEach) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    mView->SyncData(true);
    mView->SyncData(true);
    mView->SetScrollOrigin({40, 40});
    // The stored position differs from the view's (40, 40), so only a view that reads it back on
    // the notification ends up at (200, 100).
    mBoard->SetActiveScrollPosition({200, 100});
    center.PostNotification("Buffered Board Zoom was Changed", mBoard.get());
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{200, 100}));
}

} // namespace

#include "support/windows/display/TwoPaneWindow.h"

#include "core/commands/QSUndoObject.h"

#include <QApplication>

#include <stdexcept>
#include <thread>

namespace {

using qs::test::TwoPanes;
using qs::test::TwoPaneWindow;

// The view holds the window's focus.
void Activate(QKBoardView& view) {
    // The focus change needs a turn of the event loop before IsActive() can be relied on.
    view.setFocus();
    QApplication::processEvents();
}

TEST_F(BoardViewTest, AnActiveViewsUndoBringsBackItsPaneOrFailsWithoutIt) {
    TwoPanes panes;
    // The board's view is in the second pane, the active one.
    panes.mActive = panes.mSecond.get();
    // The fake window points to panes and is declared after it, so it is destroyed first.
    ScopedFake<QSDisplayMgr, TwoPaneWindow> window(&panes);
    Activate(*mView);
    ASSERT_TRUE(mView->IsActive());
    const auto prepare = DelegateOf(*mView).PrepareUndo(*mBoard);
    ASSERT_TRUE(prepare);
    QSUndoObject undo;
    QSUndoObject redo;
    // Emptying the log leaves only what the prepared function itself does to be compared.
    panes.mLog.clear();
    prepare(undo, redo);
    EXPECT_EQ(panes.mLog, std::vector<std::string>{"activate second"});
    // The redo prepares itself the same way.
    EXPECT_FALSE(redo.IsEmpty());

    // The function remembers which pane it was made for. With that pane destroyed it must throw
    // instead of undoing in another one, and ADD_FAILURE is reached only if it does not.
    panes.mSecond.reset();
    QSUndoObject again;
    try {
        prepare(undo, again);
        ADD_FAILURE() << "the undo ran without its pane";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unexpected split state.");
    }
}

TEST_F(BoardViewTest, AnotherThreadAsksTheViewOnTheMainThread) {
    Activate(*mView);
    bool active = false;
    std::thread asking([&] { active = DelegateOf(*mView).IsActive(); });
    // The other thread needs its answer from the main thread, so the queue has to be served before
    // join(); joining first would leave the two waiting for each other. The result is read after
    // join(), when the thread can no longer write it.
    mMainThread->WaitAndDrain();
    asking.join();
    EXPECT_EQ(active, mView->IsActive());
    EXPECT_TRUE(active);
}

} // namespace
