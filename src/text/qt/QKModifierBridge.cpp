/*
 * Tests each Qt modifier bit on its own, so held keys combine, and modifiers without a counterpart
 * here, such as the keypad's, are dropped.
 */
#include "text/qt/QKModifierBridge.h"

#include "core/events/QSPlatformInput.h"

uint32_t QKToModifierFlags(Qt::KeyboardModifiers modifiers) {
    uint32_t flags = 0;
    if (modifiers & Qt::ShiftModifier)
        flags |= QSPlatformInput::kShiftFlag;
    if (modifiers & Qt::ControlModifier)
        flags |= QSPlatformInput::kCommandFlag;
    if (modifiers & Qt::AltModifier)
        flags |= QSPlatformInput::kOptionFlag;
    if (modifiers & Qt::MetaModifier)
        flags |= QSPlatformInput::kControlFlag;
    return flags;
}
