// The colours the cards share: the selection's blue and the shades of a card's own colour that
// its edges and marks are drawn in.
#pragma once

#include "core/prefs/QSColor.h"

#include <cmath>

namespace QSCardColors {

inline constexpr QSColor kSelectionBlue(22616, 32886, 63479);
// Shade factors on the 0 to 65535 scale.
inline constexpr int kBorderShade = 49344;
inline constexpr int kMarkerShade = 52000;

// Each component times the factor, rounded.
inline QSColor Scaled(const QSColor& color, double factor) {
    auto scale = [factor](int32_t component) {
        return static_cast<int32_t>(std::lround(static_cast<double>(component) * factor));
    };
    return QSColor(scale(color.GetRed()), scale(color.GetGreen()), scale(color.GetBlue()));
}

// Each component times shade / 65535, rounded.
inline QSColor Shaded(const QSColor& color, int shade) {
    return Scaled(color, shade / 65535.0);
}

} // namespace QSCardColors
