/*
 * Translates between a scaling, its step, percent, label and menu tag. Index and percent go by
 * bands through QSZoomUtils, while stepping and menu tags need an exact match in kSteps.
 */
#include "views/zoom/QSZoomLadder.h"

#include "core/ui/QSZoomUtils.h"

namespace {

constexpr int32_t kStepCount = static_cast<int32_t>(QSZoomLadder::kSteps.size());

bool IsStep(int32_t index) {
    return index >= 0 && index < kStepCount;
}

// The index of the scaling's step, or -1 when the scaling is off the ladder.
int32_t StepOfScaling(int32_t scaling) {
    for (int32_t index = 0; index < kStepCount; ++index)
        if (QSZoomLadder::kSteps[index].scaling == scaling)
            return index;
    return -1;
}

} // namespace

int32_t QSZoomIndexOfScaling(int32_t scaling) { return QSZoomUtils::BandOfScale(scaling); }

std::string QSZoomLabelOfIndex(int32_t index) {
    return IsStep(index) ? QSZoomLadder::kSteps[index].label : std::string();
}

int32_t QSZoomScalingOfIndex(int32_t index) {
    return IsStep(index) ? QSZoomLadder::kSteps[index].scaling : 1000;
}

int32_t QSZoomPercentOfScaling(int32_t scaling) {
    return QSZoomUtils::ScaleToPercent(scaling);
}

int32_t QSZoomScalingOfPercent(int32_t percent) {
    return QSZoomUtils::PercentToScale(percent);
}

int32_t QSZoomScalingOfCommand(int32_t commandTag) {
    for (const QSZoomStep& step : QSZoomLadder::kSteps)
        if (step.commandTag == commandTag)
            return step.scaling;
    return 0;
}

int32_t QSZoomNextScaling(int32_t scaling) {
    const int32_t index = StepOfScaling(scaling);
    // The first test matters: a scaling off the ladder gives -1, and -1 + 1 = 0 would pass IsStep
    // and jump to the first step. From step 8, index 9 fails IsStep and the scaling stays.
    return index >= 0 && IsStep(index + 1) ? QSZoomLadder::kSteps[index + 1].scaling : scaling;
}

int32_t QSZoomPreviousScaling(int32_t scaling) {
    const int32_t index = StepOfScaling(scaling);
    // Index 0 and -1 both fail this one test.
    return index > 0 ? QSZoomLadder::kSteps[index - 1].scaling : scaling;
}
