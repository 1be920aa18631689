// How a text view turns Qt's input into the core's: the modifier flags, mouse events and the
// click counts of mouse presses.
#pragma once

#include "core/events/QSMouseEvent.h"

#include <QElapsedTimer>
#include <QPoint>
#include <Qt>

#include <cstdint>

class QMouseEvent;

namespace QKViewInput {

// Qt's keypad modifier, beside QSPlatformInput's four.
inline constexpr uint32_t kKeypadFlag = 0x200000;

// Ctrl is the core's Command, Alt its Option, Meta its Control, Shift its Shift.
uint32_t ModifierFlags(Qt::KeyboardModifiers modifiers);

// The core's mouse event of a press, drag or release at the event's place, stamped with the
// core's clock. Meta (the core's Control) makes any press a right-button one, as on a one-button
// mouse.
QSMouseEvent MouseEvent(const QMouseEvent& event, int clickCount);

} // namespace QKViewInput

// Counts the clicks of a press from the desktop's double-click interval and distance: Qt
// reports double clicks only.
class QKClickCounter {
public:
    int Press(const QPoint& point, Qt::MouseButton button);

private:
    QElapsedTimer mLast;
    QPoint mLastPoint;
    Qt::MouseButton mLastButton = Qt::NoButton;
    int mCount = 0;
};
