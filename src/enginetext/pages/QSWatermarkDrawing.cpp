#include "enginetext/pages/QSWatermarkDrawing.h"

#include "core/base/QSScopedAction.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"

#include <cmath>
#include <numbers>

namespace {
constexpr int kLargestSize = 288;
constexpr int kSmallestSize = 20;
constexpr int32_t kWatermarkGrey = 61000;
} // namespace

void QSDrawWatermarkText(QSGraphics& graphics, const std::string& text,
                         const QSGenericRect<int>& area) {
    // Without an area the angle would be undefined, and nothing could be seen.
    if (text.empty() || area.width <= 0 || area.height <= 0)
        return;
    // The text rises along the diagonal from the lower left corner, turned by whole degrees.
    const int angle = static_cast<int>(
        std::atan(static_cast<double>(area.height) / area.width) * 180.0 / std::numbers::pi);
    const double cosine = std::cos(angle * std::numbers::pi / 180.0);
    const double sine = std::sin(angle * std::numbers::pi / 180.0);

    // The white background is not painted.
    QSFontSpec font("Arial", kLargestSize, static_cast<int>(QSFontSpec::kBold), QSColor::Black(),
                    QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    QSGenericDimension<int> extent;
    {
        // Measured at 100 %, in the area's own units, whatever the zoom it is drawn at.
        const int scale = graphics.GetScale();
        const QSScopedAction unscaled([&] { graphics.SetScale(1000); },
                                      [&] { graphics.SetScale(scale); });
        for (int size = kLargestSize;; --size) {
            font.SetSize(size);
            extent = graphics.GetTextExtent(text, font);
            // The bounds of the turned text.
            const double width = extent.width * cosine + extent.height * sine;
            const double height = extent.width * sine + extent.height * cosine;
            if (size <= kSmallestSize || (width <= area.width && height <= area.height))
                break;
        }
    }

    // The text's box is drawn from its lower left corner: half the text back along the
    // baseline and half its height down from the area's centre.
    const double centreX = area.x + area.width / 2.0;
    const double centreY = area.y + area.height / 2.0;
    const int left = static_cast<int>(
        std::lround(centreX - cosine * extent.width / 2 + sine * extent.height / 2));
    const int bottom = static_cast<int>(
        std::lround(centreY + sine * extent.width / 2 + cosine * extent.height / 2));
    font.SetTextColor(QSColor(kWatermarkGrey, kWatermarkGrey, kWatermarkGrey));
    graphics.DrawRotatedText(text, {left, bottom - extent.height, extent.width, extent.height}, 0,
                             font, angle);
}
