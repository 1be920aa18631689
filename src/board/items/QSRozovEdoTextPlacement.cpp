#include "board/items/QSRozovEdoTextPlacement.h"

#include "text/formats/QSFontSpec.h"
#include "text/graphics/QSGraphics.h"

#include <algorithm>
#include <memory>

namespace QSRozovEdoTextPlacement {

namespace {

// The innermost scope of the thread, if any.
thread_local MeasuringScope* tScope = nullptr;

} // namespace

MeasuringScope::MeasuringScope() : mOuter(tScope) {
    tScope = this;
}

MeasuringScope::~MeasuringScope() {
    tScope = mOuter;
}

QSGraphics* MeasuringScope::GetOffscreen() {
    if (!mOffscreen)
        mOffscreen = QSGraphics::CreateOffscreen();
    return mOffscreen.get();
}

// The scope's offscreen context, or a fresh one: one kept until exit would outlive the graphics
// maker that made it. Measuring leaves a context as it was, so either gives the same box.
QSGenericRect<int> PlaceText(const std::string& text, const QSGenericRect<int>& rect,
                             const QSFontSpec& font, QSGraphics& fallback) {
    std::unique_ptr<QSGraphics> fresh;
    QSGraphics* offscreen =
        tScope != nullptr ? tScope->GetOffscreen() : (fresh = QSGraphics::CreateOffscreen()).get();
    QSGraphics& measure = offscreen != nullptr ? *offscreen : fallback;
    const QSGenericDimension<int> extent = measure.GetTextExtentInRect(text, font, rect);
    const int width = std::min(rect.width, extent.width);
    const int height = std::min(rect.height, extent.height);
    const int x = rect.x + rect.width / 2 - width / 2;
    const int centredY = rect.y + rect.height / 2 - height / 2;
    const bool withinAcross = x >= rect.x && x + width <= rect.GetRight();
    const bool roomAboveAndBelow =
        centredY >= rect.y + 2 && centredY + height <= rect.GetBottom() - 2;
    const int y = withinAcross && roomAboveAndBelow ? rect.y + 4 : centredY;
    return {x, y, width, height};
}

} // namespace QSRozovEdoTextPlacement
