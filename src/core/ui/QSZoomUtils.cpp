/*
 * Answers zoom questions by walking the level table from its lowest row, by band for a scale or
 * percentage and by exact match for a command or level.
 */
#include "core/ui/QSZoomUtils.h"

#include <cstddef>

int32_t QSZoomUtils::BandOfScale(int32_t scale) {
    // The last row is left out of the search because its bounds are 0; it is the fallback. A scale
    // of 784 gives row 0, 785 gives row 1.
    for (std::size_t row = 0; row + 1 < kLevels.size(); ++row)
        if (scale < kLevels[row].scalingBelow)
            return static_cast<int32_t>(row);
    return static_cast<int32_t>(kLevels.size() - 1);
}

int QSZoomUtils::ScaleToPercent(int scale) { return kLevels[BandOfScale(scale)].percent; }

int QSZoomUtils::PercentToScale(int percent) {
    for (std::size_t row = 0; row + 1 < kLevels.size(); ++row)
        if (percent <= kLevels[row].percentUpTo)
            return kLevels[row].scaling;
    return kLevels.back().scaling;
}

std::string QKZoomCommandTitle(int32_t command) {
    for (const QSZoomLevel& level : QSZoomUtils::kLevels)
        if (level.commandTag == command)
            return level.label;
    return std::string();
}

int32_t QKZoomLevelIndex(int32_t level) {
    for (std::size_t row = 0; row < QSZoomUtils::kLevels.size(); ++row)
        if (QSZoomUtils::kLevels[row].scaling == level)
            return static_cast<int32_t>(row);
    return static_cast<int32_t>(QSZoomUtils::kLevels.size());
}
