/*
 * Checks the conversion between zoom percentages and scales at the points where the result
 * changes, and the lookups of titles and rows. Both conversions pick a preset for a whole band of
 * inputs and do not compute a proportional value.
 */
#include "core/ui/QSZoomUtils.h"

#include <gtest/gtest.h>

TEST(QSZoomUtilsTest, ScalesAndPercentagesMeetAtTheBandEdges) {
    struct Case {
        int percent;
        int scale;
    };
    // Each percentage's preset scale, the last percentage of one band and the first of the next.
    const Case percents[] = {{-5, 714},   {79, 714},   {80, 857},   {93, 857},   {94, 1000},
                             {100, 1000}, {110, 1000}, {114, 1000}, {115, 1285}, {166, 1571},
                             {188, 1857}, {225, 2000}, {263, 2429}, {264, 2857}, {5000, 2857}};
    // 79 still belongs to the 714 band and 80 starts the 857 one. Inputs beyond the ends take the
    // nearest preset, so -5 gives 714 and 5000 gives 2857.
    for (const Case c : percents) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(QSZoomUtils::PercentToScale(c.percent), c.scale);
    }
    // Here the second number is the input and the first the result: scale 784 reads as 75 percent
    // and 785 as 90.
    const Case scales[] = {{75, 784},   {90, 785},   {90, 927},    {100, 928},  {100, 1000},
                           {100, 1141}, {125, 1142}, {150, 1428},  {175, 1661}, {200, 1875},
                           {250, 2250}, {300, 2625}, {300, 100000}};
    for (const Case c : scales) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(QSZoomUtils::ScaleToPercent(c.scale), c.percent);
    }
    // Every preset survives the trip there and back.
    for (const int percent : {75, 90, 100, 125, 150, 175, 200, 250, 300})
        EXPECT_EQ(QSZoomUtils::ScaleToPercent(QSZoomUtils::PercentToScale(percent)), percent);
}

TEST(QSZoomUtilsTest, CommandTitlesAndLevelRowsComeFromTheOneTable) {
    const std::pair<int32_t, std::string> titles[] = {
        {kQSZoom75Command, "75%"}, {kQSZoom100Command, "100%"}, {kQSZoom300Command, "300%"},
        {kQSZoom75Command - 1, ""}, {0, ""}};
    for (const auto& [command, title] : titles)
        EXPECT_EQ(QKZoomCommandTitle(command), title) << command;
    // Rows need an exact preset scale. 750 would read as 75 percent in the conversion above, yet
    // here it gives 9, one past the last row, as other unknown scales do.
    const std::pair<int32_t, int32_t> rows[] = {{714, 0}, {1000, 2}, {2857, 8},
                                                {1100, 9}, {750, 9},  {0, 9}};
    for (const auto& [level, row] : rows)
        EXPECT_EQ(QKZoomLevelIndex(level), row) << level;
}
