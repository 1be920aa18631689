// The platform's maker of drawing objects: the graphics implementations behind every drawing
// context and the paint surfaces of texts. The platform layer installs it in its
// QSAbstractSingleton holder at start-up; the core's graphics factory answers only numbers.
#pragma once

#include <memory>

class QSGraphicsImp;
class QSPaintSurfaceImp;

class QSGraphicsImpFactory {
public:
    virtual ~QSGraphicsImpFactory() = default;

    // Attached to no context yet.
    [[nodiscard]] virtual std::unique_ptr<QSGraphicsImp> CreateGraphicsImp() = 0;
    // A surface attached to no view, for texts that are not shown.
    [[nodiscard]] virtual std::unique_ptr<QSPaintSurfaceImp> CreatePaintSurfaceImp() = 0;
};
