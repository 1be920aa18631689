// How a text view turns Qt's input into the core's: the modifier flags, the keys of the key map,
// and mouse events with their click counts.
#pragma once

#include "core/events/QSKey.h"
#include "core/events/QSMouseEvent.h"

#include <QElapsedTimer>
#include <QPoint>
#include <Qt>

#include <optional>

class QKeyEvent;
class QMouseEvent;

namespace QKViewInput {

// Qt's keypad modifier, beside QSPlatformInput's four.
inline constexpr uint32_t kKeypadFlag = 0x200000;

// Ctrl is the core's Command, Alt its Option, Meta its Control, Shift its Shift.
uint32_t ModifierFlags(Qt::KeyboardModifiers modifiers);

// The key of the key map that the Qt key is (arrows, Return and Enter, the deletions, Tab,
// Escape, Home, End, the page keys, F1 to F15 and the keypad digits); none for a key that types
// text or is no key of the map.
std::optional<QSKey> SpecialKey(int qtKey, Qt::KeyboardModifiers modifiers);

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
