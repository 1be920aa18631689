// What the core asks of the platform about input devices right now.
#pragma once

#include <cstdint>

// Installed by the platform layer at start-up; the core makes none of its own.
class QSPlatformInput {
public:
    // The modifier flags, in these bit values whatever the platform's own are.
    static constexpr uint32_t kShiftFlag = 0x20000;
    static constexpr uint32_t kControlFlag = 0x40000;
    static constexpr uint32_t kOptionFlag = 0x80000;
    static constexpr uint32_t kCommandFlag = 0x100000;

    virtual ~QSPlatformInput() = default;

    // The modifier keys held now.
    virtual uint32_t GetModifierFlags() const = 0;
    // The longest gap between the clicks of a double click, in seconds.
    virtual double GetDoubleClickInterval() const = 0;
    // The mouse buttons held now, one bit per button, the left button in bit 0.
    virtual uint32_t GetPressedMouseButtons() const = 0;
};

// Whether the modifier key with that virtual key code is held now: 0x38 Shift, 0x3A Option,
// 0x37 Command, 0x3B Control; false for any other code.
bool QSIsModifierKeyDown(int32_t platformKeyCode);

// The double-click interval in units of 1/10,000 second, read from the platform each time.
uint64_t QSGetDoubleClickInterval();
