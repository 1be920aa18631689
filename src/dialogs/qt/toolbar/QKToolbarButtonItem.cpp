/*
 * Makes a button and its overflow menu item share one action, so that both send the same command
 * and show the same state.
 */
#include "dialogs/qt/toolbar/QKToolbarButtonItem.h"

#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QAction>

namespace {

// A popover is a popup window of its own, or sits in one.
bool IsPopover(const QObject& target) {
    // A target that is no widget gives null here and so does not count as a popover.
    const auto* widget = qobject_cast<const QWidget*>(&target);
    return widget != nullptr && widget->window()->windowType() == Qt::Popup;
}

} // namespace

QKToolbarButtonItem::QKToolbarButtonItem(const QString& label, int32_t command,
                                         const char* action, QWidget* parent)
    : QToolButton(parent), mMenuForm(new QAction(label, this)) {
    mMenuForm->setProperty(QKNSWindow::kTagProperty, command);
    mMenuForm->setProperty(QKMenuValidation::kActionProperty, QString::fromUtf8(action));
    // As the default action it also fires on a click of the button, so the one connection below
    // serves both forms.
    setDefaultAction(mMenuForm);
    setFocusPolicy(Qt::NoFocus);
    connect(mMenuForm, &QAction::triggered, this,
            [this] { QKMenuValidation::PerformItem(*mMenuForm, window()); });
}

void QKToolbarButtonItem::validate() {
    // The target is tested for null before IsPopover dereferences it.
    const QObject* target = QKMenuValidation::TargetOf(*mMenuForm, window());
    const bool enabled = target != nullptr && !IsPopover(*target) &&
                         QKMenuValidation::ValidateItem(*mMenuForm, window());
    mMenuForm->setEnabled(enabled);
    setEnabled(enabled);
    update();
}
