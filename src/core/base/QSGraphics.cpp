/*
 * Answers resolutions from the installed graphics factory and scales between points and device
 * units with them. The factory is asked again at each call, except for the start-up resolution,
 * which is kept.
 */
#include "core/base/QSGraphics.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSGraphicsFactory.h"

#include <algorithm>

namespace {
constexpr float kPointsPerInch = 72.0f;

const QSGraphicsFactory& Factory() {
    return QSAbstractSingleton<QSGraphicsFactory>::The();
}
} // namespace

double QSGraphics::GetScreenResolution() {
    return Factory().GetScreenResolution();
}

float QSGraphics::GetResolution(unsigned requestedResolution) {
    const float deviceResolution = Factory().GetResolution();
    if (requestedResolution == 0)
        return deviceResolution;
    // A request can raise the resolution but not lower it: 300 on a 72 dpi device gives 300, 96 on
    // a 600 dpi device gives 600.
    return std::max(static_cast<float>(requestedResolution), deviceResolution);
}

float QSGraphics::GetStartupResolution() {
    // Initialised once; when no factory is installed yet the initialisation throws and the next
    // call tries again.
    static const float sResolution = Factory().GetResolution();
    return sResolution;
}

float QSGraphics::PointsToDeviceUnits(int points, unsigned requestedResolution) {
    // At 144 dpi, 36 points give 36 * 144 / 72 = 72 units; the float arithmetic keeps fractions.
    return static_cast<float>(points) * GetResolution(requestedResolution) / kPointsPerInch;
}

float QSGraphics::DeviceUnitsToPoints(int deviceUnits, unsigned requestedResolution) {
    return static_cast<float>(deviceUnits) * kPointsPerInch / GetResolution(requestedResolution);
}

void QSGraphics::NoOpHook(const void*) {}

void QSNoOpIntHook(int) {}
