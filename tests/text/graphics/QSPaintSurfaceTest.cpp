/*
 * Checks paint surfaces over fake platform surfaces: when they count as shown, how they convert
 * points, what they redisplay and when two of them are equal. A surface holds its platform object,
 * and copies share it. The view-backed fake writes redisplay requests into a list owned by the
 * test, which must outlive the surfaces.
 */
#include "text/graphics/QSPaintSurface.h"

#include "core/base/QSException.h"
#include "support/core/ScopedFake.h"
#include "support/text/RecordingGraphicsImp.h"

#include <gtest/gtest.h>

namespace {
using Point = QSGenericPoint<int>;
using Rect = QSGenericRect<int>;

// A surface over a view, which records what it is asked to redisplay.
class ViewSurfaceImp : public DetachedPaintSurfaceImp {
public:
    ViewSurfaceImp(void* window, void* view, const Point& scroll, std::vector<Rect>& invalidated)
        : DetachedPaintSurfaceImp(window, view, {0, 0, 200, 100}, scroll, 1.0),
          mInvalidated(invalidated) {}
    void InvalidateViewRect(const Rect& rect) override { mInvalidated.push_back(rect); }

private:
    std::vector<Rect>& mInvalidated;
};

// Only the addresses of these two are used, as window and view handles that are not null.
int gWindow;
int gView;
} // namespace

TEST(PaintSurface, ASurfaceOfTheMakerIsNotShownAndConvertsToZero) {
    std::vector<std::string> log;
    ScopedFake<QSGraphicsImpFactory, RecordingGraphicsMaker> maker(log);
    QSPaintSurface surface;
    EXPECT_FALSE(surface.IsValid());
    EXPECT_EQ(surface.GetContext(), nullptr);
    // This conversion gives the point back unchanged, while the other three answer zero for a
    // surface that is not shown.
    EXPECT_EQ(surface.ViewToScreen({3, 4}), Point(3, 4));
    EXPECT_EQ(surface.ScreenToView({3, 4}), Point());
    EXPECT_EQ(surface.ViewToWindow({3, 4}), Point());
    EXPECT_EQ(surface.WindowToView({3, 4}), Point());
    EXPECT_EQ(surface.GetWindowFrame(), Rect());
    EXPECT_EQ(surface.GetBounds(), Rect());
}

TEST(PaintSurface, OnlyASurfaceShownInAViewRedisplays) {
    std::vector<Rect> invalidated;
    QSPaintSurface shown(std::make_unique<ViewSurfaceImp>(&gWindow, &gView, Point(), invalidated));
    QSPaintSurface noWindow(
        std::make_unique<ViewSurfaceImp>(nullptr, &gView, Point(), invalidated));
    QSPaintSurface noView(
        std::make_unique<ViewSurfaceImp>(&gWindow, nullptr, Point(), invalidated));
    shown.InvalidateRect({1, 2, 3, 4});
    noWindow.InvalidateRect({5, 6, 7, 8});
    noView.InvalidateRect({5, 6, 7, 8});
    // The three surfaces share one list, so its single entry shows that those lacking a window or
    // a view passed nothing on.
    EXPECT_EQ(invalidated, std::vector<Rect>{Rect(1, 2, 3, 4)});
}

TEST(PaintSurface, SurfacesAreEqualOnlyWithTheSameViewAndScrollPosition) {
    std::vector<Rect> invalidated;
    // Each call makes a separate platform surface over the same window and view, so equality has
    // to come from the values, not from a shared object.
    const auto make = [&](const Point& scroll) {
        return QSPaintSurface(
            std::make_unique<ViewSurfaceImp>(&gWindow, &gView, scroll, invalidated));
    };
    QSPaintSurface a = make({0, 10});
    EXPECT_TRUE(a == make({0, 10}));
    EXPECT_FALSE(a == make({0, 20}));

    // Copies share the scroll position.
    QSPaintSurface copy = a;
    // Set through the copy and read through the original.
    copy.SetScrollPosition({0, 30});
    EXPECT_EQ(a.GetScrollPosition(), Point(0, 30));
}

TEST(PaintSurface, NeedsAPlatformSurface) {
    EXPECT_THROW(QSPaintSurface(), QSException);
    EXPECT_THROW(QSPaintSurface(std::unique_ptr<QSPaintSurfaceImp>()), QSException);
}
