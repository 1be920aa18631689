// The platform's side of a paint surface: the window and view a text is shown in, with the
// conversions between view, window and screen coordinates.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"

class QSPaintSurfaceImp {
public:
    // Attached to nothing: no window, no view, zero bounds and scroll position, scale 0.
    QSPaintSurfaceImp() = default;
    // The window and view are the platform's handles, not owned here.
    QSPaintSurfaceImp(void* window, void* view, const QSGenericRect<int>& bounds,
                      const QSGenericPoint<int>& scrollPosition, double scale)
        : mWindow(window), mView(view), mBounds(bounds), mScrollPosition(scrollPosition),
          mScale(scale) {}
    virtual ~QSPaintSurfaceImp() = default;

    QSPaintSurfaceImp(const QSPaintSurfaceImp&) = delete;
    QSPaintSurfaceImp& operator=(const QSPaintSurfaceImp&) = delete;

    // The view's bounds when the surface was made.
    virtual QSGenericRect<int> GetBounds() const { return mBounds; }
    // The platform's drawing context of the view, or null.
    virtual void* GetContext() const { return nullptr; }
    // True when the surface can be drawn on: it has a window.
    virtual bool IsValid() const { return mWindow != nullptr; }
    virtual QSGenericPoint<int> ViewToScreen(const QSGenericPoint<int>& point) const = 0;
    virtual QSGenericPoint<int> ScreenToView(const QSGenericPoint<int>& point) const = 0;
    virtual QSGenericPoint<int> ViewToWindow(const QSGenericPoint<int>& point) const = 0;
    virtual QSGenericPoint<int> WindowToView(const QSGenericPoint<int>& point) const = 0;
    // The window's frame in screen coordinates.
    virtual QSGenericRect<int> GetWindowFrame() const = 0;
    // Asks the view to redisplay the rectangle; only called for a valid surface with a view.
    virtual void InvalidateViewRect(const QSGenericRect<int>&) {}

    void* GetWindow() const { return mWindow; }
    void* GetView() const { return mView; }
    const QSGenericPoint<int>& GetScrollPosition() const { return mScrollPosition; }
    void SetScrollPosition(const QSGenericPoint<int>& position) { mScrollPosition = position; }
    double GetScale() const { return mScale; }

private:
    void* mWindow = nullptr;
    void* mView = nullptr;
    QSGenericRect<int> mBounds;
    QSGenericPoint<int> mScrollPosition;
    double mScale = 0;
};
