/*
 * Translates Qt mouse input for the core and counts successive presses. The caller passes the
 * click count to MouseEvent, which does not work it out itself.
 */
#include "views/qt/view/QKViewInput.h"

#include "core/events/QSClock.h"
#include "core/events/QSPlatformInput.h"
#include "text/qt/QKModifierBridge.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

namespace QKViewInput {

uint32_t ModifierFlags(Qt::KeyboardModifiers modifiers) {
    uint32_t flags = QKToModifierFlags(modifiers);
    if (modifiers & Qt::KeypadModifier)
        flags |= kKeypadFlag;
    return flags;
}

QSMouseEvent MouseEvent(const QMouseEvent& event, int clickCount) {
    const uint32_t flags = ModifierFlags(event.modifiers());
    const QPoint point = event.position().toPoint();
    // Tests the button that caused the event, not those held down; a drag has none and so counts
    // as left unless Control is down.
    const bool right = event.button() == Qt::RightButton || (flags & QSPlatformInput::kControlFlag);
    return QSMouseEvent(
        (flags & QSPlatformInput::kCommandFlag) != 0, (flags & QSPlatformInput::kOptionFlag) != 0,
        (flags & QSPlatformInput::kShiftFlag) != 0, QSClock(), clickCount, {point.x(), point.y()},
        static_cast<int32_t>(right ? QSMouseButton::kRightButton : QSMouseButton::kLeftButton));
}

} // namespace QKViewInput

int QKClickCounter::Press(const QPoint& point, Qt::MouseButton button) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    // Time and distance are measured from the previous press, not the first of the series. Quick
    // presses on one spot give 1, 2, 3; a late, distant or different-button press gives 1 again.
    const bool again = mLast.isValid() && button == mLastButton &&
                       mLast.elapsed() <= hints->mouseDoubleClickInterval() &&
                       (point - mLastPoint).manhattanLength() <= hints->mouseDoubleClickDistance();
    mCount = again ? mCount + 1 : 1;
    mLast.start();
    mLastPoint = point;
    mLastButton = button;
    return mCount;
}
