// The platform's graphics service, as far as the core needs it: the resolutions it draws at.
#pragma once

// Installed by the platform layer at start-up; the core makes none of its own.
class QSGraphicsFactory {
public:
    virtual ~QSGraphicsFactory() = default;

    // Dots per inch of the device being drawn on.
    virtual float GetResolution() const = 0;
    virtual float GetScreenResolution() const = 0;
};
