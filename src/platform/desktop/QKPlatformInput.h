// The input devices on Qt: modifier keys, the double-click interval and the mouse buttons.
#pragma once

#include "core/events/QSPlatformInput.h"

#include <Qt>

class QKPlatformInput : public QSPlatformInput {
public:
    uint32_t GetModifierFlags() const override;
    double GetDoubleClickInterval() const override;
    uint32_t GetPressedMouseButtons() const override;

    // Left in bit 0, right in bit 1, middle in bit 2, back and forward in bits 3 and 4.
    static uint32_t ToButtonBits(Qt::MouseButtons buttons);
};
