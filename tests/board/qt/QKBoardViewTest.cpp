/*
 * Checks how a board view maps points, scrolls, paints cards, frames the selection and reacts to
 * focus, using the board, script and view that the shared fixture supplies. A typical test sets
 * state on the board or the view, makes one call and reads the effect back as an origin, a frame,
 * a pixel or a count. Where a board in another state is needed, such as one with an empty plane,
 * the test builds its own board and scroll view. Observers and substitute delegates are locals
 * that the notification centre or the board points to, so they are detached before they go out of
 * scope.
 */
#include "board/qt/QKBoardView.h"

#include "board/model/QSDisplayBoardCmdDelegate.h"
#include "board/model/QSDisplayBoardDelegate.h"
#include "board/model/QSItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"

#include "BoardViewFixture.h"
#include "support/windows/display/TwoPaneWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QPixmap>

using qs::test::BoardViewTest;
using qs::test::TwoPaneWindow;
using qs::test::TwoPanes;

namespace {

// The mapping is view = (board - origin) * zoom / 100, and the inverse divides by the zoom before
// adding the origin. In the third case board (20, 30) less origin (10, 20) is (10, 10), which at
// 300 % lands on view (30, 30).
TEST_F(BoardViewTest, ViewAndBoardPointsMapThroughTheOriginAndTheZoom) {
    struct Case {
        double zoom;
        QSGenericPoint<int> origin;
        QSGenericPoint<int> board;
        QPointF view;
    };
    const Case cases[] = {
        {50, {0, 0}, {200, 100}, {100, 50}},
        {100, {40, 80}, {240, 180}, {200, 100}},
        {300, {10, 20}, {20, 30}, {30, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        mBoard->SetZoomLevel(c.zoom);
        mView->SetScrollOrigin(c.origin);
        EXPECT_EQ(mView->BoardToView(c.board), c.view);
        EXPECT_EQ(mView->ViewToBoard(c.view), c.board);
        EXPECT_DOUBLE_EQ(mView->GetZoomFactor(), c.zoom / 100);
    }
    // Between two board units the point truncates toward zero.
    mBoard->SetZoomLevel(300);
    mView->SetScrollOrigin({0, 0});
    // With a factor of 3, 8 / 3 is 2.67 and 5.9 / 3 is 1.97, which gives (2, 1); rounding to the
    // nearest unit would give (3, 2).
    EXPECT_EQ(mView->ViewToBoard(QPointF(8, 5.9)), (QSGenericPoint<int>{2, 1}));
}

TEST_F(BoardViewTest, TheRuruRiredsViewCoversItsWholePlaneWhateverTheLayoutAsks) {
    // The requested 500 x 300 is dropped: with the fixture's board the frame is the fixed
    // kDisplayArea, so a layout pass cannot shrink it.
    mView->SetFrame({0, 0, 500, 300});
    EXPECT_EQ(mView->GetFrame(), QSBeatDisplayBoard::kDisplayArea);
}

TEST_F(BoardViewTest, ABoardWithAnEmptyPlaneKeepsTheFrameItHad) {
    std::shared_ptr<RecordingBoardDelegate> recorder;
    const std::shared_ptr<qs::test::TestBoard> board = MakeBoard(recorder);
    // A width of 0 makes the plane empty even though the height is 400. The 300 x 300 frame given
    // before the board arrives then survives both InitWithBoard and the later request for 900 x
    // 900.
    board->SetDisplayArea({0, 0, 0, 400});
    QKBoardScrollView scroll;
    QKBoardView* view = scroll.GetBoardView();
    view->SetFrame({0, 0, 300, 300});
    view->InitWithBoard(board);
    view->SetFrame({0, 0, 900, 900});
    EXPECT_EQ(view->GetFrame(), (QSGenericRect<int>{0, 0, 300, 300}));
}

TEST_F(BoardViewTest, TheScrollOriginRoundsUp) {
    mView->SetScrollOrigin({10, 10});
    // 10 + 0.2 becomes 11, while 10 - 0.5 = 9.5 becomes 10, so a small negative step can leave the
    // origin where it was.
    mView->AdjustOrigin(0.2, -0.5);
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{11, 10}));
}

// The same AdjustScroll call is made twice, so the tracking mode is the only difference: the call
// is ignored while dragging and reaches the exact point once tracking has ended.
TEST_F(BoardViewTest, TheViewDoesNotScrollUnderADraggedSelection) {
    mView->SetScrollOrigin({100, 100});
    mBoard->SetTrackingMode(QSDisplayBoard::kDragging);
    mView->AdjustScroll({400, 300});
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{100, 100}));
    mBoard->SetTrackingMode(QSDisplayBoard::kNoTracking);
    mView->AdjustScroll({400, 300});
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{400, 300}));
}

TEST_F(BoardViewTest, AnUninitialisedBoardKeepsTheOriginItHad) {
    std::shared_ptr<RecordingBoardDelegate> recorder;
    const std::shared_ptr<qs::test::TestBoard> board = MakeBoard(recorder);
    // SetInitialized is not called on this board. SetScrollOrigin still moves the view, but
    // AdjustScroll has no effect; the area contains (400, 300), so the point does not lie outside
    // the plane.
    board->SetDisplayArea({0, 0, 2000, 2000});
    QKBoardScrollView scroll;
    QKBoardView* view = scroll.GetBoardView();
    view->InitWithBoard(board);
    view->SetScrollOrigin({20, 30});
    view->AdjustScroll({400, 300});
    EXPECT_EQ(view->GetScrollOrigin(), (QSGenericPoint<int>{20, 30}));
}

TEST_F(BoardViewTest, ShowingAnItemBringsItsCentreToTheMiddleUnlessTheBoardAskedItself) {
    const QSUUID card = AddCard(*mBoard, "card", {1000, 500, 240, 100});
    const QSUpdateBoardMessage elsewhere("UpdateBoards: ShowBoardItem", {card}, nullptr);
    // The card's centre is (1000 + 120, 500 + 50) = (1120, 550), and taking off half of the 800 x
    // 600 view gives the origin (720, 250). This message names no sending board, so the view
    // scrolls and also selects the card.
    mView->ShowBoardItem({card}, &elsewhere);
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{720, 250}));
    EXPECT_EQ(mBoard->GetSelectedItemIDs(), std::deque<QSUUID>{card});

    mView->SetScrollOrigin({0, 0});
    // With the view's own board as the sender, the view must not scroll, so the origin set just
    // before has to survive.
    const QSUpdateBoardMessage own("UpdateBoards: ShowBoardItem", {card}, mBoard.get());
    mView->ShowBoardItem({card}, &own);
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{0, 0}));
}

// A QColor built from a QRgb ignores the alpha, so a pixel left transparent compares as opaque
// black and cannot pass for one of the card colours.
QColor ColorAt(const QImage& image, int x, int y) {
    return QColor(image.pixel(x, y));
}

TEST_F(BoardViewTest, CardsAreDrawnBackToFrontFromTheirPicturesOrByThemselves) {
    mBoard->SetZoomLevel(50);
    mView->SetScrollOrigin({0, 0});
    // The card added first covers the later one, so painting has to go through the items in
    // reverse. The two rectangles overlap from x 250 to 340 and y 150 to 200, and the colour there
    // tells which card was painted last.
    const QSUUID front = AddCard(*mBoard, "front", {100, 100, 240, 100});
    const QSUUID back = AddCard(*mBoard, "back", {250, 150, 240, 100});
    mScript.FindListItem(front)->SetColor(QSColor(65535, 0, 0));
    mScript.FindListItem(back)->SetColor(QSColor(0, 0, 65535));
    // Each card came with an editor that pictured the one before: without them, and without
    // pictures, the cards draw themselves.
    mView->ResetEditors();
    mView->mItemBoxMap.clear();
    QImage image = Paint();
    // Board (300, 175), where both cards lie, and (450, 225), where only the back one does.
    EXPECT_EQ(ColorAt(image, 150, 87), QColor(255, 0, 0));
    // View (225, 112) is board (450, 224) at 50 %, beyond the front card's right edge at 340.
    EXPECT_EQ(ColorAt(image, 225, 112), QColor(0, 0, 255));
    // View (401, 301) is board (802, 602), outside both cards, so the view's background shows.
    EXPECT_EQ(ColorAt(image, 401, 301), QColor(241, 241, 242));

    // A card with a picture is drawn from it, at the zoom.
    QPixmap picture(240, 100);
    picture.fill(QColor(0, 200, 0));
    // The picture has the card's full board size of 240 x 100 and has to shrink to 120 x 50 at
    // this zoom. The overlap stays red, because the front card has no picture and still draws
    // itself on top.
    mView->mItemBoxMap[back].picture = picture;
    image = Paint();
    EXPECT_EQ(ColorAt(image, 225, 112), QColor(0, 200, 0));
    EXPECT_EQ(ColorAt(image, 150, 87), QColor(255, 0, 0));

    // A card shown by a live editor is left to it: the view draws the card behind it there.
    {
        // The scope gives the front card a live editor. The painting check further down runs after
        // the scope has closed, so it relies on the editor outlasting it.
        const QSScopedAction scope = mView->ForegroundEditorScope(&front);
        ASSERT_NE(mView->GetSubViewFrom(front), nullptr);
    }
    mView->mItemBoxMap[back].picture = picture;
    image = QImage(mView->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // Without DrawChildren in the flags, child widgets such as the editors are left out, and the
    // image holds only what the view itself painted.
    mView->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    EXPECT_EQ(ColorAt(image, 150, 87), QColor(0, 200, 0));
}

TEST_F(BoardViewTest, ABoardThatDoesNotEditInPlaceDrawsItsCardsUnderTheEditorsToo) {
    const QSUUID card = AddCard(*mBoard, "card", {100, 100, 240, 100});
    mScript.FindListItem(card)->SetColor(QSColor(65535, 0, 0));
    ASSERT_TRUE(mView->IsItemBeingEdited(card));
    // This flag is all that changes between the two IsItemBeingEdited checks, so it alone decides
    // whether the card is left to its editor or painted by the view.
    mBoard->mEditsInPlace = false;
    EXPECT_FALSE(mView->IsItemBeingEdited(card));
    QImage image(mView->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    mView->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    EXPECT_EQ(ColorAt(image, 200, 150), QColor(255, 0, 0));
}

// A session's command delegate in which another writer holds every card.
class SharedCommands : public QSDisplayBoardCmdDelegate {
public:
    // The first callback answers false whatever data it is given, and that answer is what turns
    // the card disabled below. The other two callbacks stay null.
    SharedCommands() {
        mDisplayDataDelegate = std::make_shared<QSDisplayDataDelegate>(
            QSDisplayDataDelegate{[](const QSDisplayData&) { return false; }, nullptr, nullptr});
    }
    bool IsLocalDelegate() const override { return false; }
};

// Painting is what refreshes a card's enabled state, so a Paint() has to come between changing the
// delegate and reading IsEnabled().
TEST_F(BoardViewTest, InASessionTheCardsDrawnLearnWhetherAnotherWriterHoldsThem) {
    const QSUUID card = AddCard(*mBoard, "card", {100, 100, 240, 100});
    QSDisplayBoardCmdDelegate* local = mBoard->GetCommandDelegate();
    Paint();
    EXPECT_TRUE(mBoard->FindItem(card)->IsEnabled()) << "the board's own delegate holds nothing";
    SharedCommands shared;
    mBoard->SetCommandDelegate(&shared);
    Paint();
    EXPECT_FALSE(mBoard->FindItem(card)->IsEnabled());
    // The board outlives the local delegate, so its own one is put back before the pointer to
    // shared goes stale.
    mBoard->SetCommandDelegate(local);
}

TEST_F(BoardViewTest, TheSelectionFrameHoldsEverySelectedCard) {
    EXPECT_EQ(mView->GetSelectionFrame(), (QSGenericRect<int>{}));
    const QSUUID a = AddCard(*mBoard, "a", {100, 100, 240, 100});
    const QSUUID b = AddCard(*mBoard, "b", {500, 400, 240, 100});
    AddCard(*mBoard, "c", {2000, 2000, 240, 100});
    mBoard->SelectItemByID(a);
    mBoard->SelectItemByID(b);
    // The union runs from (100, 100) to the far corner of b at (740, 500), hence 640 x 400. Card c
    // is not selected and adds nothing.
    EXPECT_EQ(mView->GetSelectionFrame(), (QSGenericRect<int>{100, 100, 640, 400}));
}

// Counts the notifications of a name that get through.
class Counter : public QSObserver {
public:
    void Notify(const QSNotification&) override { ++mCount; }
    int mCount = 0;
};

TEST_F(BoardViewTest, AFullRefreshLetsNotificationsThroughAgainWhenItEnds) {
    Counter counter;
    QSNotificationCenter::The().AddObserver(&counter, "probe", nullptr);
    mView->SyncData(true);
    // The probe is posted after SyncData has returned, so a notification filter left behind by the
    // refresh would keep the count at 0.
    QSNotificationCenter::The().PostNotification("probe", nullptr);
    EXPECT_EQ(counter.mCount, 1);
    // The centre was given a pointer to a local, so the observer has to be removed before the test
    // returns.
    QSNotificationCenter::The().RemoveObserver(&counter, "");
}

TEST_F(BoardViewTest, ADelegateGoneMidReloadPopsTheFilterItPushed) {
    Counter counter;
    QSNotificationCenter::The().AddObserver(&counter, "probe", nullptr);
    // Starting a reload by hand, with no call that ends it, leaves the delegate's filter in force
    // and the first probe is lost. RevertView has to take the filter away, or the centre, which is
    // shared through The(), would stay muted for everyone else.
    mView->GetBoardDelegate()->WillInitFromScript(*mBoard, &mScript);
    QSNotificationCenter::The().PostNotification("probe", nullptr);
    EXPECT_EQ(counter.mCount, 0);
    mView->RevertView();
    QSNotificationCenter::The().PostNotification("probe", nullptr);
    EXPECT_EQ(counter.mCount, 1);
    QSNotificationCenter::The().RemoveObserver(&counter, "");
}

TEST_F(BoardViewTest, TheDeferredRestoreDoesNothingOnceTheViewIsGone) {
    auto scroll = std::make_unique<QKBoardScrollView>();
    scroll->GetBoardView()->InitWithBoard(mBoard);
    scroll->show();
    EXPECT_GT(mMainThread->Pending(), 0u);
    // The view is destroyed while its queued work is still pending. Draining then runs that work,
    // which must notice that the view is gone; a result above 0 shows that something did run.
    scroll.reset();
    EXPECT_GT(mMainThread->Drain(), 0);
}

class PaintCounter : public QObject {
public:
    // Returning false passes the event on to the watched view, so counting does not keep it from
    // painting.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++mPaints;
        return false;
    }
    int mPaints = 0;
};

TEST_F(BoardViewTest, AViewInOneOfTwoPanesPaintsOnlyWhenAskedTo) {
    TwoPanes panes;
    ScopedFake<QSDisplayMgr, TwoPaneWindow> window(&panes);
    PaintCounter counter;
    mView->installEventFilter(&counter);
    mScrollView.show();
    mView->setFocus();
    // Showing and focusing cause paints of their own, and these rounds let them settle. A paint in
    // the later rounds would point to a view that keeps requesting updates by itself.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    ASSERT_TRUE(mView->IsActive());
    const int settled = counter.mPaints;
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(counter.mPaints, settled);
    mView->removeEventFilter(&counter);
}

TEST_F(BoardViewTest, WithoutABoardTheViewAnswersItsDefaults) {
    // RevertView takes the board away. The getters then fall back to fixed values, such as a zoom
    // of 100, and painting must cope without a board.
    mView->RevertView();
    EXPECT_TRUE(mView->IsEmpty());
    EXPECT_EQ(mView->GetZoomLevel(), 100);
    EXPECT_EQ(mView->GetSelectionFrame(), (QSGenericRect<int>{}));
    Paint();
}

} // namespace

namespace {

TEST_F(BoardViewTest, ABoardThatFollowsItsViewTakesTheScrollViewsHeightAndTheFramesWidth) {
    std::shared_ptr<RecordingBoardDelegate> recorder;
    const std::shared_ptr<qs::test::TestBoard> board = MakeBoard(recorder);
    board->SetDisplayArea({0, 0, 1000, 200});
    board->SetInitialized();
    QKBoardScrollView scroll;
    scroll.resize(700, 600);
    QKBoardView* view = scroll.GetBoardView();
    // Only the height follows the scroll view here, growing from 200 to 600; the width of 1000 is
    // kept although the scroll view is 700 wide.
    view->InitWithBoard(board);
    // The first frame, the display area's own, stretches the area to the scroll view.
    EXPECT_EQ(board->GetDisplayArea(), (QSGenericRect<int>{0, 0, 1000, 600}));
    // Once as high, the area stays as it is, and the view takes the frame asked for.
    view->SetFrame({0, 0, 900, 500});
    EXPECT_EQ(board->GetDisplayArea(), (QSGenericRect<int>{0, 0, 1000, 600}));
    EXPECT_EQ(view->GetFrame(), (QSGenericRect<int>{0, 0, 900, 500}));
}

TEST_F(BoardViewTest, TheRozovEdosViewScrollsSidewaysAndIsAsHighAsItsScrollView) {
    std::shared_ptr<RecordingBoardDelegate> recorder;
    const std::shared_ptr<qs::test::TestBoard> board = MakeBoard(recorder, 2);
    ASSERT_EQ(board->GetBoardItemType(), 2);
    board->SetDisplayArea({0, 0, 2000, 200});
    QKBoardScrollView scroll;
    // The scroll view has to be shown to get a real layout and viewport size; this attribute keeps
    // it off the screen meanwhile.
    scroll.setAttribute(Qt::WA_DontShowOnScreen);
    scroll.resize(800, 300);
    scroll.show();
    QKBoardView* view = scroll.GetBoardView();
    view->InitWithBoard(board);
    EXPECT_EQ(scroll.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The viewport is compared, not the scroll view itself, since a frame or a horizontal scroll
    // bar can take part of the 300.
    EXPECT_EQ(board->GetDisplayArea().height, scroll.viewport()->height());
    EXPECT_GT(board->GetDisplayArea().height, 200);
    // It takes part in board commands whatever holds the focus.
    EXPECT_TRUE(view->IsActive());
}

// Counts how often the view sets the scroll axes.
class AxisCountingBoard : public qs::test::TestBoard {
public:
    // Counts the call and then forwards it, so the axes still change as they would on a plain test
    // board.
    void SetScrollAxisEnabled(int axis, bool enabled) override {
        ++mAxisCalls;
        TestBoard::SetScrollAxisEnabled(axis, enabled);
    }
    int mAxisCalls = 0;
};

TEST_F(BoardViewTest, ADisplayAreaChangeCausedByItsOwnHandlingIsNotHandledAgain) {
    const auto board = std::make_shared<AxisCountingBoard>();
    mScript.AddBoard(1, board);
    board->SetDisplayArea({0, 0, 1000, 200});
    board->SetInitialized();
    QKBoardScrollView scroll;
    scroll.resize(700, 600);
    QKBoardView* view = scroll.GetBoardView();
    view->InitWithBoard(board);
    // Attaching the board may set the axes too, so the count starts again from 0 for the change
    // under test.
    board->mAxisCalls = 0;
    // The frame stores a display area as high as the scroll view, which the board announces
    // while the first change is still being handled.
    view->GetBoardDelegate()->DidChangeDisplayArea(*board, {0, 0, 1000, 300});
    EXPECT_EQ(board->GetDisplayArea().height, 600);
    // One pass over the change makes two calls, and handling the nested change as well would raise
    // the count. The height of 600 shows that the nested change was stored all the same.
    EXPECT_EQ(board->mAxisCalls, 2);
}

} // namespace

#include <QMenu>
#include <QTest>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

TEST_F(BoardViewTest, AnOpenPopUpMakesTheRuruRiredsViewInactive) {
    mView->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(mView->IsActive());
    QMenu menu;
    menu.addAction("Colour");
    // popup() returns at once, unlike exec(), so the test can go on while the menu is open. Focus
    // is not set again after closing it: the view must become active without help.
    menu.popup(QPoint(10, 10));
    QApplication::processEvents();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    EXPECT_FALSE(mView->IsActive());
    menu.close();
    QApplication::processEvents();
    EXPECT_TRUE(mView->IsActive());
}

TEST_F(BoardViewTest, TheRuruRiredsFocusReachesTheRozovEdosViewOfItsWindowAfterTheEvent) {
    std::shared_ptr<RecordingBoardDelegate> recorder;
    const std::shared_ptr<qs::test::TestBoard> rozovEdo = MakeBoard(recorder, 2);
    QWidget window;
    // Adding the scroll views to the layout makes them children of the window, which deletes them.
    // The window is declared after the second board, so the views are destroyed before the test
    // lets go of that board.
    auto* layout = new QVBoxLayout(&window);
    auto* ruruScroll = new QKBoardScrollView;
    auto* rozovScroll = new QKBoardScrollView;
    layout->addWidget(ruruScroll);
    layout->addWidget(rozovScroll);
    ruruScroll->GetBoardView()->InitWithBoard(mBoard);
    rozovScroll->GetBoardView()->InitWithBoard(rozovEdo);
    window.show();
    window.activateWindow();
    // Keyboard focus takes effect only in an active window, so the test waits for activation
    // before asking for focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QSignalSpy changed(rozovScroll->GetBoardView(), &QKBoardView::RuruRiredActiveChanged);
    ruruScroll->GetBoardView()->setFocus();
    // The count is still 0 right after setFocus(), because the signal is left to the event loop;
    // processEvents() then delivers it.
    EXPECT_EQ(changed.count(), 0);
    QApplication::processEvents();
    EXPECT_GE(changed.count(), 1);
}

} // namespace
