#include "windows/qt/wrappers/QKSinglePanelWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using Rect = QSGenericRect<int>;

TEST(DocumentWindowFrameTest, AFrameIsKeptWithinTheUsableAreaOfItsScreen) {
    const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
    const int x = usable.x(), y = usable.y(), w = usable.width(), h = usable.height();
    const Rect before{x + 20, y + 30, 300, 200};
    struct Case {
        const char* name;
        Rect requested;
        Rect expected;
    };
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
        window.SetFrameUnclamped(before);
        window.SetFrame(c.requested);
        EXPECT_EQ(window.GetFrame(), c.expected);
    }
}

TEST(DocumentWindowFrameTest, TheIntersectionOfRectanglesThatOnlyTouchIsEmptyButNotNegative) {
    const Rect screen{0, 0, 800, 600};
    const Rect touching{800, 100, 200, 100};
    const Rect apart{801, 100, 200, 100};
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
    EXPECT_EQ(QKDocumentWindow::GetSPText(nullptr), nullptr);
    window.ShowSelectionAndFocus();
}

TEST(DocumentWindowTest, AWindowIsClosingOnceMarkedOrWhenItsWidgetIsGone) {
    auto* widget = new QWidget;
    QKSinglePanelWindow window(widget, nullptr);
    EXPECT_FALSE(window.IsClosing());
    window.MarkClosing();
    EXPECT_TRUE(window.IsClosing());

    QKSinglePanelWindow other(widget, nullptr);
    delete widget;
    EXPECT_TRUE(other.IsClosing());
}

} // namespace
