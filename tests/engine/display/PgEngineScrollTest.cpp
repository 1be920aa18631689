/*
 * Exercises scrolling of a laid-out record by lines and pages, by pixels, by scroll bar values and
 * by text offset. The fixture builds text taller than the visible area, and the tests read the
 * position back after a scroll. Positions grow downwards from 0, while the verbs and pixel amounts
 * that move down by a step are negative.
 */
#include "engine/display/PgEngineScroll.h"

#include "support/engine/LayoutTestRecord.h"

#include <string>

// Forty 12-unit lines under a visible area 60 wide and 120 high.
class PgEngineScrollTest : public LayoutTestRecord {
protected:
    PgEngineScrollTest() {
        std::string text;
        for (int i = 0; i < 40; ++i)
            text += "line\r";
        Insert(0, text);
        Locked([](rozav_rec* rec) {
            const rectangle visible{0, 0, 120, 60};
            PgEngineSetShapeRect(rec->visible_area, &visible);
            return 0;
        });
        LayOut();
    }
    co_ordinate Position() {
        co_ordinate at;
        PgEngineGetScrollPosition(mRecord, &at);
        return at;
    }
};

TEST_F(PgEngineScrollTest, VerbsMoveByLinesAndPagesWithinTheExtent) {
    int64_t max_v = 0;
    PgEngineGetMaxScroll(mRecord, nullptr, &max_v);
    // Forty lines and the empty last one, less the visible height.
    EXPECT_EQ(max_v, 41 * 12 - 120);
    // Verb 1 goes a line up and stops at 0; -1 and -2 go down by a line and by the visible height;
    // 4 and 3 go to the end and to the start.
    PgEngineScrollByVerbs(mRecord, 0, 1, 0);
    EXPECT_EQ(Position().v, 0);
    PgEngineScrollByVerbs(mRecord, 0, -1, 0);
    EXPECT_EQ(Position().v, 12);
    PgEngineScrollByVerbs(mRecord, 0, -2, 0);
    EXPECT_EQ(Position().v, 12 + 120);
    PgEngineScrollByVerbs(mRecord, 0, 4, 0);
    EXPECT_EQ(Position().v, max_v);
    PgEngineScrollByVerbs(mRecord, 0, 3, 0);
    EXPECT_EQ(Position().v, 0);
}

TEST_F(PgEngineScrollTest, AmountsRoundUpToTheGranuleButTheEndIsExact) {
    PgEngineSetScrollGranularity(mRecord, 1, 4);
    int64_t h_bits = 0;
    int64_t v_bits = 0;
    PgEngineGetScrollGranularity(mRecord, &h_bits, &v_bits);
    EXPECT_EQ(v_bits, 4);
    // With a vertical granule of 4, 5 units become 8; the next 16 are already a multiple and lead
    // to 24. The last request is cut to the maximum, 372.
    PgEngineScrollByPixels(mRecord, 0, -5, 0);
    EXPECT_EQ(Position().v, 8);
    PgEngineScrollByPixels(mRecord, 0, -16, 0);
    EXPECT_EQ(Position().v, 24);
    PgEngineScrollByPixels(mRecord, 0, -100000, 0);
    int64_t max_v = 0;
    PgEngineGetMaxScroll(mRecord, nullptr, &max_v);
    EXPECT_EQ(Position().v, max_v);
}

TEST_F(PgEngineScrollTest, ScrollBarValuesReportTheMaximumExactly) {
    PgEngineScrollByVerbs(mRecord, 0, 4, 0);
    int64_t value = 0;
    int64_t maximum = 0;
    // True after the scroll above, false on the second call because nothing moved in between.
    EXPECT_TRUE(PgEngineGetScrollValues(mRecord, nullptr, &value, nullptr, &maximum));
    EXPECT_EQ(value, maximum);
    EXPECT_FALSE(PgEngineGetScrollValues(mRecord, nullptr, &value, nullptr, &maximum));
    PgEngineSetScrollValues(mRecord, 0, 0, false, 0);
    EXPECT_EQ(Position().v, 0);
}

TEST_F(PgEngineScrollTest, AnOffsetScrollsIntoViewUnlessVerticalScrollingIsOff) {
    EXPECT_TRUE(PgEngineScrollToOffset(mRecord, 150, 0, 0, false, 0));
    // Line 30 (offsets 150 to 154) now ends at the visible bottom.
    EXPECT_EQ(Position().v, 31 * 12 - 120);
    EXPECT_FALSE(PgEngineScrollToOffset(mRecord, 150, 0, 0, false, 0));

    // Back at the top, offset 150 is out of view again, so it is the state flag that keeps the
    // position at 0.
    PgEngineScrollByVerbs(mRecord, 0, 3, 0);
    PgEngineSetStateFlags(mRecord, PgEngineGetStateFlags(mRecord) | kPgStateNoVerticalScroll);
    EXPECT_FALSE(PgEngineScrollToOffset(mRecord, 150, 0, 0, false, 0));
    EXPECT_EQ(Position().v, 0);
}
