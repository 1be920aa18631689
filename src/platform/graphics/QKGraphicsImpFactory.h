// The maker of the Qt drawing objects and of paint surfaces attached to nothing.
#pragma once

#include "text/graphics/QSGraphicsImpFactory.h"

class QKGraphicsImpFactory : public QSGraphicsImpFactory {
public:
    // A QKGraphicsImp without a painter, ready for an offscreen context.
    std::unique_ptr<QSGraphicsImp> CreateGraphicsImp() override;
    std::unique_ptr<QSPaintSurfaceImp> CreatePaintSurfaceImp() override;
};
