/*
 * Checks a region that wraps a reference to an array of rectangles and answers in integers.
 * Copying or assigning a region shares the array, so adding, uniting, intersecting or clearing
 * through one region shows in the others. Subtracting gives the region its own array instead, and
 * CopyFrom copies rectangles into the array the target already has.
 */
#include "text/regions/QSRegion.h"

#include <gtest/gtest.h>

using Rect = QSGenericRect<int>;

TEST(QSRegion, EmptyRegion) {
    const QSRegion region;
    EXPECT_EQ(region.GetRectCount(), 0);
    EXPECT_EQ(region.GetBounds(), Rect());
    EXPECT_FALSE(region.ContainsPoint({0, 0}));
}

TEST(QSRegion, CopiesShareTheirRectangles) {
    QSRegion region(Rect(0, 0, 10, 10));
    const QSRegion copy(region);
    QSRegion assigned;
    assigned = region;
    // The copies were made before this call and still see the new rectangle.
    region.AddRect({20, 0, 5, 5});
    EXPECT_EQ(copy.GetRectCount(), 2);
    EXPECT_TRUE(assigned.ContainsPoint({22, 2}));

    // Subtracting gives the region an array of its own.
    region.Subtract(QSRegion(Rect(20, 0, 5, 5)));
    EXPECT_EQ(region.GetRectCount(), 1);
    EXPECT_EQ(copy.GetRectCount(), 2);
}

TEST(QSRegion, BoundsRoundHalvesAwayFromZero) {
    auto rects = QSRectArrayCreate();
    rects->push_back({0.5, 1.5, 10.2, 3.5});
    // Position and size are rounded one by one, not the edges: 3.5 becomes 4, whereas rounded
    // edges 2 and 5 would give 3.
    EXPECT_EQ(QSRegion(rects).GetBounds(), Rect(1, 2, 10, 4));

    auto negative = QSRectArrayCreate();
    negative->push_back({-0.5, -2.5, 1e12, 0.49});
    // A width too large for an int stops at 2147483647.
    EXPECT_EQ(QSRegion(negative).GetBounds(), Rect(-1, -3, 2147483647, 0));
}

TEST(QSRegion, AddSubtractAndOffset) {
    QSRegion region(Rect(0, 0, 10, 10));
    region.AddRect({5, 0, 10, 10});
    EXPECT_EQ(region.GetBounds(), Rect(0, 0, 15, 10));
    region.SubtractRect({0, 0, 15, 5});
    EXPECT_EQ(region.GetBounds(), Rect(0, 5, 15, 5));
    EXPECT_FALSE(region.ContainsPoint({3, 3}));
    EXPECT_TRUE(region.ContainsPoint({3, 7}));

    region.Offset(-3, 2);
    EXPECT_EQ(region.GetBounds(), Rect(-3, 7, 15, 5));
    region.SubtractRect({-100, -100, 200, 200});
    EXPECT_EQ(region.GetRectCount(), 0);

    // A region built on a null reference gets an array on the first AddRect.
    QSRegion null(QSRectArrayRef{});
    null.AddRect({1, 1, 1, 1});
    EXPECT_EQ(null.GetRectCount(), 1);
}

TEST(QSRegion, UnionIntersectAndInsetChangeTheSharedArray) {
    QSRegion region(Rect(0, 0, 10, 10));
    const QSRegion sharer(region);
    region.Union(QSRegion(Rect(5, 0, 10, 10)));
    EXPECT_EQ(sharer.GetBounds(), Rect(0, 0, 15, 10));
    region.Intersect(QSRegion(Rect(2, 2, 4, 4)));
    EXPECT_EQ(sharer.GetBounds(), Rect(2, 2, 4, 4));
    region.Clear();
    EXPECT_EQ(sharer.GetRectCount(), 0);
}

TEST(QSRegion, InsetMovesEachRectanglesEdges) {
    QSRegion region(Rect(0, 0, 10, 10));
    region.AddRect({20, 0, 2, 10});
    // The second rectangle is 2 wide and loses 4. It still counts but covers nothing.
    region.Inset(2, 1);
    EXPECT_EQ(region.GetRectCount(), 2);
    EXPECT_EQ(region.GetBounds(), Rect(2, 1, 6, 8));
    EXPECT_FALSE(region.ContainsPoint({21, 5}));
}

TEST(QSRegion, CopyFromTakesRectanglesOfItsOwn) {
    QSRegion source(Rect(0, 0, 10, 10));
    QSRegion target(Rect(50, 50, 1, 1));
    const QSRegion targetSharer(target);
    target.CopyFrom(source);
    // The sharer sees the new content because the target's array is refilled, not replaced.
    EXPECT_EQ(targetSharer.GetBounds(), Rect(0, 0, 10, 10));
    source.AddRect({20, 0, 5, 5});
    EXPECT_EQ(target.GetRectCount(), 1);
}
