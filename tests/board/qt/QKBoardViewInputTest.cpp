/*
 * Posts made-up key, mouse and wheel events to a board view and checks what reaches the board,
 * where the view scrolls or zooms to, and which cursor it shows. Mouse points go in as view
 * coordinates and come out as board coordinates, so the zoom level and the scroll origin decide
 * the expected numbers. The fixture's board records key codes and mouse events in lists, which a
 * test clears after its setup when that setup already left entries. Cursor checks depend on
 * UpdateTrackingAreas having run after the last change to the cards or their pictures. Auto-scroll
 * and lasso checks need a gesture first: a press on the empty board, then a move with the button
 * held.
 */
#include "board/qt/QKBoardView.h"

#include "board/model/QSItem.h"
#include "core/events/QSKeyMap.h"

#include "BoardViewFixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

using qs::test::BoardViewTest;

namespace {

// sendEvent delivers before it returns, so the board's records can be read on the next line and
// the event can live on the stack.
void SendKey(QWidget* view, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(view, &press);
}

void SendMouse(QWidget* view, QEvent::Type type, QPointF point, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Qt reports the buttons still down after the event: a press counts its own button, a release
    // no longer does. A move sent with the left button therefore reads as a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, point, view->mapToGlobal(point), button, held, modifiers);
    QApplication::sendEvent(view, &event);
}

// Zoom keys must change the level and leave mKeys empty; the others must do the reverse. Plus
// without Ctrl does neither, and Ctrl with equals zooms only when the keypad modifier is absent.
TEST_F(BoardViewTest, KeysReachTheBoardExceptTheZoomKeys) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        double zoom;                // the zoom level afterwards, from 100
        // Codes alone are compared, so Right pressed with Shift expects the same kRightArrow as it
        // would without.
        std::vector<int32_t> keys;  // what the board was handed
    };
    const Case cases[] = {
        {"Ctrl and plus zooms in", Qt::Key_Plus, Qt::ControlModifier, "+", 150, {}},
        {"plus alone does nothing", Qt::Key_Plus, Qt::NoModifier, "+", 100, {}},
        {"Ctrl and minus zooms out", Qt::Key_Minus, Qt::ControlModifier, "-", 75, {}},
        {"Ctrl and equals zooms in", Qt::Key_Equal, Qt::ControlModifier, "=", 150, {}},
        {"Ctrl and the keypad's equals do nothing", Qt::Key_Equal,
         Qt::ControlModifier | Qt::KeypadModifier, "=", 100, {}},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 100, {QSKeyMap::kDelete}},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "", 100, {QSKeyMap::kFwdDelete}},
        {"Up", Qt::Key_Up, Qt::NoModifier, "", 100, {QSKeyMap::kUpArrow}},
        {"Down", Qt::Key_Down, Qt::NoModifier, "", 100, {QSKeyMap::kDownArrow}},
        {"Left", Qt::Key_Left, Qt::NoModifier, "", 100, {QSKeyMap::kLeftArrow}},
        {"Right", Qt::Key_Right, Qt::ShiftModifier, "", 100, {QSKeyMap::kRightArrow}},
        {"a letter", Qt::Key_A, Qt::NoModifier, "a", 100, {QSKey(std::string("a")).GetKeyCode()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both resets are needed per case: a level of 150 left by the first case would otherwise
        // be the start of the second.
        mBoard->SetZoomLevel(100);
        mBoard->mKeys.clear();
        SendKey(mView, c.key, c.modifiers, c.text);
        EXPECT_EQ(mBoard->GetZoomLevel(), c.zoom);
        EXPECT_EQ(mBoard->mKeys, c.keys);
    }
}

TEST_F(BoardViewTest, AKeyWhileAButtonIsHeldIsNotHandedOn) {
    SendMouse(mView, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    ASSERT_TRUE(mBoard->IsMouseDown());
    // Whatever the press caused is dropped here, so the check below speaks for Backspace alone.
    // The button stays down on purpose.
    mBoard->mKeys.clear();
    SendKey(mView, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_TRUE(mBoard->mKeys.empty());
}

// A left press with Meta and a plain right press must give the same pair of events. The view point
// is divided by the zoom and added to the origin: 40 / 2 + 100 = 120 and 60 / 2 + 100 = 130.
TEST_F(BoardViewTest, SecondaryClicksAreContextClicksThatEndAtOnce) {
    mBoard->SetZoomLevel(200);
    mView->SetScrollOrigin({100, 100});
    SendMouse(mView, QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton, Qt::MetaModifier);
    SendMouse(mView, QEvent::MouseButtonPress, {40, 60}, Qt::RightButton);
    EXPECT_EQ(mBoard->mEvents, (std::vector<std::string>{"right down 120,130", "cancel 120,130",
                                                         "right down 120,130",
                                                         "cancel 120,130"}));
    // The cancel that follows the press has already ended it, so no release is sent here.
    EXPECT_FALSE(mBoard->IsMouseDown());

    mBoard->mEvents.clear();
    SendMouse(mView, QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton);
    EXPECT_EQ(mBoard->mEvents, std::vector<std::string>{"down 120,130"});
}

// From 100, a pixel delta of 3 adds 3, while an angle of -120, one notch, takes off 5. The
// inverted flag turns the sign, so the same 3 pixels give 97. A purely horizontal delta leaves the
// level alone.
TEST_F(BoardViewTest, TheWheelZoomsWithCtrlOnly) {
    struct Case {
        const char* name;
        QPoint pixels;
        QPoint angle;
        bool inverted;
        double zoom;
    };
    const Case cases[] = {
        {"precise 3", {0, 3}, {0, 0}, false, 103},
        {"a notch down", {0, 0}, {0, -120}, false, 95},
        {"precise 3, inverted", {0, 3}, {0, 0}, true, 97},
        {"no vertical movement", {4, 0}, {0, 0}, false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mBoard->SetZoomLevel(100);
        QWheelEvent wheel({50, 50}, mView->mapToGlobal(QPointF(50, 50)), c.pixels, c.angle,
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, c.inverted);
        QApplication::sendEvent(mView, &wheel);
        EXPECT_DOUBLE_EQ(mBoard->GetZoomLevel(), c.zoom);
    }
    // Without Ctrl the scroll view scrolls, and the zoom stays.
    mBoard->SetZoomLevel(100);
    // The origin starts away from the top because a positive angle scrolls upwards; from 0 there
    // would be no room to see it move.
    mView->SetScrollOrigin({0, 500});
    QWheelEvent wheel({50, 50}, mView->mapToGlobal(QPointF(50, 50)), {0, 0}, {0, 120},
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(mView, &wheel);
    EXPECT_DOUBLE_EQ(mBoard->GetZoomLevel(), 100);
    EXPECT_LT(mView->GetScrollOrigin().y, 500);
}

// An angle of 12000 is 100 notches. At the 5 per notch seen above that would be a change of 500,
// far past either end, so the limits of 5 and 300 are checked after each event and not just at the
// end.
TEST_F(BoardViewTest, AFloodOfWheelZoomsStaysWithinTheZoomSteps) {
    for (int i = 0; i < 500; ++i) {
        QWheelEvent wheel({50, 50}, mView->mapToGlobal(QPointF(50, 50)), {0, 0},
                          {0, i % 2 ? 12000 : -12000}, Qt::NoButton, Qt::ControlModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(mView, &wheel);
        ASSERT_GE(mBoard->GetZoomLevel(), 5);
        ASSERT_LE(mBoard->GetZoomLevel(), 300);
    }
}

// A card whose grabbing and resizing a test decides.
class Card : public QSItem {
public:
    // The two flags stand in for whatever a real item would decide, so a card can be handed
    // straight to CursorForBoundary without being on a board.
    Card(bool draggable, bool resizable) : mDraggable(draggable), mResizable(resizable) {}
    bool IsDraggable() const override { return mDraggable; }
    bool IsResizable() const override { return mResizable; }
    bool mDraggable;
    bool mResizable;
};

TEST_F(BoardViewTest, TheCursorFollowsWhereThePointerStandsOnTheCard) {
    struct Case {
        const char* name;
        // A set of bits: 8, 16, 32 and 64 are the left, top, right and bottom edges, 4 the inside,
        // 2 the grab zone and 1 the text zone. Several may be set at once, and the cases fix which
        // wins: 8 | 16 | 4 shows the diagonal and not the hand, and 1 | 4 shows the text cursor.
        int boundary;
        bool draggable;
        Qt::CursorShape cursor;
    };
    const Case cases[] = {
        {"the inside", 4, true, Qt::OpenHandCursor},
        {"the inside of a card that cannot be dragged", 4, false, Qt::ArrowCursor},
        {"the top-left corner", 8 | 16 | 4, true, Qt::SizeFDiagCursor},
        {"the bottom-right corner", 32 | 64, true, Qt::SizeFDiagCursor},
        {"the top-right corner", 16 | 32, true, Qt::SizeBDiagCursor},
        {"the bottom-left corner", 8 | 64, true, Qt::SizeBDiagCursor},
        {"the right edge", 32, true, Qt::SizeHorCursor},
        {"the bottom edge", 64, true, Qt::SizeVerCursor},
        {"the text zone", 1 | 4, true, Qt::IBeamCursor},
        {"the grab zone", 2, true, Qt::ClosedHandCursor},
        {"nowhere", 0, true, Qt::ArrowCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mView->CursorForBoundary(c.boundary, std::make_shared<Card>(c.draggable, true)),
                  c.cursor);
    }
    // With no card there is nothing to drag, so even the inside bit gives the arrow.
    EXPECT_EQ(mView->CursorForBoundary(4, nullptr), Qt::ArrowCursor);
}

TEST_F(BoardViewTest, CornerStripsTogetherGiveTheDiagonalCursor) {
    const QSUUID card = AddCard(*mBoard, "card", {100, 100, 240, 100});
    // The new card's live editor answers first from its zones, whose body is inset from the
    // edges; once it is pictured, its strips do, where the body is the whole card.
    for (const bool live : {true, false}) {
        SCOPED_TRACE(live ? "the live editor" : "the strips");
        if (!live) {
            // ReleaseEditor pictures and drops the live editor, and the scope makes the foreground
            // slot the current one while it does.
            const QSScopedAction scope = mView->ForegroundEditorScope(&card);
            mView->ReleaseEditor();
        }
        ASSERT_EQ(mView->IsItemBeingEdited(card), live);
        mView->UpdateTrackingAreas();
        // The card covers x 100 to 340 and y 100 to 200. The point (103, 105) is 3 from the left
        // and 5 from the top, and (335, 150) is 5 from the right: inside the edge zones but
        // outside the live editor's inset body, so bit 4 joins them only for the strips.
        const int body = live ? 0 : 4;
        EXPECT_EQ(mView->BoundaryForPoint({103, 105}, card), 8 | 16 | body);
        EXPECT_EQ(mView->BoundaryForPoint({200, 150}, card), 4);
        EXPECT_EQ(mView->BoundaryForPoint({335, 150}, card), 32 | body);
        EXPECT_EQ(mView->BoundaryForPoint({400, 150}, card), 0);
    }

    EXPECT_TRUE(mView->UpdateCursorAtPointInBoard({103, 105}));
    // The loop ended with the card pictured, so the strips answer and the inside bit is part of
    // the value. The board must be told the same value the view keeps.
    EXPECT_EQ(mView->GetBoundary(), 8 | 16 | 4);
    EXPECT_EQ(mView->cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(mBoard->GetBoundaryLocation(), 8 | 16 | 4);

    // While the selection is dragged every card shows the closed hand.
    mBoard->SetTrackingMode(QSDisplayBoard::kDragging);
    // The same point has boundary 4, which would show the open hand if no drag were going on.
    mView->UpdateCursorAtPointInBoard({200, 150});
    EXPECT_EQ(mView->cursor().shape(), Qt::ClosedHandCursor);
    mBoard->SetTrackingMode(QSDisplayBoard::kNoTracking);

    // Off every card, the arrow.
    EXPECT_FALSE(mView->UpdateCursorAtPointInBoard({1000, 1000}));
    EXPECT_EQ(mView->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BoardViewTest, OneOfTwoSelectedCardsShowsTheOpenHandOnItsCorner) {
    const QSUUID a = AddCard(*mBoard, "a", {100, 100, 240, 100});
    const QSUUID b = AddCard(*mBoard, "b", {500, 100, 240, 100});
    mBoard->SelectItemByID(a);
    mBoard->SelectItemByID(b);
    // Indexing makes an entry if there is none yet, which is enough for the card to get strips; no
    // picture is needed.
    mView->mItemBoxMap[a];
    mView->UpdateTrackingAreas();
    mView->UpdateCursorAtPointInBoard({103, 105});
    EXPECT_EQ(mView->cursor().shape(), Qt::OpenHandCursor);
    // A single card reports 8 | 16 | 4 at this offset from its corner. With two selected the edge
    // bits are gone and just the inside is left, hence the open hand in place of the resize
    // cursor.
    EXPECT_EQ(mBoard->GetBoundaryLocation(), 4);
}

TEST_F(BoardViewTest, LinksGetNoStrips) {
    const QSUUID a = AddCard(*mBoard, "a", {100, 100, 240, 100});
    const QSUUID b = AddCard(*mBoard, "b", {500, 300, 240, 100});
    const std::shared_ptr<QSItem> link = mBoard->CreatePeerLink(a, b);
    ASSERT_TRUE(link);
    // The link is given an entry by hand, so its empty list shows that links are passed over, not
    // that the entry was missing.
    mView->mItemBoxMap[link->GetID()];
    mView->mItemBoxMap[a];
    mView->UpdateTrackingAreas();
    EXPECT_TRUE(mView->FindCachedItemBox(link->GetID())->trackingAreas.empty());
    EXPECT_EQ(mView->FindCachedItemBox(a)->trackingAreas.size(), 5u);
}

TEST_F(BoardViewTest, AResizeOnABoardThatCannotAutoScrollHasNoAutoScrollBands) {
    mView->UpdateTrackingAreas();
    EXPECT_TRUE(mView->HasAutoScrollAreas());
    mBoard->SetTrackingMode(QSDisplayBoard::kResizing);
    mView->UpdateTrackingAreas();
    EXPECT_FALSE(mView->HasAutoScrollAreas());
    // Still resizing: the board's consent alone brings the bands back, once the areas are computed
    // again.
    mBoard->mCanAutoScroll = true;
    mView->UpdateTrackingAreas();
    EXPECT_TRUE(mView->HasAutoScrollAreas());
}

TEST_F(BoardViewTest, AutoScrollRunsOnlyDuringAGestureAndStopsWithTheButton) {
    // No button is down and nothing is tracked, so the start must be ignored.
    mView->StartAutoScroll();
    EXPECT_FALSE(mView->IsAutoScrolling());
    SendMouse(mView, QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton);
    SendMouse(mView, QEvent::MouseMove, {420, 320}, Qt::LeftButton);
    ASSERT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kLasso);
    mView->StartAutoScroll();
    EXPECT_TRUE(mView->IsAutoScrolling());
    mView->AutoScrollTick({420, 320});
    EXPECT_TRUE(mView->IsAutoScrolling());
    SendMouse(mView, QEvent::MouseButtonRelease, {420, 320}, Qt::LeftButton);
    // The tick after the release is what must find the gesture over and stop; the state between
    // the two is not checked.
    mView->AutoScrollTick({420, 320});
    EXPECT_FALSE(mView->IsAutoScrolling());
}

TEST_F(BoardViewTest, ALassoNearTheEdgeScrollsTheViewWithinThePlane) {
    mView->SetScrollOrigin({1000, 1000});
    SendMouse(mView, QEvent::MouseButtonPress, {400, 300}, Qt::LeftButton);
    SendMouse(mView, QEvent::MouseMove, {790, 300}, Qt::LeftButton);
    ASSERT_EQ(mBoard->GetTrackingMode(), QSDisplayBoard::kLasso);
    // The tick takes a board point: the view point (790, 300) plus the origin of 1000 each way. It
    // is close to the right edge only, so x moves by 12 and y stays.
    mView->AutoScrollTick({1790, 1300});
    EXPECT_EQ(mView->GetScrollOrigin(), (QSGenericPoint<int>{1012, 1000}));
    SendMouse(mView, QEvent::MouseButtonRelease, {790, 300}, Qt::LeftButton);
}

TEST_F(BoardViewTest, ABoardGoneUnderThePointerDropsTheEvents) {
    // The view lets go of the board, but the fixture still holds it, so its lists can be read to
    // show that nothing arrived.
    mView->RevertView();
    SendMouse(mView, QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton);
    SendMouse(mView, QEvent::MouseMove, {50, 60}, Qt::LeftButton);
    SendMouse(mView, QEvent::MouseButtonRelease, {50, 60}, Qt::LeftButton);
    SendKey(mView, Qt::Key_Backspace, Qt::NoModifier, "\b");
    EXPECT_TRUE(mBoard->mEvents.empty());
    EXPECT_TRUE(mBoard->mKeys.empty());
    // There is no result to compare; the tick just has to return without a board.
    mView->AutoScrollTick({1, 1});
}

} // namespace

namespace {

TEST_F(BoardViewTest, ABoardThatIsNotEnabledTakesNoClicks) {
    mBoard->SetEnabled(false);
    SendMouse(mView, QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton);
    SendMouse(mView, QEvent::MouseButtonPress, {40, 60}, Qt::RightButton);
    EXPECT_TRUE(mBoard->mEvents.empty());
}

} // namespace

namespace {

TEST_F(BoardViewTest, ABoardThatThrowsInAnEventLeavesTheViewWorking) {
    mBoard->mThrowOnMouseDown = true;
    // The exception must be stopped inside the view: if it came out of SendMouse, the test would
    // fail here. The second press then has to be handled as a first one, with a single entry in
    // the list.
    SendMouse(mView, QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton);
    mBoard->mThrowOnMouseDown = false;
    SendMouse(mView, QEvent::MouseButtonPress, {40, 60}, Qt::LeftButton);
    EXPECT_EQ(mBoard->mEvents, std::vector<std::string>{"down 40,60"});
}

} // namespace

#include "board/qt/QKRuruRiredView.h"
#include "views/qt/widgets/QKLasso.h"

#include <QRubberBand>

namespace {

TEST_F(BoardViewTest, TheRuruRiredsViewShowsTheLassoWhileItIsDrawn) {
    auto* view = new QKRuruRiredView;
    QKBoardScrollView scroll(nullptr, view);
    scroll.resize(kWidth, kHeight);
    view->InitWithBoard(mBoard);
    mBoard->SetZoomLevel(50);
    view->SetScrollOrigin({0, 0});
    SendMouse(view, QEvent::MouseButtonPress, {50, 50}, Qt::LeftButton);
    SendMouse(view, QEvent::MouseMove, {150, 100}, Qt::LeftButton);
    ASSERT_TRUE(mBoard->IsLassoActive());
    // The band is measured in view coordinates, so the zoom of 50 does not change it: from (50,
    // 50) to (150, 100) is 100 wide and 50 high.
    ASSERT_NE(view->GetLassoBand(), nullptr);
    // The scroll view is never shown, so isVisible would be false whatever the band does; isHidden
    // tells whether the band itself was hidden.
    EXPECT_FALSE(view->GetLassoBand()->isHidden());
    EXPECT_EQ(view->GetLassoBand()->geometry(), QRect(50, 50, 100, 50));
    SendMouse(view, QEvent::MouseButtonRelease, {150, 100}, Qt::LeftButton);
    // The band is kept after the gesture and merely hidden, so the pointer is still valid here.
    EXPECT_TRUE(view->GetLassoBand()->isHidden());
}

} // namespace
