/*
 * Checks the functions that treat an array of floating-point rectangles as one area: difference,
 * adding, subtracting, union, intersection, inset, bounds and point tests. Adding a rectangle puts
 * in only the parts not covered yet, so the rectangles don't overlap and the sum of their sizes is
 * the covered area. Several tests therefore check for overlaps and then compare areas, which
 * leaves the way an area is split into rectangles open. Where exact arrays are compared, the order
 * of the pieces counts too.
 */
#include "text/regions/QSRectArray.h"

#include <gtest/gtest.h>

#include <algorithm>

using Rect = QSGenericRect<double>;

namespace {

// The sum equals the covered area only while no two rectangles overlap, so it is used together
// with Overlaps.
double Area(const QSRectArray& array) {
    double area = 0;
    for (const Rect& r : array)
        area += r.width * r.height;
    return area;
}

bool Overlaps(const QSRectArray& array) {
    for (size_t i = 0; i < array.size(); ++i)
        for (size_t j = i + 1; j < array.size(); ++j)
            if (Rect::Intersects(array[i], array[j]))
                return true;
    return false;
}

} // namespace

TEST(QSRectArray, DifferenceGivesTheBandsOutside) {
    struct Case {
        const char* name;
        Rect a, b;
        QSRectArray expected;
    };
    // The pieces come in a fixed order: the full-width bands above and below the hole, then the
    // parts to its left and right, which are only as high as the hole. For the hole at 4..6 these
    // are 10 by 4 twice and 4 by 2 twice, 96 in all, or 100 less the hole's 4.
    const Case cases[] = {
        {"empty a", {0, 0, 0, 5}, {0, 0, 1, 1}, {}},
        {"apart", {0, 0, 2, 2}, {5, 5, 1, 1}, {{0, 0, 2, 2}}},
        {"hole in the middle",
         {0, 0, 10, 10},
         {4, 4, 2, 2},
         {{0, 0, 10, 4}, {0, 6, 10, 4}, {0, 4, 4, 2}, {6, 4, 4, 2}}},
        {"covered", {2, 2, 2, 2}, {0, 0, 10, 10}, {}},
        {"right half cut", {0, 0, 10, 4}, {5, -1, 10, 10}, {{0, 0, 5, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSRectDifference(c.a, c.b), c.expected);
    }
}

TEST(QSRectArray, AddingKeepsRectanglesApart) {
    QSRectArray array;
    QSRectArrayAddRect(array, {0, 0, 10, 10});
    QSRectArrayAddRect(array, {5, 5, 10, 10});
    EXPECT_FALSE(Overlaps(array));
    // 100 + 100 less the shared 5 by 5 corner.
    EXPECT_DOUBLE_EQ(Area(array), 175);
    // Already covered: nothing changes.
    const QSRectArray before = array;
    QSRectArrayAddRect(array, {6, 6, 2, 2});
    EXPECT_EQ(array, before);
    EXPECT_EQ(QSRectArrayBounds(array), Rect(0, 0, 15, 15));
    EXPECT_TRUE(QSRectArrayContainsPoint(array, 14.5, 14.5));
    // The point is inside the bounds but in the notch beside the first rectangle, so testing the
    // bounds alone would be wrong.
    EXPECT_FALSE(QSRectArrayContainsPoint(array, 14.5, 2));
}

TEST(QSRectArray, SubtractingRectangles) {
    QSRectArray array{{0, 0, 10, 10}};
    QSRectArraySubtractRect(array, {0, 0, 10, 10});
    EXPECT_TRUE(array.empty());

    array = {{0, 0, 10, 10}, {10, 0, 5, 5}};
    QSRectArraySubtractRect(array, {-1, -1, 20, 20});
    EXPECT_TRUE(array.empty());

    array = {{0, 0, 10, 10}};
    QSRectArraySubtractRect(array, {0, 0, 5, 10});
    EXPECT_EQ(array, QSRectArray({{5, 0, 5, 10}}));
}

// What remains must lie outside every rectangle taken away, and nothing taken away
// leaves everything.
TEST(QSRectArray, SubtractingAnArrayRemovesAllOfIt) {
    const QSRectArray a{{0, 0, 10, 10}};
    QSRectArray result;
    // The first rectangle takes the left half and the second the upper right quarter, so only the
    // lower right quarter remains.
    QSRectArraySubtract(a, {{0, 0, 5, 10}, {5, 0, 5, 5}}, result);
    EXPECT_EQ(result, QSRectArray({{5, 5, 5, 5}}));

    result.clear();
    QSRectArraySubtract(a, {}, result);
    EXPECT_EQ(result, a);
}

TEST(QSRectArray, BoundsAndOffset) {
    QSRectArray array;
    EXPECT_EQ(QSRectArrayBounds(array), Rect());
    // The other two rectangles reach from 1, 1 to 6, 7, which gives a width of 5 and a height of
    // 6.
    array = {{1, 1, 2, 2}, {0, 0, 0, 0}, {5, 6, 1, 1}};
    // An empty rectangle covers nothing, so the origin is not pulled in.
    EXPECT_EQ(QSRectArrayBounds(array), Rect(1, 1, 5, 6));
    QSRectArrayOffset(array, 1.5, -1);
    EXPECT_EQ(array.front(), Rect(2.5, 0, 2, 2));
}

TEST(QSRectArray, InsetMovesEveryEdge) {
    QSRectArray array{{0, 0, 10, 10}, {20, 0, 4, 10}};
    // Both opposite edges move, so a width shrinks by twice the inset: 10 becomes 8 and 4 becomes
    // 2.
    QSRectArrayInset(array, 1, 2);
    EXPECT_EQ(array, QSRectArray({{1, 2, 8, 6}, {21, 2, 2, 6}}));
    // Growing works the other way; a rectangle inset past nothing covers nothing.
    QSRectArrayInset(array, -1, 0);
    EXPECT_EQ(array.front(), Rect(0, 2, 10, 6));
    // The second rectangle is 4 wide again and would lose 6. It stays in the array, so indexes and
    // the count hold, but it no longer adds to the bounds or contains a point.
    QSRectArrayInset(array, 3, 0);
    EXPECT_EQ(array.size(), 2u);
    EXPECT_TRUE(array.back().IsEmpty());
    EXPECT_EQ(QSRectArrayBounds(array), Rect(3, 2, 4, 6));
    EXPECT_FALSE(QSRectArrayContainsPoint(array, 22, 4));
}

TEST(QSRectArray, UnionCoversExactlyBothAreas) {
    const QSRectArray a{{0, 0, 10, 10}};
    const QSRectArray b{{5, 5, 10, 10}, {30, 0, 2, 2}};
    // The result starts with an unrelated rectangle. If the union kept it, the bounds would reach
    // to 101.
    QSRectArray result{{100, 100, 1, 1}};
    QSRectArrayUnion(a, b, result);
    EXPECT_FALSE(Overlaps(result));
    EXPECT_DOUBLE_EQ(Area(result), 100 + 100 - 25 + 4);
    EXPECT_EQ(QSRectArrayBounds(result), Rect(0, 0, 32, 15));
    // A point on a maximum edge lies outside.
    EXPECT_TRUE(QSRectArrayContainsPoint(result, 14.9, 14.9));
    EXPECT_FALSE(QSRectArrayContainsPoint(result, 15, 10));
    EXPECT_FALSE(QSRectArrayContainsPoint(result, 31, 2));

    // The result may be one of the operands.
    QSRectArray self = a;
    // With one array as both operands and the result, clearing the result before reading the
    // operands would lose everything.
    QSRectArrayUnion(self, self, self);
    EXPECT_EQ(self, a);
}

TEST(QSRectArray, IntersectKeepsTheSharedArea) {
    struct Case {
        const char* name;
        QSRectArray a, b;
        double area;
        Rect bounds;
    };
    // In the last row each of the two bands crosses each of the two columns in a 2 by 4 piece, so
    // four pieces of 8 make 32.
    const Case cases[] = {
        {"overlap", {{0, 0, 10, 10}}, {{5, 5, 10, 10}}, 25, {5, 5, 5, 5}},
        {"touching edges share nothing", {{0, 0, 10, 10}}, {{10, 0, 5, 10}}, 0, {}},
        {"apart", {{0, 0, 1, 1}}, {{5, 5, 1, 1}}, 0, {}},
        {"every pair",
         {{0, 0, 10, 4}, {0, 6, 10, 4}},
         {{2, 0, 2, 10}, {6, 0, 2, 10}},
         32,
         {2, 0, 6, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSRectArray result{{-5, -5, 1, 1}};
        QSRectArrayIntersect(c.a, c.b, result);
        EXPECT_FALSE(Overlaps(result));
        EXPECT_DOUBLE_EQ(Area(result), c.area);
        EXPECT_EQ(QSRectArrayBounds(result), c.bounds);
    }

    QSRectArray a{{0, 0, 10, 10}};
    // The first operand is also the result, so it must be read in full before it is overwritten.
    QSRectArrayIntersect(a, QSRectArray{{5, 0, 10, 5}}, a);
    EXPECT_EQ(a, QSRectArray({{5, 0, 5, 5}}));
}
