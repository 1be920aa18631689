#include "core/ui/QSZoomUtils.h"

#include <array>
#include <cstddef>

namespace {

struct Band {
    // A scale below this bound, or a percentage at or below this one, belongs to the band.
    int scaleBelow;
    int percentUpTo;
    int percent;
    int scale;
};

constexpr std::array<Band, 9> kBands = {{
    {785, 79, 75, 714},
    {928, 93, 90, 857},
    {1142, 114, 100, 1000},
    {1428, 142, 125, 1285},
    {1661, 166, 150, 1571},
    {1875, 188, 175, 1857},
    {2250, 225, 200, 2000},
    {2625, 263, 250, 2429},
    {0, 0, 300, 2857},
}};

} // namespace

int QSZoomUtils::ScaleToPercent(int scale) {
    for (std::size_t band = 0; band + 1 < kBands.size(); ++band)
        if (scale < kBands[band].scaleBelow)
            return kBands[band].percent;
    return kBands.back().percent;
}

int QSZoomUtils::PercentToScale(int percent) {
    for (std::size_t band = 0; band + 1 < kBands.size(); ++band)
        if (percent <= kBands[band].percentUpTo)
            return kBands[band].scale;
    return kBands.back().scale;
}
