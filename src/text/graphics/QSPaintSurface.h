// The core's handle on the place where a text is shown: the platform's window and view, their
// bounds and scroll position, and the conversions between their coordinates.
#pragma once

#include "text/graphics/QSPaintSurfaceImp.h"

#include <memory>

// Copies share the implementation, and with it the scroll position.
class QSPaintSurface {
public:
    // A surface attached to no view, from the installed graphics maker; raises without one.
    QSPaintSurface();
    explicit QSPaintSurface(std::unique_ptr<QSPaintSurfaceImp> imp);

    // The same window and view, bounds, scroll position and scale.
    bool operator==(const QSPaintSurface& other) const;

    void* GetWindow() const { return mImp->GetWindow(); }
    void* GetView() const { return mImp->GetView(); }
    double GetScale() const { return mImp->GetScale(); }
    QSGenericPoint<int> GetScrollPosition() const { return mImp->GetScrollPosition(); }
    // The text stores its scroll position here when it scrolls.
    void SetScrollPosition(const QSGenericPoint<int>& position) {
        mImp->SetScrollPosition(position);
    }

    QSGenericRect<int> GetBounds() const { return mImp->GetBounds(); }
    void* GetContext() const { return mImp->GetContext(); }
    bool IsValid() const { return mImp->IsValid(); }
    QSGenericPoint<int> ViewToScreen(const QSGenericPoint<int>& point) const {
        return mImp->ViewToScreen(point);
    }
    QSGenericPoint<int> ScreenToView(const QSGenericPoint<int>& point) const {
        return mImp->ScreenToView(point);
    }
    QSGenericPoint<int> ViewToWindow(const QSGenericPoint<int>& point) const {
        return mImp->ViewToWindow(point);
    }
    QSGenericPoint<int> WindowToView(const QSGenericPoint<int>& point) const {
        return mImp->WindowToView(point);
    }
    QSGenericRect<int> GetWindowFrame() const { return mImp->GetWindowFrame(); }

    // Marks the rectangle of the view for redisplay; nothing for a surface that is not shown.
    void InvalidateRect(const QSGenericRect<int>& rect);

private:
    std::shared_ptr<QSPaintSurfaceImp> mImp;
};
