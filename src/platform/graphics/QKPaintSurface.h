// A paint surface attached to nothing, for texts that are not shown in a view.
#pragma once

#include "text/graphics/QSPaintSurfaceImp.h"

class QKPaintSurface : public QSPaintSurfaceImp {
public:
    // Not valid: no window, no view, zero bounds.
    QSGenericPoint<int> ViewToScreen(const QSGenericPoint<int>& point) const override {
        return point;
    }
    QSGenericPoint<int> ScreenToView(const QSGenericPoint<int>&) const override { return {}; }
    QSGenericPoint<int> ViewToWindow(const QSGenericPoint<int>&) const override { return {}; }
    QSGenericPoint<int> WindowToView(const QSGenericPoint<int>&) const override { return {}; }
    QSGenericRect<int> GetWindowFrame() const override { return {}; }
};
