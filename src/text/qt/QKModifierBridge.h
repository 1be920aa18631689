// Qt's modifier keys as the core's modifier flags, one mapping for the platform's input devices
// and for the views' key events.
#pragma once

#include <Qt>

#include <cstdint>

// The shortcut key (Control here, Command where Qt runs on a Mac) is the core's Command, Alt its
// Option, the key Qt calls Meta its Control, Shift its Shift.
uint32_t QKToModifierFlags(Qt::KeyboardModifiers modifiers);
