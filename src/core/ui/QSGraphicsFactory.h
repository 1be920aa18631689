// The platform's graphics service, as far as the core needs it: the resolutions it draws at and
// the geometry of the screens. The drawing objects themselves are made by the text layer's
// graphics maker (QSGraphicsImpFactory), since they take fonts and regions.
#pragma once

#include "core/geometry/QSGenericRect.h"

// Installed by the platform layer at start-up; the core makes none of its own.
class QSGraphicsFactory {
public:
    virtual ~QSGraphicsFactory() = default;

    // Whether the platform offers the capability the argument names; nothing asks yet.
    virtual int CheckCapability(const void* capability) const = 0;
    // Dots per inch of the device being drawn on.
    virtual float GetResolution() const = 0;
    // Dots per inch of the screen.
    virtual float GetDisplayResolution() const = 0;
    virtual int GetScreenCount() const = 0;
    // The usable area of the screen at that index, without the desktop's panels; all zero for
    // an index that names no screen.
    virtual QSGenericRect<int> GetScreenBounds(int index, bool flag) const = 0;
    // The bounding rectangle of every screen, at least (0, 0, 10, 10); the menu bar's 22 points
    // come off its height when asked.
    virtual QSGenericRect<int> GetDesktopBounds(bool excludeMenuBar) const = 0;
};
