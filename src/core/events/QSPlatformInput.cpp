#include "core/events/QSPlatformInput.h"

#include "core/base/QSAbstractSingleton.h"

#include <cmath>

namespace {
const QSPlatformInput& Input() {
    return QSAbstractSingleton<QSPlatformInput>::The();
}

uint32_t ModifierFlagOfKey(int32_t platformKeyCode) {
    switch (platformKeyCode) {
    case 0x38:
        return QSPlatformInput::kShiftFlag;
    case 0x3A:
        return QSPlatformInput::kOptionFlag;
    case 0x37:
        return QSPlatformInput::kCommandFlag;
    case 0x3B:
        return QSPlatformInput::kControlFlag;
    default:
        return 0;
    }
}
} // namespace

bool QSIsModifierKeyDown(int32_t platformKeyCode) {
    const uint32_t flag = ModifierFlagOfKey(platformKeyCode);
    return flag != 0 && (Input().GetModifierFlags() & flag) != 0;
}

uint64_t QSGetDoubleClickInterval() {
    const double units = Input().GetDoubleClickInterval() * 10000.0;
    // A negative or absurd answer from the platform must not become a huge or undefined value.
    if (!(units > 0))
        return 0;
    if (units >= 18446744073709551615.0)
        return UINT64_MAX;
    return static_cast<uint64_t>(units);
}
