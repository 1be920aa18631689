// The zoom ladder of the text views: nine display scalings from 75 % to 300 %, in per mille,
// along which keyboard, trackpad, menu and slider zoom step. A scaling off the ladder belongs to
// the step of its band, and stays as it is when stepped.
#pragma once

#include "core/ui/QSZoomUtils.h"

#include <cstdint>
#include <string>

using QSZoomStep = QSZoomLevel;

namespace QSZoomLadder {
inline constexpr const auto& kSteps = QSZoomUtils::kLevels;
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
