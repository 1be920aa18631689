#include "printing/QSDrawWatermark.h"

#include "enginetext/pages/QSMultiPageText.h"
#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPrintContext.h"

#include <cmath>
#include <numbers>
#include <string>

namespace {
constexpr int kLargestSize = 288;
constexpr int kSmallestSize = 20;
constexpr int32_t kWatermarkGrey = 61000;

double ToRadians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// The text's rectangle at one size, turned by the angle about the printable area's centre, and
// whether it overflows the area's edges.
struct Placement {
    QSGenericRect<int> mRect;
    int mRightEdge = 0;
    int mLeftInset = 0;
    int mBottom = 0;
};

Placement Place(const QSGenericDimension<int>& extent, double angle, int cx, int cy) {
    const int hw = extent.width / 2;
    const int hh = extent.height / 2;
    const int a = static_cast<int>(std::cos(ToRadians(angle)) * hw);
    const int b = static_cast<int>(std::sin(ToRadians(angle)) * hw);
    const int e = static_cast<int>(std::cos(ToRadians(90.0 - angle)) * hh);
    const int f = static_cast<int>(std::sin(ToRadians(90.0 - angle)) * hh);
    const int left = cx - a - e;
    const int top = cy - b - f;
    const int bottom = cy + b - f;
    const int right = cx + a - e;
    return {{left, top, right - left, bottom - top}, cx + a, e, bottom};
}
} // namespace

void QSDrawWatermark(QSMultiPageText& text, QSPrintContext& context) {
    const std::string watermarkText = text.GetWatermarkText();
    if (watermarkText.empty())
        return;
    QSGraphics graphics = context.GetGraphics();
    const QSGenericRect<int> area = context.GetPrintableRect();
    // The angle would be undefined, and nothing could be seen.
    if (area.width <= 0 || area.height <= 0)
        return;

    const double angle =
        std::atan(static_cast<double>(area.height) / area.width) * 180.0 / std::numbers::pi;
    const int cx = area.width / 2;
    const int cy = area.height / 2;
    const int rightLimit = area.x + area.width;
    const int bottomLimit = area.y + area.height;

    // The white background is not painted.
    QSFontSpec font("Arial", kLargestSize, static_cast<int>(QSFontSpec::kBold), QSColor::Black(),
                    QSColor::White(), 0, 0, 0, 0, 0, 0, 0);
    Placement placement;
    for (int size = kLargestSize;; --size) {
        font.SetSize(size);
        placement = Place(graphics.GetTextExtent(watermarkText, font), angle, cx, cy);
        const QSGenericRect<int>& rect = placement.mRect;
        const bool tooBig =
            placement.mRightEdge > rightLimit || rect.x < placement.mLeftInset || rect.y < 0;
        if (tooBig ? size <= kSmallestSize
                   : size <= kSmallestSize || placement.mBottom <= bottomLimit)
            break;
    }

    font.SetTextColor(QSColor(kWatermarkGrey, kWatermarkGrey, kWatermarkGrey));
    graphics.DrawRotatedText(watermarkText, placement.mRect, 0, font, static_cast<int>(angle));
}
