/*
 * Passes alerts and tips to Qt's static widget functions and keeps no state of its own. Macro
 * proposals go through the same calls as tips, so the two share one tool tip: showing either
 * replaces the other, and hiding either hides both.
 */
#include "platform/QKUserLiason.h"

#include <QApplication>
#include <QToolTip>

void QKUserLiason::Beep(int32_t) { QApplication::beep(); }

// Tool tips are widgets: a run without the widgets' application (the command-line conversion)
// shows none.
void QKUserLiason::ShowTip(const std::string& text, const QSGenericPoint<int>& point) {
    // The cast gives null both when no application exists and when the one that exists is not a
    // widgets' application.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    if (text.empty())
        QToolTip::hideText();
    else
        QToolTip::showText(QPoint(point.x, point.y), QString::fromStdString(text));
}

void QKUserLiason::HideTip() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        QToolTip::hideText();
}

void QKUserLiason::ShowMacroProposal(const std::string& text, const QSGenericPoint<int>& point) {
    ShowTip(text, point);
}

void QKUserLiason::HideMacroProposal() { HideTip(); }
