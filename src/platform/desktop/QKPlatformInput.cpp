/*
 * Reads the input state from Qt at each call and converts it to the core's units and bits; no
 * state is kept here.
 */
#include "platform/desktop/QKPlatformInput.h"

#include "text/qt/QKModifierBridge.h"

#include <QGuiApplication>
#include <QStyleHints>

uint32_t QKPlatformInput::ToButtonBits(Qt::MouseButtons buttons) {
    uint32_t bits = 0;
    if (buttons & Qt::LeftButton)
        bits |= 1u << 0;
    if (buttons & Qt::RightButton)
        bits |= 1u << 1;
    if (buttons & Qt::MiddleButton)
        bits |= 1u << 2;
    if (buttons & Qt::BackButton)
        bits |= 1u << 3;
    if (buttons & Qt::ForwardButton)
        bits |= 1u << 4;
    return bits;
}

uint32_t QKPlatformInput::GetModifierFlags() const {
    // Asks for the keys held now, not those of the last event handled.
    return QKToModifierFlags(QGuiApplication::queryKeyboardModifiers());
}

double QKPlatformInput::GetDoubleClickInterval() const {
    // Qt counts in milliseconds, the core gets seconds: 400 becomes 0.4.
    return QGuiApplication::styleHints()->mouseDoubleClickInterval() / 1000.0;
}

uint32_t QKPlatformInput::GetPressedMouseButtons() const {
    return ToButtonBits(QGuiApplication::mouseButtons());
}
