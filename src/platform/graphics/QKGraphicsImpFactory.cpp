/*
 * Gives the caller a new object on each call and keeps no pointer to it, so callers never share
 * one.
 */
#include "platform/graphics/QKGraphicsImpFactory.h"

#include "platform/graphics/QKPaintSurface.h"
#include "text/qt/QKGraphicsImp.h"

std::unique_ptr<QSGraphicsImp> QKGraphicsImpFactory::CreateGraphicsImp() {
    return std::make_unique<QKGraphicsImp>();
}

std::unique_ptr<QSPaintSurfaceImp> QKGraphicsImpFactory::CreatePaintSurfaceImp() {
    return std::make_unique<QKPaintSurface>();
}
