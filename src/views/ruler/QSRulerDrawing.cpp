// How a ruler draws itself: the background, the inch scale with its ticks and numbers, the marks
// of the default tabs and its objects, in that order.
#include "views/ruler/QSRuler.h"

#include "core/prefs/QSThemes.h"
#include "text/formats/QSFontSpec.h"
#include "text/formats/QSParagraphSpec.h"
#include "text/graphics/QSGraphics.h"
#include "text/graphics/QSPen.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/panes/QSRulerClient.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

using qs::textinterface::range::SELECTION;

namespace {

constexpr double kPointsPerInch = 72.0;
// The numbers of the inches: "Helvetica", which the platform's fonts answer with FreeSans.
constexpr const char* kLabelFontName = "Helvetica";
constexpr int kLabelFontSize = 10;

QSColor ThemeColor(const char* key) {
    return QSThemes::The().GetColor(nullptr, key);
}

void VerticalLine(QSGraphics& graphics, int x, int top, int bottom, const QSColor& color) {
    graphics.DrawLine({x, top}, {x, std::max(top, bottom)}, QSPen(color, QSPen::kSolid));
}

// Whether x is the first or the last column of the strip.
bool OnStripEdge(int x, const QSGenericRect<int>& strip) {
    return x == strip.x || x == strip.GetRight() - 1;
}

} // namespace

void QSRuler::Draw(QSGraphics& graphics, const QSGenericRect<int>& rect) {
    if (!mClient || rect.IsEmpty())
        return;
    if (mNeedsUpdate)
        Update();
    const std::unique_ptr<QSGraphics> offscreen = QSGraphics::CreateOffscreen(rect);
    QSGraphics& canvas = offscreen ? *offscreen : graphics;
    const QSGenericPoint<int> saved = canvas.GetOrigin();
    // The offscreen copy starts at the rectangle's top left.
    const QSGenericPoint<int> view = offscreen ? QSGenericPoint<int>(-rect.x, -rect.y) : saved;
    canvas.SetOrigin(view);
    DrawBackground(canvas);
    canvas.SetOrigin({view.x + GetOrigin(), view.y});
    DrawContent(canvas);
    canvas.SetOrigin(saved);
    if (offscreen)
        graphics.DrawGraphics(*offscreen, {0, 0, rect.width, rect.height}, rect);
    mNeedsUpdate = false;
}

void QSRuler::DrawBackground(QSGraphics& graphics) {
    graphics.FillRect(GetRulerRect(), ThemeColor(QSThemes::kRulerBkgColor));
}

void QSRuler::DrawContent(QSGraphics& graphics) {
    DrawScale(graphics);
    if (mTabWell && mParagraphDesc.GetRightIndent() > 0)
        DrawDefaultTabMarks(graphics);
    // A copy of the list: no object joins or leaves while it draws, but the list is the
    // ruler's to change.
    const std::vector<QSRulerObject*> objects = mObjects;
    for (QSRulerObject* object : objects)
        object->Draw(graphics);
}

void QSRuler::DrawScale(QSGraphics& graphics) {
    const QSGenericRect<int> ruler = GetRulerRect();
    const QSGenericRect<int> band = GetBand();
    const QSGenericRect<int> scale = GetScaleArea();
    const int pageWidth = mClient->GetPageRect().width;
    const int half = InchesToPixels(0.5);
    const QSGenericRect<int> leftStrip{band.x, band.y, half, band.height};
    const QSGenericRect<int> rightStrip{pageWidth - half, band.y, half, band.height};
    const QSColor background = ThemeColor(QSThemes::kRulerBkgColor);
    const QSColor outline = ThemeColor(QSThemes::kRulerOutlineColor);
    const QSColor textColor = ThemeColor(QSThemes::kTextColor);
    const QSPen edgePen(background, QSPen::kSolid);

    graphics.FillRect(scale, ThemeColor(QSThemes::kPageColor));
    for (const bool left : {true, false}) {
        const QSGenericRect<int>& strip = left ? leftStrip : rightStrip;
        graphics.FillRect(strip, outline);
        if (strip.IsEmpty())
            continue;
        // The strip's edges toward the page: its top, its bottom and its inner side.
        const int inner = left ? strip.GetRight() - 1 : strip.x;
        const int bottom = strip.GetBottom() - 1;
        graphics.DrawLine({strip.x, strip.y}, {strip.GetRight() - 1, strip.y}, edgePen);
        graphics.DrawLine({strip.x, bottom}, {strip.GetRight() - 1, bottom}, edgePen);
        graphics.DrawLine({inner, strip.y}, {inner, bottom}, edgePen);
    }

    // Each eighth of an inch stands at its own place truncated to a whole pixel, never a sum of
    // truncated steps: the numbers keep to the inches the text is drawn at, at every zoom.
    const double ppi = GetPixelsPerInch();
    const int eighth = static_cast<int>(std::trunc(ppi / 8));
    if (eighth <= 0)
        return;
    QSFontSpec font;
    font.SetName(kLabelFontName);
    font.SetSize(kLabelFontSize);
    font.SetTextColor(textColor);
    const int labelHeight = graphics.GetFontMetrics(font).GetHeight();
    const int labelTop = band.y + (band.height - labelHeight) / 2;
    const int bandBottom = band.GetBottom();
    for (int count = 0, x = ruler.x; x < pageWidth;
         ++count, x = ruler.x + static_cast<int>(std::trunc(count * ppi / 8))) {
        if (count % 8 == 0) {
            graphics.DrawTextInRect(std::to_string(count / 8),
                                    {x - eighth, labelTop, 2 * eighth, labelHeight},
                                    QSParagraphSpec::kAlignCenter, font, false);
        }
        if (OnStripEdge(x, leftStrip) || OnStripEdge(x, rightStrip))
            continue;
        if (count % 8 != 0) {
            const int inset = count % 4 == 0 ? 3 : 5;
            VerticalLine(graphics, x, band.y + inset, bandBottom - inset, textColor);
        }
        if (count % 4 == 0)
            VerticalLine(graphics, x, bandBottom + 1, bandBottom + 3, background);
    }
}

void QSRuler::DrawDefaultTabMarks(QSGraphics& graphics) {
    // Marks under a pixel apart would only blacken the strip, and take long to draw.
    const double spacing = mClient->GetDefaultTabSpacing(SELECTION);
    if (!(spacing * GetPixelsPerInch() >= 1))
        return;
    double after = mParagraphDesc.GetLeftIndent() / kPointsPerInch;
    for (const auto& tab : mTabs)
        after = std::max(after, tab->GetPosition());
    after = std::max(after, 0.0);
    // No mark lies beyond the page, whatever indent a paragraph claims.
    const double before = std::min(mParagraphDesc.GetRightIndent() / kPointsPerInch,
                                   mClient->GetPageRect().width / GetPixelsPerInch());
    const int top = GetScaleArea().GetBottom() + 1;
    const int bottom = GetRulerRect().GetBottom() - 3;
    const QSColor color = ThemeColor(QSThemes::kPageColor);
    // Counted, not summed, so that the marks do not drift with the spacing's rounding.
    for (int step = static_cast<int>(std::floor(after / spacing)) + 1;; ++step) {
        const double position = step * spacing;
        if (position >= before)
            break;
        if (position > after)
            VerticalLine(graphics, InchesToPixels(position), top, bottom, color);
    }
}
