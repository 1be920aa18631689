// The core's drawing context over an engine record's drawing device, which can also draw an
// engine text into itself.
#pragma once

#include "core/geometry/QSGenericRect.h"
#include "text/graphics/QSGraphics.h"

#include <memory>

class QSRozavWrapper;

class QSRozavGraphics : public QSGraphics {
public:
    explicit QSRozavGraphics(std::shared_ptr<QSGraphicsImp> imp) : QSGraphics(std::move(imp)) {}
    // Over the same implementation as the graphics.
    explicit QSRozavGraphics(const QSGraphics& graphics) : QSGraphics(graphics) {}

    // The engine draws the text's record through this graphics for the length of the call;
    // an implementation that cannot draw engine records draws nothing.
    void DrawRozavText(QSRozavWrapper& text, const QSGenericRect<int>& rect);
};
