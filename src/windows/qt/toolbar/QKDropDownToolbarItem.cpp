/*
 * Builds a button whose menu opens at once on a click. Each added item keeps its command number,
 * and an action name if given, as dynamic properties. Triggering an item hands it to
 * QKMenuValidation::PerformItem, and itemWithTag() finds items again by the same number.
 */
#include "windows/qt/toolbar/QKDropDownToolbarItem.h"

#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKNSWindow.h"

#include <QAction>
#include <QMenu>

QKDropDownToolbarItem::QKDropDownToolbarItem(const QString& label, const QString& toolTip,
                                             QWidget* parent)
    : QToolButton(parent) {
    setText(label);
    setToolTip(toolTip);
    setAccessibleName(toolTip);
    setPopupMode(QToolButton::InstantPopup);
    setFocusPolicy(Qt::NoFocus);
    setMenu(new QMenu(this));
}

QAction* QKDropDownToolbarItem::addMenuItem(const QString& title, int32_t command,
                                            const char* action) {
    QAction* item = menu()->addAction(title);
    item->setProperty(QKNSWindow::kTagProperty, command);
    // With a null name the property stays unset instead of holding an empty string.
    if (action != nullptr)
        item->setProperty(QKMenuValidation::kActionProperty, QString::fromUtf8(action));
    // window() is read at the trigger, so a button moved to another window later still uses its
    // current one.
    connect(item, &QAction::triggered, this,
            [this, item] { QKMenuValidation::PerformItem(*item, window()); });
    return item;
}

QAction* QKDropDownToolbarItem::itemWithTag(int32_t command) const {
    // If two items share a number, the one added first is returned.
    for (QAction* item : menu()->actions()) {
        if (QKMenuCommandUIObject::TagOf(*item) == command)
            return item;
    }
    return nullptr;
}
