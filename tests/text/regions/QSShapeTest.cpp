/*
 * Checks a shape made of integer rectangles listed from top to bottom, with bounds that follow
 * each change. While gaps are closed, adding a rectangle stretches the one before it down to the
 * new top. Changing the height or outsetting therefore works on the stretched rectangles, and
 * NewRegion passes them on to a region.
 */
#include "text/regions/QSShape.h"

#include "text/regions/QSRegion.h"

#include <gtest/gtest.h>

using Rect = QSGenericRect<int>;

namespace {

// Two lines of a page area with a gap between them.
QSShape TwoLines() {
    QSShape shape;
    shape.AddRect({0, 0, 100, 10});
    shape.AddRect({0, 30, 100, 10});
    return shape;
}

} // namespace

TEST(QSShape, CloseGapsStretchesEachRectangleToTheNext) {
    const QSShape shape = TwoLines();
    EXPECT_EQ(shape.GetRects(), (std::vector<Rect>{{0, 0, 100, 30}, {0, 30, 100, 10}}));
    EXPECT_EQ(shape.GetBounds(), Rect(0, 0, 100, 40));

    QSShape open;
    open.SetCloseGaps(false);
    open.AddRect({0, 0, 100, 10});
    open.AddRect({0, 30, 100, 10});
    EXPECT_EQ(open.GetRects().front(), Rect(0, 0, 100, 10));
    // Equality has to look at the rectangles, as the bounds are the same.
    EXPECT_NE(open, shape) << "bounds equal but rectangles differ";
}

TEST(QSShape, SetHeight) {
    QSShape shape = TwoLines();
    // The first rectangle, stretched to 0..30, is clipped to 15. The second starts at 30, below
    // the new bottom, and is dropped.
    shape.SetHeight(15);
    EXPECT_EQ(shape.GetRects(), std::vector<Rect>{Rect(0, 0, 100, 15)});
    EXPECT_EQ(shape.GetBounds(), Rect(0, 0, 100, 15));

    // A rectangle clipped to zero height stays.
    QSShape zero = TwoLines();
    // The second rectangle starts exactly at the new bottom.
    zero.SetHeight(30);
    EXPECT_EQ(zero.GetRects().size(), 2u);

    // Growing stretches the last rectangle to the new bottom.
    QSShape grown = TwoLines();
    grown.SetHeight(60);
    EXPECT_EQ(grown.GetRects().back(), Rect(0, 30, 100, 30));
    EXPECT_EQ(grown.GetBounds(), Rect(0, 0, 100, 60));
}

TEST(QSShape, OutsetAndOffset) {
    QSShape shape;
    shape.SetCloseGaps(false);
    shape.AddRect({10, 10, 50, 10});
    shape.AddRect({20, 20, 20, 10});
    // Only edges lying on the shape's bounds move, so inner edges don't start to overlap. The
    // first rectangle grows by 2 on both sides and by 3 at the top; the second gets 3 more in
    // height.
    shape.Outset(2, 3);
    // The first is on the top, left and right edges; the second only on the bottom.
    EXPECT_EQ(shape.GetRects(), (std::vector<Rect>{{8, 7, 54, 13}, {20, 20, 20, 13}}));
    EXPECT_EQ(shape.GetBounds(), Rect(8, 7, 54, 26));

    shape.Offset(-8, 1);
    EXPECT_EQ(shape.GetBounds(), Rect(0, 8, 54, 26));
    EXPECT_EQ(shape.GetRects().front(), Rect(0, 8, 54, 13));
}

TEST(QSShape, HitTestsAndRegion) {
    QSShape shape = TwoLines();
    EXPECT_TRUE(shape.ContainsPoint({0, 0}));
    EXPECT_TRUE(shape.ContainsPoint({99, 39}));
    EXPECT_FALSE(shape.ContainsPoint({100, 5}));
    EXPECT_TRUE(shape.Intersects({50, 35, 10, 10}));
    // A rectangle without width intersects nothing, even inside the shape.
    EXPECT_FALSE(shape.Intersects({50, 35, 0, 10}));
    EXPECT_FALSE(shape.Intersects({100, 0, 10, 10}));

    const std::unique_ptr<QSRegion> region = shape.NewRegion();
    EXPECT_EQ(region->GetRectCount(), 2);
    EXPECT_EQ(region->GetBounds(), Rect(0, 0, 100, 40));
}

TEST(QSShape, ClearAndAddRects) {
    QSShape shape = TwoLines();
    // The argument is the shape itself, so only the two rectangles present at the start may be
    // added, not those added on the way.
    shape.AddRects(shape);
    EXPECT_EQ(shape.GetRects().size(), 4u);
    shape.Clear();
    EXPECT_TRUE(shape.GetRects().empty());
    EXPECT_EQ(shape.GetBounds(), Rect());
    EXPECT_TRUE(shape.GetCloseGaps());
    EXPECT_EQ(shape, QSShape());
}
