// The paint surface of a view that shows an engine text: the view's bounds, the painter the
// text measures and draws with, and the conversions between view, window and screen points.
#pragma once

#include "text/graphics/QSPaintSurfaceImp.h"

#include <QPointer>
#include <QWidget>

class QPainter;

// A view deleted meanwhile leaves a surface that is not valid, with zero bounds, whose
// conversions answer the points unchanged.
class QKCocoaPaintSurface : public QSPaintSurfaceImp {
public:
    // The painter belongs to the view and lives as long as it; it is active only while the
    // view draws. The scroll position is the one the view's pane shows.
    QKCocoaPaintSurface(QWidget* view, QPainter* painter,
                        const QSGenericPoint<int>& scrollPosition, double scale);

    // The view's bounds now.
    QSGenericRect<int> GetBounds() const override;
    void* GetContext() const override;
    // The view exists in a window that is shown.
    bool IsValid() const override;
    QSGenericPoint<int> ViewToScreen(const QSGenericPoint<int>& point) const override;
    QSGenericPoint<int> ScreenToView(const QSGenericPoint<int>& point) const override;
    QSGenericPoint<int> ViewToWindow(const QSGenericPoint<int>& point) const override;
    QSGenericPoint<int> WindowToView(const QSGenericPoint<int>& point) const override;
    QSGenericRect<int> GetWindowFrame() const override;
    // The view paints the rectangle again at its next paint event; a text view draws its text
    // there again first.
    void InvalidateViewRect(const QSGenericRect<int>& rect) override;

private:
    QPointer<QWidget> mViewWidget;
    QPainter* mPainter;
};
