// Conversions between points (1/72 inch) and device units at a device's resolution.
#pragma once

class QSGraphics {
public:
    static double GetScreenResolution();
    // The device's resolution when the request is 0, else the larger of the two.
    static float GetResolution(unsigned requestedResolution);
    // The device's resolution as the graphics factory answered it the first time it was asked
    // for, kept for the rest of the process. It is read on first use rather than by a static
    // initialiser, which could run before the platform layer installs the factory.
    static float GetStartupResolution();

    static float PointsToDeviceUnits(int points, unsigned requestedResolution);
    static float DeviceUnitsToPoints(int deviceUnits, unsigned requestedResolution);

    // Hooks that drawing and layout code calls at fixed places; they do nothing here.
    static void NoOpHook(const void* unused);
};

void QSNoOpIntHook(int unused);
