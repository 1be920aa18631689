/*
 * Checks the scaling of integer rectangles by a table, and the debug text of rectangles, points
 * and ranges by exact comparison.
 */
#include "core/geometry/QSScaleRect.h"

#include "core/geometry/QSGeometryDebugText.h"

#include <gtest/gtest.h>

using Rect = QSGenericRect<int>;

// Corners are rounded, not sizes, so shared edges still meet. At 1.25, {1, 1, 2, 2} ends at 3.75,
// rounded to 4, and its neighbour starting at 3 also begins at 4. A width of -4 at 10, doubled,
// spans 20 to 12 and becomes 12 with width 8.
TEST(QSScaleRect, RoundsBothCornersAndNormalises) {
    struct Case {
        const char* name;
        Rect rect;
        double scale;
        Rect scaled;
    } cases[] = {
        {"unscaled", {1, 2, 3, 4}, 1.0, {1, 2, 3, 4}},
        {"corners rounded, halves up", {1, 1, 2, 2}, 1.25, {1, 1, 3, 3}},
        {"neighbours stay neighbours", {3, 0, 2, 1}, 1.25, {4, 0, 2, 1}},
        {"negative size normalised", {10, 10, -4, -2}, 2.0, {12, 16, 8, 4}},
        {"negative coordinates", {-3, -3, 2, 2}, 0.5, {-1, -1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(QSScaleRect(c.rect, c.scale), c.scaled);
    }
}

TEST(QSGeometryDebugText, WritesEachValueAndANewlineOnlyWhenAsked) {
    std::string text = "old";
    // The old content has to vanish: the text is replaced, not appended to.
    QSDebugText(Rect(10, 20, 300, 40), text, false);
    EXPECT_EQ(text, "Pos: 10,20; Dim: 300,40");
    QSDebugText(Rect(10, 20, 300, 40), text, true);
    EXPECT_EQ(text, "Pos: 10,20; Dim: 300,40\n");
    QSDebugText(QSGenericPoint<int>(-1, 2), text, false);
    EXPECT_EQ(text, "X,Y: -1,2");
    QSDebugText(QSGenericRange<int>(3, 7), text, true);
    EXPECT_EQ(text, "START,END: 3,7\n");
}
