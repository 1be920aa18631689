#include "views/qt/view/QKViewInput.h"

#include "text/qt/QKModifierBridge.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace QKViewInput {

uint32_t ModifierFlags(Qt::KeyboardModifiers modifiers) {
    uint32_t flags = QKToModifierFlags(modifiers);
    if (modifiers & Qt::KeypadModifier)
        flags |= kKeypadFlag;
    return flags;
}

} // namespace QKViewInput

int QKClickCounter::Press(const QPoint& point, Qt::MouseButton button) {
    const QStyleHints* hints = QGuiApplication::styleHints();
    const bool again = mLast.isValid() && button == mLastButton &&
                       mLast.elapsed() <= hints->mouseDoubleClickInterval() &&
                       (point - mLastPoint).manhattanLength() <= hints->mouseDoubleClickDistance();
    mCount = again ? mCount + 1 : 1;
    mLast.start();
    mLastPoint = point;
    mLastButton = button;
    return mCount;
}
