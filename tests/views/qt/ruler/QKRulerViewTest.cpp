/*
 * Sends mouse gestures and grabs to a ruler view over a fake client and checks what the ruler
 * draws and what it writes back. The client holds the paragraph, its tab stops, the page position
 * and the drag's guide, so a test changes the client, lets the view read it and then inspects it.
 * Positions are in 72nds of an inch, which at full size are also the view's pixels.
 */
#include "views/qt/ruler/QKRulerView.h"

#include "core/notify/QSNotificationCenter.h"
#include "support/views/qt/ViewsTestEnvironment.h"
#include "support/views/ruler/FakeRulerClient.h"
#include "views/qt/ruler/QKRuler.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A press, the moves and a release, sent as Qt sends them to the widget under a held button.
void Gesture(QWidget& view, QPoint press, const std::vector<QPoint>& moves, QPoint release) {
    // A move carries no button of its own but the left one as held, while a release names the left
    // button with none held any more.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), view.mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    for (QPoint at : moves)
        send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, release, Qt::LeftButton, Qt::NoButton);
}

class QKRulerViewTest : public ::testing::Test {
protected:
    QKRulerViewTest() {
        // The paragraph is filled in before the view is made, so the ruler finds it when it first
        // reads its client.
        mClient.SetSampleParagraph();
        mView = std::make_unique<QKRulerView>(&mClient);
        mView->resize(800, QKRulerView::kDesignedHeight);
        mView->show();
    }

    // Declared before the view, so it is destroyed after it: the view holds a pointer to it.
    FakeRulerClient mClient;
    std::unique_ptr<QKRulerView> mView;
};

TEST_F(QKRulerViewTest, DrawsTheScaleIntoTheView) {
    const QImage shown = mView->grab().toImage();
    ASSERT_EQ(shown.height(), QKRulerView::kDesignedHeight);
    struct Case {
        const char* name;
        QPoint at;
        // The two quotients turn 16-bit colour levels into 8-bit ones: 60652 / 257 is 236 and
        // 34952 / 257 is 136. For the tick, an eighth of an inch is 9 pixels, so x = 45 is the
        // fifth.
        int grey;
    };
    // The file mode's colours: the ruler's background, the end strip, the page, an eighth's tick.
    const Case cases[] = {
        {"above the band", {700, 2}, 60652 / 257},
        {"the left end strip", {20, 14}, 34952 / 257},
        {"the page", {50, 14}, 255},
        {"the tick of an eighth", {45, 14}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qGray(shown.pixel(c.at)), c.grey);
    }
}

TEST_F(QKRulerViewTest, TabsFollowThePointer) {
    struct Case {
        const char* name;
        std::vector<QPoint> moves;
        QPoint release;
        // Position and kind of each stop left. The sample has {144, 1} and {288, 3}, and the press
        // at 144 takes hold of the first. Leaving above or below removes it, but a release at 820,
        // beside the ruler, keeps it at 576.
        std::vector<std::pair<int, int>> stops;
    };
    const Case cases[] = {
        {"moved an inch", {{216, 20}}, {216, 20}, {{216, 1}, {288, 3}}},
        {"pulled off above without a move outside", {}, {144, -10}, {{288, 3}}},
        {"pulled off below", {{150, 20}}, {150, 45}, {{288, 3}}},
        {"released beside the ruler", {}, {820, 20}, {{288, 3}, {576, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row has its own client and view, since a gesture changes the stops for good.
        FakeRulerClient client;
        client.SetSampleParagraph();
        QKRulerView view(&client);
        view.resize(800, QKRulerView::kDesignedHeight);
        view.show();
        Gesture(view, {144, 20}, c.moves, c.release);
        EXPECT_EQ(client.SortedStops(), c.stops);
        // The guide belongs to the drag and has to be gone after the release, wherever that was.
        EXPECT_FALSE(client.mGuide.has_value());
    }
}

TEST_F(QKRulerViewTest, AReadOnlyTextStartsNoDrag) {
    mClient.mReadOnly = true;
    Gesture(*mView, {144, 20}, {{216, 20}}, {216, 20});
    EXPECT_TRUE(mClient.mTabWrites.empty());
    EXPECT_FALSE(mClient.mGuide.has_value());
}

TEST_F(QKRulerViewTest, TheOriginFollowsThePageAndTheScroll) {
    // A page 100 pixels in, scrolled 40 unscaled pixels at 150 %: the page's edge is at 40.
    mClient.mPageX = 100;
    // The 40 unscaled pixels are 60 at 150 %, which leaves the page's edge at 100 - 60 = 40.
    mClient.mLeftOffset = {40, 0};
    mClient.mScaling = 1500;
    mView->setupWithClient(&mClient, true);
    ASSERT_EQ(mView->ruler()->GetOrigin(), 40);
    // The tab at 2 inches is 216 pixels into the page.
    Gesture(*mView, {40 + 216, 20}, {{40 + 324, 20}}, {40 + 324, 20});
    EXPECT_EQ(mClient.SortedStops(), (std::vector<std::pair<int, int>>{{216, 1}, {288, 3}}));
}

TEST_F(QKRulerViewTest, AHiddenViewWaitsUntilItIsShownAgain) {
    const QSRulerMarginMarker& left = mView->ruler()->GetMarker(QSRulerMarginMarker::kLeftIndent);
    mView->hide();
    EXPECT_FALSE(mView->ruler()->IsVisible());
    mClient.mDesc.SetLeftIndent(72);
    // The hidden ruler gets the news but keeps its old marker at 1.5 inches, although the indent
    // is now 72, or one inch.
    QSNotificationCenter::The().PostNotification("Selection Changed", &mClient);
    EXPECT_DOUBLE_EQ(left.GetPosition(), 1.5);

    // As the controller shows it: marked for an update, which its next drawing makes.
    mView->ruler()->SetNeedsUpdate();
    mView->show();
    // The update is made while drawing, so the marker is read after a grab.
    mView->grab();
    EXPECT_DOUBLE_EQ(left.GetPosition(), 1.0);
}

TEST_F(QKRulerViewTest, AViewDestroyedInADragWritesNothing) {
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(144, 20),
                      mView->mapToGlobal(QPointF(144, 20)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(mView.get(), &press);
    // The guide shows that the press did start a drag; otherwise the checks below would prove
    // nothing.
    ASSERT_TRUE(mClient.mGuide.has_value());
    // The view goes before any release arrives, so the unfinished drag must be dropped and not
    // written.
    mView.reset();
    EXPECT_TRUE(mClient.mTabWrites.empty());
    EXPECT_EQ(mClient.SortedStops(), (std::vector<std::pair<int, int>>{{144, 1}, {288, 3}}));
}

TEST_F(QKRulerViewTest, WithoutAClientTheViewShowsTheWindowsColour) {
    QKRulerView empty;
    empty.resize(200, QKRulerView::kDesignedHeight);
    empty.show();
    EXPECT_EQ(empty.ruler(), nullptr);
    const QImage shown = empty.grab().toImage();
    EXPECT_EQ(shown.pixelColor(100, 15), empty.palette().color(QPalette::Window));
    // There is no ruler to take these events; the view has to get through them without one.
    Gesture(empty, {100, 20}, {{120, 20}}, {120, 20});

    empty.setupWithClient(&mClient, false);
    EXPECT_EQ(empty.ruler()->GetTabWell(), nullptr) << "a script pane's ruler has no well";
    // Taking the client away keeps the ruler that was made for it, but leaves it read-only.
    empty.setupWithClient(nullptr);
    EXPECT_TRUE(empty.ruler()->IsReadOnly());
}

} // namespace
