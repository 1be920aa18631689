// The zoom ladder of the text views: nine display scalings from 75 % to 300 %, in per mille,
// along which keyboard, trackpad, menu and slider zoom step. A scaling off the ladder belongs to
// the step of its band, and stays as it is when stepped.
#pragma once

#include "core/commands/QSCommandNumbers.h"

#include <array>
#include <cstdint>
#include <string>

struct QSZoomStep {
    int32_t scaling;
    int32_t percent;
    const char* label;
    // The zoom menu's item of the step.
    int32_t commandTag;
};

namespace QSZoomLadder {
inline constexpr std::array<QSZoomStep, 9> kSteps = {{
    {714, 75, "75%", kQSZoom75Command},
    {857, 90, "90%", kQSZoom90Command},
    {1000, 100, "100%", kQSZoom100Command},
    {1285, 125, "125%", kQSZoom125Command},
    {1571, 150, "150%", kQSZoom150Command},
    {1857, 175, "175%", kQSZoom175Command},
    {2000, 200, "200%", kQSZoom200Command},
    {2429, 250, "250%", kQSZoom250Command},
    {2857, 300, "300%", kQSZoom300Command},
}};
} // namespace QSZoomLadder

// The step whose band holds the scaling: up to 784 step 0, below 928 step 1, ... above 2624
// step 8.
int32_t QSZoomIndexOfScaling(int32_t scaling);
// Empty outside 0-8.
std::string QSZoomLabelOfIndex(int32_t index);
// 1000 outside 0-8.
int32_t QSZoomScalingOfIndex(int32_t index);
// The percent of the label of the scaling's step.
int32_t QSZoomPercentOfScaling(int32_t scaling);
// The step's scaling of the band that holds the percent.
int32_t QSZoomScalingOfPercent(int32_t percent);
// The scaling of a zoom menu tag; 0 for any other tag.
int32_t QSZoomScalingOfCommand(int32_t commandTag);
// The next or previous step; the last (first) step, and a scaling off the ladder, stay.
int32_t QSZoomNextScaling(int32_t scaling);
int32_t QSZoomPreviousScaling(int32_t scaling);
