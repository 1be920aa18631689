/*
 * Checks integer rectangles, given as left, top, width and height, through tables of pairs. The
 * right and bottom edges lie outside, a rule that intersection, containment and the point test
 * share.
 */
#include "core/geometry/QSGenericRect.h"

#include <gtest/gtest.h>

using Rect = QSGenericRect<int>;

TEST(QSGenericRect, IntersectsAndContains) {
    struct Case {
        const char* name;
        // Two rectangles at a time. Intersecting is tried in both orders, containing only as a
        // around b, since it is not symmetric.
        Rect a, b;
        bool intersects, aContainsB;
    };
    const Case cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 10, 10}, true, false},
        {"touching edges do not intersect", {0, 0, 10, 10}, {10, 0, 5, 5}, false, false},
        {"apart", {0, 0, 10, 10}, {20, 20, 1, 1}, false, false},
        {"inside", {0, 0, 10, 10}, {2, 2, 3, 3}, true, true},
        {"itself", {0, 0, 10, 10}, {0, 0, 10, 10}, true, true},
        {"zero width inside intersects nothing", {0, 0, 10, 10}, {2, 2, 0, 3}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rect::Intersects(c.a, c.b), c.intersects);
        EXPECT_EQ(Rect::Intersects(c.b, c.a), c.intersects);
        EXPECT_EQ(Rect::Contains(c.a, c.b), c.aContainsB);
    }
}

// Edges are combined without a check for emptiness. For the case apart, the left edge is max(0, 5)
// = 5 and the right min(2, 7) = 2, giving width -3; callers must test the size before using an
// intersection. An empty rectangle still stretches a union to its position.
TEST(QSGenericRect, IntersectionAndUnion) {
    struct Case {
        const char* name;
        Rect a, b, intersection, united;
    };
    const Case cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 10, 10}, {5, 5, 5, 5}, {0, 0, 15, 15}},
        {"inner answered whole", {0, 0, 10, 10}, {2, 3, 0, 4}, {2, 3, 0, 4}, {0, 0, 10, 10}},
        {"apart gives a negative size", {0, 0, 2, 2}, {5, 0, 2, 2}, {5, 0, -3, 2}, {0, 0, 7, 2}},
        {"empty takes part in a union", {0, 0, 0, 0}, {5, 5, 1, 1}, {5, 5, -5, -5}, {0, 0, 6, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rect::Intersection(c.a, c.b), c.intersection);
        EXPECT_EQ(Rect::Union(c.a, c.b), c.united);
        EXPECT_EQ(Rect::Union(c.b, c.a), c.united);
    }
}

// With width 10 and height 5 the last points inside are 9 across and 4 down.
TEST(QSGenericRect, ContainsPointIsHalfOpen) {
    const Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.ContainsPoint({0, 0}));
    EXPECT_TRUE(r.ContainsPoint({9, 4}));
    EXPECT_FALSE(r.ContainsPoint({10, 4}));
    EXPECT_FALSE(r.ContainsPoint({9, 5}));
    EXPECT_FALSE(r.ContainsPoint({-1, 0}));
}
