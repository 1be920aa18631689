// The graphics factory on Qt: the screens of the Qt application, and 72 dots per inch, since
// documents are drawn in points.
#pragma once

#include "core/ui/QSGraphicsFactory.h"

class QKGraphicsFactory : public QSGraphicsFactory {
public:
    int CheckCapability(const void*) const override { return 1; }
    float GetResolution() const override { return 72.0f; }
    float GetDisplayResolution() const override { return GetResolution(); }
    int GetScreenCount() const override;
    // The screen's available geometry, without the desktop's panels.
    QSGenericRect<int> GetScreenBounds(int index, bool flag) const override;
    QSGenericRect<int> GetDesktopBounds(bool excludeMenuBar) const override;
};
