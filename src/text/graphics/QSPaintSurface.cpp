/*
 * Builds paint surfaces on a platform implementation that is tested for null once, at
 * construction, so that the header's forwarding calls can dereference it unchecked.
 */
#include "text/graphics/QSPaintSurface.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "text/graphics/QSGraphicsImpFactory.h"

namespace {
std::unique_ptr<QSPaintSurfaceImp> NewImp() {
    return QSAbstractSingleton<QSGraphicsImpFactory>::The().CreatePaintSurfaceImp();
}
} // namespace

QSPaintSurface::QSPaintSurface() : QSPaintSurface(NewImp()) {}

QSPaintSurface::QSPaintSurface(std::unique_ptr<QSPaintSurfaceImp> imp) : mImp(std::move(imp)) {
    if (!mImp)
        throw QSException("A paint surface needs a platform surface", 0);
}

bool QSPaintSurface::operator==(const QSPaintSurface& other) const {
    // Separately made surfaces are equal when these values agree; the drawing context takes no
    // part.
    return GetWindow() == other.GetWindow() && GetView() == other.GetView() &&
           GetBounds() == other.GetBounds() && GetScrollPosition() == other.GetScrollPosition() &&
           GetScale() == other.GetScale();
}

void QSPaintSurface::InvalidateRect(const QSGenericRect<int>& rect) {
    // By default a window alone makes a surface valid, so the view needs its own test.
    if (IsValid() && GetView() != nullptr)
        mImp->InvalidateViewRect(rect);
}
