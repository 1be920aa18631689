// How a text view turns Qt's input into the core's: the modifier flags and the click counts of
// mouse presses.
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <Qt>

#include <cstdint>

namespace QKViewInput {

// Qt's keypad modifier, beside QSPlatformInput's four.
inline constexpr uint32_t kKeypadFlag = 0x200000;

// Ctrl is the core's Command, Alt its Option, Meta its Control, Shift its Shift.
uint32_t ModifierFlags(Qt::KeyboardModifiers modifiers);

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
