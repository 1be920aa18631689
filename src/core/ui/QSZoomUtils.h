// The nine zoom levels of script text panes, in thousandths of the natural scale (1000 is 100 %),
// with their titles and zoom menu commands, and the bands that map any level or stored
// percentage onto one of them. The text views' zoom ladder answers from this one table.
#pragma once

#include "core/commands/QSCommandNumbers.h"

#include <array>
#include <cstdint>
#include <string>

struct QSZoomLevel {
    int32_t scaling;
    int32_t percent;
    const char* label;
    // The zoom menu's item of the level.
    int32_t commandTag;
    // A level below this bound, or a percentage at or below this one, belongs to the row; the
    // last row takes everything above.
    int32_t scalingBelow;
    int32_t percentUpTo;
};

namespace QSZoomUtils {

inline constexpr std::array<QSZoomLevel, 9> kLevels = {{
    {714, 75, "75%", kQSZoom75Command, 785, 79},
    {857, 90, "90%", kQSZoom90Command, 928, 93},
    {1000, 100, "100%", kQSZoom100Command, 1142, 114},
    {1285, 125, "125%", kQSZoom125Command, 1428, 142},
    {1571, 150, "150%", kQSZoom150Command, 1661, 166},
    {1857, 175, "175%", kQSZoom175Command, 1875, 188},
    {2000, 200, "200%", kQSZoom200Command, 2250, 225},
    {2429, 250, "250%", kQSZoom250Command, 2625, 263},
    {2857, 300, "300%", kQSZoom300Command, 0, 0},
}};

// The row whose band holds the level.
int32_t BandOfScale(int32_t scale);
// 75, 90, 100, 125, 150, 175, 200, 250 or 300.
int ScaleToPercent(int scale);
// The level of the percentage's band: 714, 857, 1000, 1285, 1571, 1857, 2000, 2429 or 2857.
int PercentToScale(int percent);

} // namespace QSZoomUtils

// The title of the row of a zoom menu command; empty for any other number.
std::string QKZoomCommandTitle(int32_t command);
// The row of the level; 9 for a level that is not one of the nine.
int32_t QKZoomLevelIndex(int32_t level);
