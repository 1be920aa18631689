/*
 * Answers the text engine's questions about a Qt view by asking the widget at each call, so a
 * resize or a move of the window shows at once. The surface can outlive the widget, so each query
 * tests the guarded pointer before it uses the view.
 */
#include "views/qt/view/QKCocoaPaintSurface.h"

#include "views/qt/utils/QKViewGeometry.h"
#include "views/qt/view/QKRozavTextView.h"

using namespace QKViewGeometry;

// The base gets the view's rectangle as it is at this moment, while GetBounds reads it afresh. A
// null view is allowed and gives the base a null window.
QKCocoaPaintSurface::QKCocoaPaintSurface(QWidget* view, QPainter* painter,
                                         const QSGenericPoint<int>& scrollPosition, double scale)
    : QSPaintSurfaceImp(view ? view->window() : nullptr, view,
                        view ? FromQRect(view->rect()) : QSGenericRect<int>{}, scrollPosition,
                        scale),
      mViewWidget(view), mPainter(painter) {}

QSGenericRect<int> QKCocoaPaintSurface::GetBounds() const {
    return mViewWidget ? FromQRect(mViewWidget->rect()) : QSGenericRect<int>{};
}

// The painter is a raw pointer into something the view owns, so it is withheld once the view is
// gone.
void* QKCocoaPaintSurface::GetContext() const { return mViewWidget ? mPainter : nullptr; }

bool QKCocoaPaintSurface::IsValid() const {
    return mViewWidget && mViewWidget->window()->isVisible();
}

QSGenericPoint<int> QKCocoaPaintSurface::ViewToScreen(const QSGenericPoint<int>& point) const {
    return mViewWidget ? FromQPoint(mViewWidget->mapToGlobal(ToQPoint(point))) : point;
}

QSGenericPoint<int> QKCocoaPaintSurface::ScreenToView(const QSGenericPoint<int>& point) const {
    return mViewWidget ? FromQPoint(mViewWidget->mapFromGlobal(ToQPoint(point))) : point;
}

QSGenericPoint<int> QKCocoaPaintSurface::ViewToWindow(const QSGenericPoint<int>& point) const {
    return mViewWidget ? FromQPoint(mViewWidget->mapTo(mViewWidget->window(), ToQPoint(point)))
                       : point;
}

QSGenericPoint<int> QKCocoaPaintSurface::WindowToView(const QSGenericPoint<int>& point) const {
    return mViewWidget
               ? FromQPoint(mViewWidget->mapFrom(mViewWidget->window(), ToQPoint(point)))
               : point;
}

QSGenericRect<int> QKCocoaPaintSurface::GetWindowFrame() const {
    return mViewWidget ? FromQRect(mViewWidget->window()->geometry()) : QSGenericRect<int>{};
}

// A text view paints from an image of the text: the rectangle is drawn into it again, through
// the engine, before it is shown.
void QKCocoaPaintSurface::InvalidateViewRect(const QSGenericRect<int>& rect) {
    // The cast gives null both for another kind of widget and for a deleted view; the second test
    // tells them apart.
    if (auto* textView = dynamic_cast<QKRozavTextView*>(mViewWidget.data()))
        textView->setNeedsDisplayInRect(ToQRect(rect));
    else if (mViewWidget)
        mViewWidget->update(ToQRect(rect));
}
