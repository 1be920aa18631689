// Where the Rozov Edo's blocks put their centred texts: a box as wide and high as the text
// wrapped into the block, at most the block's size.
#pragma once

#include "core/geometry/QSGenericRect.h"

#include <memory>
#include <string>

class QSFontSpec;
class QSGraphics;

namespace QSRozovEdoTextPlacement {

// The box, centred across the rectangle; 4 units below its top when the centred box would keep
// 2 units inside it above and below, else centred down it too. The text is measured on an
// offscreen context, or on `fallback` when none can be made.
QSGenericRect<int> PlaceText(const std::string& text, const QSGenericRect<int>& rect,
                             const QSFontSpec& font, QSGraphics& fallback);

// While a scope lives, the texts placed on its thread are measured on one offscreen context of
// the scope's own, made at the first text, instead of a fresh one each: a paint of the strip
// places hundreds. The context goes with the scope, so none outlives the graphics maker.
class MeasuringScope {
public:
    MeasuringScope();
    ~MeasuringScope();
    MeasuringScope(const MeasuringScope&) = delete;
    MeasuringScope& operator=(const MeasuringScope&) = delete;

    // The scope's context; null when none can be made.
    QSGraphics* GetOffscreen();

private:
    std::unique_ptr<QSGraphics> mOffscreen;
    MeasuringScope* mOuter;
};

} // namespace QSRozovEdoTextPlacement
