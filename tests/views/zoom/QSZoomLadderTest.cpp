/*
 * Pins the zoom ladder of nine steps from 75% to 300% and the conversions between a stored
 * scaling, a step's index, its percentage, label and menu command. A scaling of 1000 is the 100%
 * step. Any scaling or percentage in a band maps to that band's step, whereas stepping up or down
 * works only from a step's exact scaling.
 */
#include "views/zoom/QSZoomLadder.h"

#include <gtest/gtest.h>

TEST(QSZoomLadderTest, ScalingsFallIntoTheStepOfTheirBand) {
    struct Case {
        int32_t scaling;
        int32_t index;
        int32_t percent;
    };
    // The bands' edges: up to 784, below 928, below 1142, below 1428, up to 1660, below 1875,
    // below 2250, up to 2624, above.
    const Case cases[] = {
        {0, 0, 75},      {784, 0, 75},    {785, 1, 90},    {927, 1, 90},    {928, 2, 100},
        {1141, 2, 100},  {1142, 3, 125},  {1427, 3, 125},  {1428, 4, 150},  {1660, 4, 150},
        {1661, 5, 175},  {1874, 5, 175},  {1875, 6, 200},  {2249, 6, 200},  {2250, 7, 250},
        {2624, 7, 250},  {2625, 8, 300},  {100000, 8, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaling);
        EXPECT_EQ(QSZoomIndexOfScaling(c.scaling), c.index);
        EXPECT_EQ(QSZoomPercentOfScaling(c.scaling), c.percent);
    }
}

TEST(QSZoomLadderTest, PercentsTakeTheScalingOfTheirBand) {
    struct Case {
        int32_t percent;
        int32_t scaling;
    };
    // Pairs sit on both sides of each edge. A percentage between steps snaps to one: 79 gives 714,
    // the 75% step, while 80 already gives 857, which reads back as 90%.
    const Case cases[] = {
        {1, 714},    {79, 714},   {80, 857},   {93, 857},   {94, 1000},  {114, 1000},
        {115, 1285}, {142, 1285}, {143, 1571}, {166, 1571}, {167, 1857}, {188, 1857},
        {189, 2000}, {225, 2000}, {226, 2429}, {263, 2429}, {264, 2857}, {900, 2857},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(QSZoomScalingOfPercent(c.percent), c.scaling);
    }
}

TEST(QSZoomLadderTest, StepsAnswerTheirLabelsScalingsAndMenuTags) {
    // The steps' command numbers, 13121 on, are stored and sent: they must not change.
    for (int32_t index = 0; index < 9; ++index) {
        SCOPED_TRACE(index);
        // Each step's scaling must fall in its own band, otherwise a chosen zoom would show
        // another step's label. The last command is 13121 + 8 = 13129.
        const int32_t scaling = QSZoomScalingOfIndex(index);
        EXPECT_EQ(QSZoomIndexOfScaling(scaling), index);
        EXPECT_EQ(QSZoomLabelOfIndex(index), std::to_string(QSZoomPercentOfScaling(scaling)) + "%");
        EXPECT_EQ(QSZoomScalingOfCommand(13121 + index), scaling);
    }
    // An index off the ladder falls back to the 100% scaling but has no label.
    for (const int32_t outside : {-1, 9}) {
        EXPECT_EQ(QSZoomScalingOfIndex(outside), 1000);
        EXPECT_EQ(QSZoomLabelOfIndex(outside), "");
    }
    // The tags just outside the range answer 0, which is no step's scaling, so a caller can tell
    // them apart.
    for (const int32_t tag : {13120, 13130, 0})
        EXPECT_EQ(QSZoomScalingOfCommand(tag), 0);
}

TEST(QSZoomLadderTest, SteppingMovesAlongTheLadderAndLeavesOtherScalingsAlone) {
    struct Case {
        int32_t scaling;
        int32_t next;
        int32_t previous;
    };
    // At the ends a step stays put: 714 has no lower neighbour and 2857 no higher one. 1100 lies
    // in the 100% band but is not a step's own scaling, so both directions return it unchanged.
    const Case cases[] = {
        {714, 857, 714}, {1000, 1285, 857}, {2429, 2857, 2000}, {2857, 2857, 2429},
        {1100, 1100, 1100}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaling);
        EXPECT_EQ(QSZoomNextScaling(c.scaling), c.next);
        EXPECT_EQ(QSZoomPreviousScaling(c.scaling), c.previous);
    }
}
