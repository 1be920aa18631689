/*
 * Tests shapes, regions held as a list of rectangles in a memory block whose record 0 is the
 * bounding rectangle. The fixture builds shapes by adding rectangles and reads them back as plain
 * vectors, and the tests compare lists, areas and bounds. Every shape is allocated from the
 * fixture's own memory globals and disposed in the test body, which comes before the destructor
 * shuts that memory down. Results go into a shape the caller has already made.
 */
#include "engine/geometry/PgEngineShape.h"

#include "engine/memory/PgEngineLocked.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class PgEngineShapeTest : public ::testing::Test {
protected:
    PgEngineShapeTest() { PgEngineInitMemory(&mMemory, 0); }
    ~PgEngineShapeTest() override { PgEngineShutdownMemory(&mMemory); }

    // Rectangles go in one at a time through the merging call, so the shape can end up with fewer
    // than were passed. The caller must dispose the result.
    mem_reference Shape(const std::vector<rectangle>& rects) {
        mem_reference shape = PgEngineNewShape(&mMemory, nullptr);
        for (const rectangle& r : rects)
            PgEngineAddRectToShape(shape, &r);
        return shape;
    }

    // Skips record 0, the bounds, which Count includes. The vector is a copy, so it stays valid
    // once the lock is released on return.
    static std::vector<rectangle> Rects(mem_reference shape) {
        PgEngineLocked<rectangle> records(shape);
        return std::vector<rectangle>(records.Get() + 1, records.Get() + records.Count());
    }

    static rectangle Bounds(mem_reference shape) {
        rectangle bounds;
        PgEngineGetShapeBounds(shape, &bounds);
        return bounds;
    }

    // Shared area is counted once per rectangle, so the sum is the area covered only while the
    // rectangles are disjoint. That is why tests pair it with Overlaps.
    static int64_t Area(mem_reference shape) {
        int64_t area = 0;
        for (const rectangle& r : Rects(shape))
            area += (r.bottom - r.top) * (r.right - r.left);
        return area;
    }

    // Compares each pair once. Rectangles that merely share an edge do not count, as
    // PgEngineSectRect wants area in common.
    static bool Overlaps(mem_reference shape) {
        const std::vector<rectangle> rects = Rects(shape);
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j)
                if (PgEngineSectRect(&rects[i], &rects[j], nullptr))
                    return true;
        return false;
    }

    mem_globals mMemory;
};

} // namespace

TEST_F(PgEngineShapeTest, AddingMergesRectanglesThatCanAbsorbEachOther) {
    struct Case {
        const char* name;
        std::vector<rectangle> added;
        std::vector<rectangle> expected;
    };
    // Two rectangles join when they meet along a full common edge: {0, 0, 10, 10} and {10, 0, 20,
    // 10} have the same left and right and meet at row 10. Order matters in the expected lists,
    // which keep the order of adding.
    const Case cases[] = {
        {"into the empty shape", {{0, 0, 10, 10}}, {{0, 0, 10, 10}}},
        {"stacked below", {{0, 0, 10, 10}, {10, 0, 20, 10}}, {{0, 0, 20, 10}}},
        {"side by side", {{0, 0, 10, 10}, {0, 10, 10, 30}}, {{0, 0, 10, 30}}},
        {"inside", {{0, 0, 10, 10}, {2, 2, 4, 4}}, {{0, 0, 10, 10}}},
        {"apart", {{0, 0, 10, 10}, {20, 20, 30, 30}}, {{0, 0, 10, 10}, {20, 20, 30, 30}}},
        {"empty rectangle ignored", {{0, 0, 10, 10}, {5, 5, 5, 9}}, {{0, 0, 10, 10}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mem_reference shape = Shape(c.added);
        EXPECT_EQ(Rects(shape), c.expected);
        PgEngineDisposeShape(shape);
    }
}

TEST_F(PgEngineShapeTest, AShapeWithEmptyBoundsIsEmptyAndAnAddedRectangleReplacesIt) {
    mem_reference shape = Shape({{0, 0, 10, 10}, {20, 20, 30, 30}});
    {
        // The inner scope releases the lock before the shape is used again. Only the bounds are
        // cleared; both rectangles are still in the block, which shows that emptiness is judged by
        // record 0.
        PgEngineLocked<rectangle> records(shape);
        records[0] = rectangle{};
    }
    EXPECT_TRUE(PgEngineIsShapeEmpty(shape));
    const rectangle added{1, 1, 2, 2};
    PgEngineAddRectToShape(shape, &added);
    // The two old rectangles must not reappear now that the bounds are no longer empty.
    EXPECT_EQ(Rects(shape), std::vector<rectangle>{added});
    EXPECT_EQ(Bounds(shape), added);
    PgEngineDisposeShape(shape);
}

TEST_F(PgEngineShapeTest, UnionKeepsRectanglesApartAndCoversBoth) {
    mem_reference shape = Shape({{0, 0, 10, 10}});
    const rectangle overlapping{5, 5, 15, 15};
    PgEngineUnionRectIntoShape(shape, &overlapping);
    EXPECT_FALSE(Overlaps(shape));
    // The two squares share rows and columns 5 to 10, an area of 25, leaving 175.
    EXPECT_EQ(Area(shape), 100 + 100 - 25);
    EXPECT_EQ(Bounds(shape), (rectangle{0, 0, 15, 15}));
    // Touching at a vertical edge with another height: the result is still disjoint.
    const rectangle beside{5, 15, 20, 25};
    PgEngineUnionRectIntoShape(shape, &beside);
    EXPECT_FALSE(Overlaps(shape));
    // The new rectangle is 15 high and 10 wide and shares no area with the rest, so all 150 is
    // added.
    EXPECT_EQ(Area(shape), 175 + 150);
    PgEngineDisposeShape(shape);
}

TEST_F(PgEngineShapeTest, SubtractingShapes) {
    mem_reference a = Shape({{0, 0, 10, 10}});
    mem_reference out = PgEngineNewShape(&mMemory, nullptr);
    PgEngineSubtractShapes(a, a, out);
    EXPECT_TRUE(PgEngineIsShapeEmpty(out));

    mem_reference far = Shape({{50, 50, 60, 60}});
    // The first shape is taken away from the second: a removes nothing from far, so far comes back
    // unchanged.
    PgEngineSubtractShapes(a, far, out);
    EXPECT_EQ(Rects(out), Rects(far));

    // A hole in the middle leaves the bands around it.
    mem_reference hole = Shape({{4, 4, 6, 6}});
    PgEngineSubtractShapes(hole, a, out);
    // 100 less the 2 by 2 hole. The output still held far, of area 100, so this also shows that
    // old contents are replaced.
    EXPECT_EQ(Area(out), 96);
    EXPECT_FALSE(Overlaps(out));
    const co_ordinate inside{5, 5};
    EXPECT_EQ(PgEnginePointInShape(out, &inside, nullptr, nullptr, nullptr), 0);
    for (mem_reference shape : {a, out, far, hole})
        PgEngineDisposeShape(shape);
}

TEST_F(PgEngineShapeTest, InsetMovesOnlyOuterEdges) {
    mem_reference shape = Shape({{0, 0, 10, 10}, {10, 0, 20, 20}});
    EXPECT_EQ(PgEngineCountShapeRects(shape), 2);
    PgEngineInsetShapeEdges(shape, 0, -1);
    // The second amount is vertical. Top moves out to -1 and bottom to 21, but the edge at row 10
    // is shared and stays, or the rectangles would overlap. Their widths differ, which keeps them
    // from merging.
    EXPECT_EQ(Rects(shape), (std::vector<rectangle>{{-1, 0, 10, 10}, {10, 0, 21, 20}}));
    PgEngineDisposeShape(shape);
}

TEST_F(PgEngineShapeTest, PointsOnTheRightOrBottomEdgeAreOutside) {
    mem_reference shape = Shape({{0, 0, 10, 10}, {20, 0, 30, 10}});
    const struct {
        co_ordinate point;
        // The answer is the number of the rectangle counted from 1, matching its record in the
        // block, with 0 for none.
        int64_t expected;
    } cases[] = {{{5, 5}, 1}, {{25, 5}, 2}, {{10, 5}, 0}, {{5, 10}, 0}, {{30, 0}, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(PgEnginePointInShape(shape, &c.point, nullptr, nullptr, nullptr), c.expected)
            << c.point.v << "," << c.point.h;
    EXPECT_EQ(PgEnginePointInShape(nullptr, &cases[0].point, nullptr, nullptr, nullptr), 0);
    const co_ordinate offset{20, 0};
    // The offset is taken off the point: row 25 becomes 5, which falls in rectangle 1 instead of
    // 2.
    EXPECT_EQ(PgEnginePointInShape(shape, &cases[1].point, &offset, nullptr, nullptr), 1);
    PgEngineDisposeShape(shape);
}

TEST_F(PgEngineShapeTest, IntersectionsOffsetsAndClassification) {
    mem_reference a = Shape({{0, 0, 10, 10}, {20, 0, 30, 10}});
    mem_reference b = Shape({{5, 5, 25, 8}});
    mem_reference out = PgEngineNewShape(&mMemory, nullptr);
    EXPECT_TRUE(PgEngineSectShapes(a, b, out));
    // b runs from row 5 to 25 across the gap between rows 10 and 20, so it is cut into two pieces.
    EXPECT_EQ(Rects(out), (std::vector<rectangle>{{5, 5, 10, 8}, {20, 5, 25, 8}}));
    const rectangle probe{9, 9, 12, 12};
    rectangle found;
    EXPECT_EQ(PgEngineFindSectRect(a, &probe, &found), 1);
    EXPECT_EQ(found, (rectangle{9, 9, 10, 10}));
    const rectangle beside{0, 10, 5, 12};
    EXPECT_EQ(PgEngineFindSectRect(a, &beside, nullptr), 0);
    EXPECT_EQ(PgEngineFindTouchingRect(a, &beside, &found), 1);
    // The shared edge at h 10 gives a rectangle of no width.
    EXPECT_EQ(found.left, found.right);

    // Moves a in place by 1 across and 2 down, so the checks that use its first position have to
    // come earlier.
    PgEngineOffsetShape(a, 1, 2);
    EXPECT_EQ(Bounds(a), (rectangle{2, 1, 32, 11}));
    EXPECT_EQ(PgEngineClassifyShape(a), kPgShapeSeveral);
    // Same rows, widths of 50 and 140, and a gap between them: this sets all three flags, where
    // the equal widths stacked in a set only the first.
    mem_reference columns = Shape({{0, 0, 100, 50}, {0, 60, 100, 200}});
    EXPECT_EQ(PgEngineClassifyShape(columns),
              kPgShapeSeveral | kPgShapeWidthsDiffer | kPgShapeSideBySide);
    EXPECT_EQ(PgEngineClassifyShape(b), 0);
    for (mem_reference shape : {a, b, out, columns})
        PgEngineDisposeShape(shape);
}

TEST_F(PgEngineShapeTest, EqualityBoundsAndScaling) {
    mem_reference a = Shape({{0, 0, 10, 10}});
    mem_reference b = Shape({{0, 0, 10, 10}});
    EXPECT_TRUE(PgEngineEqualShapes(a, b));
    const scale_factor twice{{0, 0}, 0x00020001};
    PgEngineScaleShape(b, &twice);
    EXPECT_FALSE(PgEngineEqualShapes(a, b));
    EXPECT_EQ(Bounds(b), (rectangle{0, 0, 20, 20}));
    PgEngineSetShapeRect(a, nullptr);
    EXPECT_TRUE(PgEngineIsShapeEmpty(a));
    PgEngineDisposeShape(a);
    PgEngineDisposeShape(b);
}
