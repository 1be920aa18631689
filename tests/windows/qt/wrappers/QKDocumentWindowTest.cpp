/*
 * Checks how a single-panel window places a requested frame on the screens, and what it answers
 * without a document or once it is closing. SetFrame compares the request with the usable area of
 * a screen, then keeps, moves, shrinks or ignores it. The frame tests use the real primary screen,
 * or two faked ones where the choice between screens matters. The rectangle test pins the
 * intersection result that separates touching the screen from lying beyond it.
 */
#include "windows/qt/wrappers/QKSinglePanelWindow.h"

#include "core/ui/QSGraphicsFactory.h"
#include "support/core/ScopedFake.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <vector>

namespace {

using Rect = QSGenericRect<int>;

// Two screens side by side, as the graphics factory reports their usable areas.
class TwoScreens : public QSGraphicsFactory {
public:
    // Only the screen count and bounds differ between screens; the capability and both resolutions
    // are fixed answers.
    int CheckCapability(const void*) const override { return 1; }
    float GetResolution() const override { return 72; }
    float GetDisplayResolution() const override { return 72; }
    int GetScreenCount() const override { return static_cast<int>(mScreens.size()); }
    // An index past the last screen throws from at() instead of reading beyond the list.
    Rect GetScreenBounds(int index, bool) const override { return mScreens.at(index); }
    Rect GetDesktopBounds(bool) const override { return Rect::Union(mScreens[0], mScreens[1]); }

    // The seam is at x = 800: the left screen covers 0 to 799, the right one 800 to 1599.
    const std::vector<Rect> mScreens = {{0, 0, 800, 600}, {800, 0, 800, 600}};
};

TEST(DocumentWindowFrameTest, AFrameIsKeptWithinTheUsableAreaOfItsScreen) {
    // The cases are written relative to this area, so they hold for whatever screen the tests run
    // on.
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    const int x = usable.x(), y = usable.y(), w = usable.width(), h = usable.height();
    // Differs from each requested and adjusted frame, so a request that was ignored can be told
    // from one that was moved.
    const Rect before{x + 20, y + 30, 300, 200};
    struct Case {
        const char* name;
        Rect requested;
        Rect expected;
    };
    // How much of the top edge stays visible decides. At x + w - 100 a frame still shows 100
    // pixels and stays; at x + w - 20 it shows 20 and moves left until its right edge meets the
    // screen's. Touching the edge still counts as on the screen, while 10 pixels beyond it the
    // request is dropped.
    const Case cases[] = {
        {"wholly on screen: as given", {x + 10, y + 10, 200, 100}, {x + 10, y + 10, 200, 100}},
        {"the screen's own area", {x, y, w, h}, {x, y, w, h}},
        {"over the far edges, its top reachable: as given",
         {x + w - 100, y + h - 50, 300, 200},
         {x + w - 100, y + h - 50, 300, 200}},
        {"as wide as the screen, two past its edge: as given",
         {x + 2, y + 2, w, h},
         {x + 2, y + 2, w, h}},
        {"its top above the screen: moved down onto it",
         {x + 10, y - 30, 200, 100},
         {x + 10, y, 200, 100}},
        {"over the near edges: moved onto it", {x - 50, y - 30, 200, 100}, {x, y, 200, 100}},
        {"too little of its top on screen: moved in",
         {x + w - 20, y + 10, 200, 100},
         {x + w - 200, y + 10, 200, 100}},
        {"larger than the screen: the screen", {x - 10, y - 10, w + 20, h + 20}, {x, y, w, h}},
        {"wider only: as wide as the screen, its height kept",
         {x + 40, y + 10, w + 500, 100},
         {x, y + 10, w, 100}},
        {"touching the right edge: moved onto it",
         {x + w, y + 10, 200, 100},
         {x + w - 200, y + 10, 200, 100}},
        {"wholly to the right: unchanged", {x + w + 10, y + 10, 200, 100}, before},
        {"wholly above: unchanged", {x + 10, y - 300, 200, 100}, before},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget widget;
        QKSinglePanelWindow window(&widget, nullptr);
        // Sets the starting frame without the placement rules, so that only the SetFrame call is
        // tested.
        window.SetFrameUnclamped(before);
        window.SetFrame(c.requested);
        EXPECT_EQ(window.GetFrame(), c.expected);
    }
}

// A frame that reaches across the seam belongs to the screen it covers more, where its top edge
// can be reached: it stays, instead of being pushed back onto the screen its corner is on.
TEST(DocumentWindowFrameTest, AFrameAcrossTwoScreensIsPlacedOnTheOneItCoversMore) {
    const ScopedFake<QSGraphicsFactory, TwoScreens> screens;
    // At x = 790 a width of 300 puts 10 pixels on the left screen and 290 on the right. At x = 600
    // it is 200 on the left and 100 on the right.
    const struct {
        const char* name;
        Rect requested;
        Rect expected;
    } cases[] = {
        {"mostly on the right-hand screen: as given", {790, 100, 300, 200}, {790, 100, 300, 200}},
        {"mostly on the left-hand screen: as given", {600, 100, 300, 200}, {600, 100, 300, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget widget;
        QKSinglePanelWindow window(&widget, nullptr);
        window.SetFrame(c.requested);
        EXPECT_EQ(window.GetFrame(), c.expected);
    }
}

TEST(DocumentWindowFrameTest, TheIntersectionOfRectanglesThatOnlyTouchIsEmptyButNotNegative) {
    const Rect screen{0, 0, 800, 600};
    const Rect touching{800, 100, 200, 100};
    const Rect apart{801, 100, 200, 100};
    // The left edge is max(0, 800) and the right edge min(800, 1000), so the width is 0. Starting
    // at 801 gives 800 - 801 = -1. A test for below zero therefore lets a touching frame through
    // and drops one that is apart.
    EXPECT_EQ(Rect::Intersection(screen, touching), (Rect{800, 100, 0, 100}));
    EXPECT_EQ(Rect::Intersection(screen, apart).width, -1);
    EXPECT_EQ(Rect::Intersection(screen, screen), screen);
}

TEST(DocumentWindowTest, AWindowWithoutDocumentOrViewAnswersNothing) {
    QWidget widget;
    QKSinglePanelWindow window(&widget, nullptr);
    EXPECT_EQ(window.GetDocument(), nullptr);
    EXPECT_EQ(window.GetActiveTextDisplay(), nullptr);
    EXPECT_EQ(window.GetActiveTextPane(), nullptr);
    EXPECT_EQ(window.GetText(), nullptr);
    EXPECT_EQ(window.GetSharedText(), nullptr);
    EXPECT_EQ(QKDocumentWindow::GetSPText(&window), nullptr);
    // The static form accepts a null window, so callers need not check first.
    EXPECT_EQ(QKDocumentWindow::GetSPText(nullptr), nullptr);
    // Nothing to compare: the call just has to return when there is no view to focus.
    window.ShowSelectionAndFocus();
}

TEST(DocumentWindowTest, AWindowIsClosingOnceMarkedOrWhenItsWidgetIsGone) {
    // On the heap because the test deletes it while both windows still exist.
    auto* widget = new QWidget;
    QKSinglePanelWindow window(widget, nullptr);
    EXPECT_FALSE(window.IsClosing());
    window.MarkClosing();
    EXPECT_TRUE(window.IsClosing());

    // Never marked itself, so its answer below cannot come from MarkClosing().
    QKSinglePanelWindow other(widget, nullptr);
    delete widget;
    EXPECT_TRUE(other.IsClosing());
}

} // namespace
