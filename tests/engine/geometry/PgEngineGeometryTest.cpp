/*
 * Checks the rectangle, scaling and fixed point arithmetic with small numbers that can be worked
 * by hand. Rectangles are written top, left, bottom, right and points v, h, whereas the offset and
 * inset calls take the horizontal amount first. Several tests reuse one output or one rectangle,
 * so an expected value can depend on the call before it.
 */
#include "engine/geometry/PgEngineGeometry.h"

#include "engine/geometry/PgEngineFixed.h"

#include <gtest/gtest.h>

TEST(PgEngineGeometry, UnionsTreatPointsAndEmptyRectanglesAsNothing) {
    const rectangle point{5, 5, 5, 5};
    const rectangle line{0, 0, 0, 10};
    const rectangle box{1, 2, 3, 4};
    const rectangle other{10, 10, 20, 20};
    rectangle out;
    PgEngineUnionRect(&point, &box, &out);
    EXPECT_EQ(out, box);
    PgEngineUnionRect(&box, &point, &out);
    EXPECT_EQ(out, box);
    // A rectangle empty on one axis is not a point: the plain union takes it in.
    PgEngineUnionRect(&box, &line, &out);
    // The line has no height but is 10 wide, so it pulls top and left to 0 and right out to 10.
    EXPECT_EQ(out, (rectangle{0, 0, 3, 10}));
    PgEngineUnionNonEmpty(&box, &line, &out);
    EXPECT_EQ(out, box);
    PgEngineUnionNonEmpty(&box, &other, &out);
    EXPECT_EQ(out, (rectangle{1, 2, 20, 20}));
}

TEST(PgEngineGeometry, IntersectionsAndContainment) {
    const rectangle a{0, 0, 10, 10};
    const rectangle touching{0, 10, 10, 20};
    const rectangle overlapping{5, 5, 15, 15};
    rectangle out;
    // The two share only the edge at h 10. The plain test wants some area in common; the edge
    // version accepts this and returns a rectangle of no width.
    EXPECT_FALSE(PgEngineSectRect(&a, &touching, &out));
    EXPECT_TRUE(PgEngineSectRectEdge(&a, &touching, &out));
    EXPECT_EQ(out, (rectangle{0, 10, 10, 10}));
    EXPECT_TRUE(PgEngineSectRect(&a, &overlapping, &out));
    EXPECT_EQ(out, (rectangle{5, 5, 10, 10}));
    // A null rectangle sets no limit, so the other comes back whole.
    EXPECT_TRUE(PgEngineSectRect(nullptr, &a, &out));
    EXPECT_EQ(out, a);
    EXPECT_TRUE(PgEngineRectContainsRect(&a, &a));
    EXPECT_FALSE(PgEngineRectContainsRect(&a, &overlapping));

    const struct {
        co_ordinate point;
        bool inside;
    } points[] = {
        {{0, 0}, true}, {{9, 9}, true}, {{10, 5}, false}, {{5, 10}, false}, {{-1, 5}, false}};
    for (const auto& p : points)
        EXPECT_EQ(PgEngineRectContainsPoint(&p.point, &a), p.inside)
            << p.point.v << "," << p.point.h;
    const co_ordinate inset{1, 1};
    const co_ordinate edge{0, 5};
    // Row 0 is inside the plain rectangle, whose top edge counts, but the inset of 1 puts it
    // outside.
    EXPECT_FALSE(PgEngineRectContainsPointScaled(&edge, &a, &inset, nullptr));
}

TEST(PgEngineGeometry, OffsetInsetAndClamp) {
    rectangle r{0, 0, 10, 10};
    PgEngineOffsetRect(&r, 5, 0);
    EXPECT_EQ(r, (rectangle{0, 5, 10, 15}));
    // A negative inset widens: left goes from 5 to 4 and right from 15 to 16, while 2 vertically
    // brings top to 2 and bottom to 8.
    PgEngineInsetRect(&r, -1, 2);
    EXPECT_EQ(r, (rectangle{2, 4, 8, 16}));
    EXPECT_EQ(PgEngineClampShort(20000), 16380);
    EXPECT_EQ(PgEngineClampShort(-20000), -16380);
    EXPECT_EQ(PgEngineValueKind(0x10100000), 3);
    EXPECT_EQ(PgEngineValueKind(0x10000100), 2);
    EXPECT_EQ(PgEngineValueKind(0x10000001), 1);
}

TEST(PgEngineGeometry, ScalingByAPackedRatio) {
    int64_t value = 15;
    // The high word is the numerator and the low word the denominator, applied to the distance
    // from the origin: 10 + (15 - 10) * 2 = 20. A negative ratio applies the inverse, 10 + (20 -
    // 10) / 2 = 15, and zero leaves the value alone.
    PgEngineScaleValue(0x00020001, 10, &value);
    EXPECT_EQ(value, 20);
    value = 20;
    PgEngineScaleValue(-0x00020001, 10, &value);
    EXPECT_EQ(value, 15);
    value = 7;
    PgEngineScaleValue(0, 10, &value);
    EXPECT_EQ(value, 7);

    const scale_factor twice{{10, 10}, 0x00020001};
    co_ordinate point{15, 20};
    PgEngineScalePoint(&twice, nullptr, &point);
    EXPECT_EQ(point, (co_ordinate{20, 30}));
    rectangle r{10, 10, 15, 20};
    PgEngineScaleRect(&twice, nullptr, &r);
    // The top left corner sits on the origin of the scale and stays put; only bottom and right
    // move.
    EXPECT_EQ(r, (rectangle{10, 10, 20, 30}));
}

TEST(PgEngineGeometry, FixedPointArithmetic) {
    // With 0x10000 as one, this is 2.0 * 0.5 = 1.0.
    EXPECT_EQ(PgEngineFixedMul(0x20000, 0x8000), 0x10000);
    EXPECT_EQ(PgEngineFixedMul(3, 0x8000), 2); // 1.5 rounds up
    EXPECT_EQ(PgEngineFixedDiv(10, 0x20000), 5);
    // 65536 / 3 is 21845.33, and 0x5555 is 21845.
    EXPECT_EQ(PgEngineFixedRatio(1, 3), 0x5555);
    EXPECT_EQ(PgEngineFixedRatio(2, 1), 0x20000);
}
