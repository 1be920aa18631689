// Graphics for benchmarks of texts that are never shown: a surface attached to nothing, and no
// drawing.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "text/graphics/QSGraphicsImp.h"
#include "text/graphics/QSGraphicsImpFactory.h"
#include "text/graphics/QSPaintSurfaceImp.h"

#include <memory>

// Stands in for real graphics where texts run without a display. Code that asks the installed
// factory for a surface gets one that returns points unchanged and reports an empty window frame.
class QSDetachedSurface : public QSPaintSurfaceImp {
public:
    QSGenericPoint<int> ViewToScreen(const QSGenericPoint<int>& point) const override {
        return point;
    }
    QSGenericPoint<int> ScreenToView(const QSGenericPoint<int>& point) const override {
        return point;
    }
    QSGenericPoint<int> ViewToWindow(const QSGenericPoint<int>& point) const override {
        return point;
    }
    QSGenericPoint<int> WindowToView(const QSGenericPoint<int>& point) const override {
        return point;
    }
    QSGenericRect<int> GetWindowFrame() const override { return {}; }
};

class QSHeadlessGraphics : public QSGraphicsImpFactory {
public:
    // Callers get null here, so code that needs a graphics object cannot draw through this
    // factory.
    std::unique_ptr<QSGraphicsImp> CreateGraphicsImp() override { return nullptr; }
    std::unique_ptr<QSPaintSurfaceImp> CreatePaintSurfaceImp() override {
        return std::make_unique<QSDetachedSurface>();
    }
};

// Installs the headless graphics once per process.
inline void QSInstallHeadlessGraphics() {
    // The lambda runs on the first call only. As the function is inline, all files that include it
    // share this one static, and later calls leave the installed factory alone.
    static const bool installed = [] {
        QSAbstractSingleton<QSGraphicsImpFactory>::Install(std::make_unique<QSHeadlessGraphics>());
        return true;
    }();
    (void)installed;
}
