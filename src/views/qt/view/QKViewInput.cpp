#include "views/qt/view/QKViewInput.h"

#include "core/events/QSKeyMap.h"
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

std::optional<QSKey> SpecialKey(int qtKey, Qt::KeyboardModifiers modifiers) {
    if ((modifiers & Qt::KeypadModifier) && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return QSKey(QSKeyMap::kNum0 + (qtKey - Qt::Key_0));
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F15)
        return QSKey(QSKeyMap::kF1 + (qtKey - Qt::Key_F1));
    switch (qtKey) {
    case Qt::Key_Up:
        return QSKey(QSKeyMap::kUpArrow);
    case Qt::Key_Down:
        return QSKey(QSKeyMap::kDownArrow);
    case Qt::Key_Left:
        return QSKey(QSKeyMap::kLeftArrow);
    case Qt::Key_Right:
        return QSKey(QSKeyMap::kRightArrow);
    case Qt::Key_Return:
        return QSKey(QSKeyMap::kEnter);
    // The keypad's Enter has a pair of its own.
    case Qt::Key_Enter:
        return QSKey(0x03, 0x4C);
    case Qt::Key_Backspace:
        return QSKey(QSKeyMap::kDelete);
    case Qt::Key_Delete:
        return QSKey(QSKeyMap::kFwdDelete);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return QSKey(QSKeyMap::kTab);
    case Qt::Key_Escape:
        return QSKey(QSKeyMap::kEsc);
    case Qt::Key_Home:
        return QSKey(QSKeyMap::kHome);
    case Qt::Key_End:
        return QSKey(QSKeyMap::kEnd);
    case Qt::Key_PageUp:
        return QSKey(QSKeyMap::kPageUp);
    case Qt::Key_PageDown:
        return QSKey(QSKeyMap::kPageDown);
    default:
        return std::nullopt;
    }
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
