/*
 * Sends mouse, wheel and pinch events to a shown text view and checks what reaches the text behind
 * it. The view holds a left press back until the first drag or the release and only then passes it
 * on to the pane's mouse listener; the tests watch this through a listener that records its calls,
 * or through the text's own listener and the selection it makes. Wheel and pinch events are built
 * by hand, sent straight to the view and read back as the text's scroll position and scaling.
 */
#include "views/qt/view/QKRozavTextView.h"

#include "core/events/QSMouseEvent.h"
#include "core/events/QSMouseListener.h"
#include "core/prefs/QSPreference.h"
#include "enginetext/text/QSRozavText.h"
#include "enginetext/typing/QSRozavMouseListener.h"
#include "support/views/qt/view/SampleScriptView.h"
#include "text/ranges/QSPositionSpec.h"
#include "views/qt/view/QKMouseEntry.h"
#include "views/qt/view/QKRozavTextPP.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QTest>
#include <QWheelEvent>

namespace {

class QKRozavTextViewInputTest : public SampleScriptView {
protected:
    // A derived fixture that needs another window size sets it before calling this, because the
    // view is shown here.
    void SetUp() override {
        ShowAndBind();
        Text().SetNormalView();
        mView->display();
    }
    QPoint CentreOf(int offset) {
        const QSGenericRect<int> rect = Text().GetCharRect(true, true, QSPositionSpec(offset));
        // One pixel left of the middle, in the half of the cell where a click puts the caret
        // before the character: a cell at x 100 that is 10 wide gives 104.
        return QPoint(rect.x + rect.width / 2 - 1, rect.y + rect.height / 2);
    }
};

TEST_F(QKRozavTextViewInputTest, AClickPutsTheCaretBeforeTheCharacterClicked) {
    // Far enough apart never to count as a double click.
    for (int offset : {0, 5, 40}) {
        SCOPED_TRACE(offset);
        QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier, CentreOf(offset));
        EXPECT_EQ(Text().GetSelection().start, offset);
        EXPECT_FALSE(mView->displayPane()->IsBusy());
    }
}

// Notes what reaches the text's mouse listener, and takes every press.
struct RecordingListener : QSMouseListener {
    struct Call {
        // 'd' for a press, 'm' for a drag and 'u' for a release.
        char kind;
        QSGenericPoint<int> point;
        int clicks;
        // 0 is the left button.
        int button;
        // Lets a test compare a whole list of calls at once, order and number included.
        bool operator==(const Call&) const = default;
    };
    // Notes the press, then returns true to take it, so that the drags and the release come here
    // too.
    bool MouseDown(const QSMouseEvent& e) override { return Note('d', e), true; }
    void MouseUp(const QSMouseEvent& e) override { Note('u', e); }
    void MouseDragged(const QSMouseEvent& e) override { Note('m', e); }
    void Note(char kind, const QSMouseEvent& e) {
        mCalls.push_back({kind, e.GetLocation(), e.GetClickCount(), e.GetButton()});
    }
    std::vector<Call> mCalls;
};

class QKDeferredPressTest : public QKRozavTextViewInputTest {
protected:
    // Short enough that the sample scrolls.
    void SetUp() override {
        // Resized before the base shows the view, so the script is laid out in the small window
        // from the start.
        mWindow.resize(900, 300);
        QKRozavTextViewInputTest::SetUp();
        mView->displayPane()->SetMouseListener(mListener);
    }
    std::vector<RecordingListener::Call>& Calls() { return mListener->mCalls; }
    // Shared with the pane; the fixture's own reference keeps the recorded calls readable.
    std::shared_ptr<RecordingListener> mListener = std::make_shared<RecordingListener>();
};

TEST_F(QKDeferredPressTest, AClickReachesTheTextAsAPressAndAReleaseBothFromTheRelease) {
    QTest::mousePress(mView, Qt::LeftButton, Qt::NoModifier, {40, 50});
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(mView->isMouseDownPending());
    // Released a little away from the press, so the points tell which event was used: both calls
    // carry {42, 51} and neither carries {40, 50}.
    QTest::mouseRelease(mView, Qt::LeftButton, Qt::NoModifier, {42, 51});
    using Call = RecordingListener::Call;
    EXPECT_EQ(Calls(), (std::vector<Call>{{'d', {42, 51}, 1, 0}, {'u', {42, 51}, 1, 0}}));
    EXPECT_FALSE(mView->isMouseDownPending());
    EXPECT_FALSE(mView->displayPane()->IsBusy());
}

TEST_F(QKDeferredPressTest, TheFirstDragDeliversThePressAndADoubleClickCountsTwoAtItsRelease) {
    using Call = RecordingListener::Call;
    QTest::mousePress(mView, Qt::LeftButton, Qt::NoModifier, {40, 50});
    QTest::mouseMove(mView, {60, 50});
    QTest::mouseMove(mView, {80, 52});
    QTest::mouseRelease(mView, Qt::LeftButton, Qt::NoModifier, {80, 52});
    // The first move yields two calls at its own point, the held press and then the drag; the
    // second move adds only a drag.
    EXPECT_EQ(Calls(), (std::vector<Call>{{'d', {60, 50}, 1, 0},
                                          {'m', {60, 50}, 1, 0},
                                          {'m', {80, 52}, 1, 0},
                                          {'u', {80, 52}, 1, 0}}));
    Calls().clear();
    // Qt's double-click event is the second press.
    QTest::mouseClick(mView, Qt::LeftButton, Qt::NoModifier, {200, 60});
    QTest::mouseDClick(mView, Qt::LeftButton, Qt::NoModifier, {200, 60});
    // The double-click event counts as a press only, so its release is sent separately. With the
    // two calls of the click before it, that makes four.
    QTest::mouseRelease(mView, Qt::LeftButton, Qt::NoModifier, {200, 60});
    ASSERT_EQ(Calls().size(), 4U);
    EXPECT_EQ(Calls()[2], (Call{'d', {200, 60}, 2, 0}));
    EXPECT_EQ(Calls()[3], (Call{'u', {200, 60}, 2, 0}));
}

TEST_F(QKDeferredPressTest, MetaClickIsTheRightButtonOnTheDeferredRoadAndTheRightButtonIsAtOnce) {
    QTest::mousePress(mView, Qt::LeftButton, Qt::MetaModifier, {40, 50});
    // With Meta the press still comes from the left button, so it is held back like any other left
    // press; the real right button below is not.
    EXPECT_TRUE(mView->isMouseDownPending());
    QTest::mouseRelease(mView, Qt::LeftButton, Qt::MetaModifier, {40, 50});
    QTest::mousePress(mView, Qt::RightButton, Qt::NoModifier, {90, 50});
    EXPECT_FALSE(mView->isMouseDownPending());
    QTest::mouseRelease(mView, Qt::RightButton, Qt::NoModifier, {90, 50});
    // The pane only focuses on the right button's press and hands its release to nobody.
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(mView->displayPane()->IsBusy());
}

TEST_F(QKDeferredPressTest, APressWhoseReleaseIsLostEndsAtItsLastPoint) {
    struct Case {
        const char* name;
        // Takes the mouse away from the view in the middle of a drag, without a release event.
        std::function<void(QKRozavTextView&)> lose;
    } const cases[] = {
        {"the focus goes",
         [this](QKRozavTextView&) {
             // The window is the parent and deletes the field, so nothing has to be cleaned up
             // here.
             QLineEdit* other = new QLineEdit(&mWindow);
             other->show();
             other->setFocus();
         }},
        {"a pop-up grabs the mouse",
         [](QKRozavTextView& view) {
             QEvent ungrab(QEvent::UngrabMouse);
             QCoreApplication::sendEvent(&view, &ungrab);
         }},
        {"the window is deactivated",
         [](QKRozavTextView& view) {
             QEvent deactivate(QEvent::WindowDeactivate);
             QCoreApplication::sendEvent(&view, &deactivate);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls().clear();
        // The first case leaves the focus in its line edit, so the view takes it back before the
        // next press.
        mView->setFocus();
        QTest::mousePress(mView, Qt::LeftButton, Qt::NoModifier, {40, 50});
        // The move delivers the held press and makes {70, 55} the last point known, different from
        // where the press was.
        QTest::mouseMove(mView, {70, 55});
        c.lose(*mView);
        EXPECT_FALSE(mView->isMouseDownPending());
        ASSERT_FALSE(Calls().empty());
        // No release was sent; the view ended the press itself, and the listener gets a release at
        // the last point.
        EXPECT_EQ(Calls().back().kind, 'u');
        EXPECT_EQ(Calls().back().point, (QSGenericPoint<int>{70, 55}));
        EXPECT_FALSE(mView->displayPane()->IsBusy());
    }
}

TEST_F(QKDeferredPressTest, ADragBeyondTheViewScrollsAtEachTickUntilTheRelease) {
    // The text's own listener replaces the recording one, since this drag has to make a real
    // selection.
    mView->displayPane()->SetMouseListener(
        std::make_shared<QSRozavMouseListener>(Text().shared_from_this()));
    QTest::mousePress(mView, Qt::LeftButton, Qt::NoModifier, CentreOf(0));
    // A move inside the view comes first: it delivers the held press, so the selection has begun
    // before the mouse leaves.
    QTest::mouseMove(mView, {300, 200});
    // Below the window: sent to the view as the mouse's grab would.
    const QPointF below(300, mView->height() + 20);
    // In Qt a move is caused by no button, so the left one appears only among the buttons held
    // down.
    QMouseEvent move(QEvent::MouseMove, below, mView->mapToGlobal(below), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(mView, &move);
    ASSERT_TRUE(mView->mouseEntry().IsDragSelectScrolling());
    ASSERT_FALSE(Text().GetSelection().IsEmpty());
    const int before = Text().GetScroller().GetScrollPosition().y;
    const int selectedTo = Text().GetSelection().end;
    // One tick of the scrolling, run by hand: with no new mouse event, the text scrolls on and the
    // selection grows with it.
    mView->mouseEntry().DragScroll();
    EXPECT_GT(Text().GetScroller().GetScrollPosition().y, before);
    EXPECT_GT(Text().GetSelection().end, selectedTo);
    QTest::mouseRelease(mView, Qt::LeftButton, Qt::NoModifier, {300, 100});
    EXPECT_FALSE(mView->mouseEntry().IsDragSelectScrolling());
}

} // namespace

namespace {

class QKRozavTextViewWheelTest : public SampleScriptView {
protected:
    void SetUp() override {
        // Low enough that the script is longer than the view and has somewhere to scroll.
        mWindow.resize(900, 200);
        ShowAndBind();
        Text().SetNormalView();
    }
    // Angles are in eighths of a degree, as Qt gives them, so 120 is one notch of a common wheel;
    // a negative y scrolls towards the end of the text.
    void Wheel(const QPoint& angle, const QPoint& pixels = QPoint()) {
        QWheelEvent wheel(QPointF(100, 100), mView->mapToGlobal(QPointF(100, 100)), pixels, angle,
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(mView, &wheel);
    }
    int ScrolledTo() { return Text().GetScroller().GetScrollPosition().y; }
};

TEST_F(QKRozavTextViewWheelTest, NotchesScrollByUnitsAndPixelsStopAtTheTop) {
    Wheel({0, -120});
    const int oneNotch = ScrolledTo();
    EXPECT_GT(oneNotch, 0);
    Wheel({0, 120});
    EXPECT_EQ(ScrolledTo(), 0);
    // Half a notch moves nothing but is remembered: the second -60 completes 120 and scrolls as
    // far as one whole notch did.
    Wheel({0, -60});
    EXPECT_EQ(ScrolledTo(), 0);
    Wheel({0, -60});
    EXPECT_EQ(ScrolledTo(), oneNotch);
    EXPECT_EQ(mView->displayPane()->GetScrollPosition().y, oneNotch);
    // Pixels instead of an angle, and far more than the one notch there is to go back: the
    // position stops at 0 and does not turn negative.
    Wheel({}, {0, 5000});
    EXPECT_EQ(ScrolledTo(), 0);
}

class QKRozavTextViewPinchTest : public SampleScriptView {
protected:
    void SetUp() override {
        ShowAndBind();
        // Removed before and after each test, because a preference outlives the test that set it,
        // and one left on would switch pinching off for the next.
        QSPreference().Remove(QSPreferenceKeys::kTrackpadMagnificationDisabled);
    }
    void TearDown() override {
        QSPreference().Remove(QSPreferenceKeys::kTrackpadMagnificationDisabled);
    }
    void Pinch(double magnification) {
        QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                  2, QPointF(100, 100), QPointF(100, 100),
                                  mView->mapToGlobal(QPointF(100, 100)), magnification, QPointF());
        QCoreApplication::sendEvent(mView, &pinch);
    }
    int Scaling() { return Text().GetScaling(); }
};

// One step of the zoom ladder per pinch event, none past its ends, none off the ladder or while
// the preference turns pinching off.
TEST_F(QKRozavTextViewPinchTest, EachPinchStepsTheZoomLadderOnce) {
    Text().SetScaling(1000);
    // Only the direction counts, not the amount: 0.02 is enough for the whole step from 1000 to
    // 1285.
    Pinch(0.02);
    EXPECT_EQ(Scaling(), 1285);
    // The two steps down go from 1285 to 1000 and from there to 857.
    Pinch(-0.5);
    Pinch(-0.5);
    EXPECT_EQ(Scaling(), 857);
    // The top of the ladder, where a further pinch outwards has no effect.
    Text().SetScaling(2857);
    Pinch(0.3);
    EXPECT_EQ(Scaling(), 2857);
    // 1100 lies between two steps, and a pinch in either direction leaves it alone instead of
    // moving to a neighbour.
    Text().SetScaling(1100);
    Pinch(0.3);
    Pinch(-0.3);
    EXPECT_EQ(Scaling(), 1100);
    // Back on a step that a pinch did move from above, so it is the preference that holds the
    // scaling at 1000 now.
    Text().SetScaling(1000);
    QSPreference().SetBool(QSPreferenceKeys::kTrackpadMagnificationDisabled, true);
    Pinch(0.3);
    EXPECT_EQ(Scaling(), 1000);
}

} // namespace
