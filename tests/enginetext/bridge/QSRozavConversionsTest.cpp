/*
 * Checks the conversions between the QS types and the engine's own structures, mostly by going
 * there and back. The traps are in the layout: the engine keeps edges with the vertical one first,
 * where the QS types keep an origin with a size. Only the shape test needs the engine's memory
 * globals; the others work on plain values.
 */
#include "enginetext/bridge/QSRozavConversions.h"

#include "core/events/QSMouseEvent.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/memory/PgEngineLocked.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"

#include <gtest/gtest.h>

TEST(QSRozavConversions, RectanglesAndPointsRoundTrip) {
    // The first, at 10, 20 and 30 by 40, becomes top 20, left 10, bottom 60, right 40. The second
    // is empty with a negative origin, which must survive as well.
    const QSGenericRect<int> rects[] = {{10, 20, 30, 40}, {-5, -7, 0, 0}, {0, 0, 612, 792}};
    for (const QSGenericRect<int>& rect : rects) {
        const rectangle engine = ToRozavRect(rect);
        EXPECT_EQ(engine.top, rect.y);
        EXPECT_EQ(engine.left, rect.x);
        EXPECT_EQ(engine.bottom, rect.y + rect.height);
        EXPECT_EQ(engine.right, rect.x + rect.width);
        EXPECT_EQ(FromRozavRect(engine), rect);
    }
    const co_ordinate point = ToRozavPoint({3, 9});
    EXPECT_EQ(point.v, 9);
    EXPECT_EQ(point.h, 3);
    EXPECT_EQ(FromRozavPoint(point), QSGenericPoint<int>(3, 9));
}

TEST(QSRozavConversions, ShapesSkipTheirBounds) {
    mem_globals* memory = QKRozavDependancyMgr::Globals().mem_globals;
    const rectangle first{0, 0, 10, 100};
    mem_reference shape = PgEngineNewShape(memory, &first);
    // The order is top, left, bottom, right: this one lies below the first and is 50 wide and 10
    // high.
    const rectangle second{10, 0, 20, 50};
    PgEngineAddRectToShape(shape, &second);

    const QSShape converted = QSShapeFromRozavShape(shape);
    // The converted shape is read after this, so it must hold its own rectangles.
    PgEngineDisposeShape(shape);
    // Two were put in and two come out; the bounds the engine keeps with them are not counted. The
    // assertion guards the indexing below.
    ASSERT_EQ(converted.GetRects().size(), 2u);
    EXPECT_EQ(converted.GetRects()[0], QSGenericRect<int>(0, 0, 100, 10));
    EXPECT_EQ(converted.GetRects()[1], QSGenericRect<int>(0, 10, 50, 10));
}

TEST(QSRozavConversions, ColoursKeepTheirComponents) {
    const QSColor colour(0x1234, 0x8888, 0xFFFF);
    const color_value engine = ToRozavColor(colour);
    EXPECT_EQ(engine.red, 0x1234);
    EXPECT_EQ(engine.green, 0x8888);
    EXPECT_EQ(engine.blue, 0xFFFF);
    EXPECT_EQ(FromRozavColor(engine), colour);
}

// "None" highlights nothing: it must not wrap round to black.
TEST(QSRozavConversions, ColoursOffTheScaleKeepToItsNearerEnd) {
    const color_value none = ToRozavColor(QSColor::kNone);
    EXPECT_EQ(FromRozavColor(none), QSColor(0xFFFF, 0xFFFF, 0xFFFF));
    // One step outside each end: -1 becomes 0 and 0x10000 becomes 0xFFFF, while 5 passes
    // unchanged.
    const color_value below = ToRozavColor(QSColor(-1, 0x10000, 5));
    EXPECT_EQ(FromRozavColor(below), QSColor(0, 0xFFFF, 5));
}

TEST(QSRozavConversions, ScalesReadAsRatios) {
    // The numerator is in the high 16 bits and the denominator in the low 16: 3 over 2 gives 1500
    // per mille.
    EXPECT_EQ(RozavScaleToPerMille((3 << 16) | 2), 1500);
    EXPECT_DOUBLE_EQ(RozavScaleToDouble((3 << 16) | 2), 1.5);
    EXPECT_EQ(RozavScaleToPerMille((1250 << 16) | 1000), 1250);
    // 0 is unscaled, and a denominator of 0 counts as 1.
    EXPECT_EQ(RozavScaleToPerMille(0), 1000);
    EXPECT_DOUBLE_EQ(RozavScaleToDouble(0), 1.0);
    EXPECT_EQ(RozavScaleToPerMille(2 << 16), 2000);
}

TEST(QSRozavConversions, MouseModifiers) {
    struct Case {
        bool command;
        bool shift;
        int clicks;
        int64_t expected;
    };
    // Shift adds 1, command 0x200, a double click 2 and a triple click 4. A shifted double click
    // is therefore 1 + 2 = 3, and five clicks still count as a triple.
    const Case cases[] = {
        {false, false, 1, 0},   {false, true, 2, 3},  {true, false, 3, 0x204},
        {true, true, 1, 0x201}, {false, false, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicks);
        const QSMouseEvent event(c.command, false, c.shift, 0, c.clicks, {}, 0);
        EXPECT_EQ(ToRozavModifiers(event), c.expected);
    }
}
