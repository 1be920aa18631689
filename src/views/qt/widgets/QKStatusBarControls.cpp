/*
 * The control itself remembers its controller in a dynamic property, which taking compares and
 * overwrites and releasing clears, so no separate table of owners is needed.
 */
#include "views/qt/widgets/QKStatusBarControls.h"

#include <QObject>
#include <QVariant>
#include <QWidget>

namespace {
constexpr const char* kPlacardTarget = "qsPlacardTarget";
} // namespace

bool QKTakeStatusBarControl(QWidget& control, QObject& controller) {
    QObject* target = control.property(kPlacardTarget).value<QObject*>();
    if (target == &controller)
        return false;
    // Only the connections from this control to the old target go; those to other receivers stay.
    if (target != nullptr)
        QObject::disconnect(&control, nullptr, target, nullptr);
    control.setProperty(kPlacardTarget, QVariant::fromValue<QObject*>(&controller));
    control.setVisible(true);
    control.setEnabled(true);
    return true;
}

void QKReleaseStatusBarControl(QWidget& control) {
    if (QObject* target = control.property(kPlacardTarget).value<QObject*>())
        QObject::disconnect(&control, nullptr, target, nullptr);
    control.setProperty(kPlacardTarget, QVariant());
    control.hide();
}
