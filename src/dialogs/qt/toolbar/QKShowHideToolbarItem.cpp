/*
 * Offers a fixed set of show and hide commands in a drop-down and enables them by what the window
 * accepts. The constructor gives each item its command number and action name, which validate
 * later uses to ask the window.
 */
#include "dialogs/qt/toolbar/QKShowHideToolbarItem.h"

#include "core/commands/QSCommandNumbers.h"
#include "views/qt/validation/QKMenuCommandUIObject.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "windows/qt/toolbar/QKToolbarContext.h"

#include <QAction>
#include <QMenu>

QKShowHideToolbarItem::QKShowHideToolbarItem(QWidget* parent)
    : QKDropDownToolbarItem(tr("Show/Hide"), tr("Show or Hide"), parent) {
    setObjectName(QStringLiteral("ShowHideToolbarItem"));
    addMenuItem(tr("Ruler"), kQSToggleRulerCommand, "toggleRuler");
    addMenuItem(tr("Images"), kQSShowHideImagesCommand, "toggleShowHideImages");
    addMenuItem(tr("Script Notes"), kQSScriptNoteItem2451, "toggleScriptNotes");
    addMenuItem(tr("Outline Editor"), kQSHideRozovEdoCommand, "toggleRozovEdo");
    addMenuItem(tr("Navigator"), kQSShowHideNavigatorCommand, "toggleNavigator");
}

void QKShowHideToolbarItem::validate() {
    if (!QKToolbarContext::IsInVisibleWindow(*this))
        return;
    for (QAction* item : menu()->actions()) {
        if (item->isSeparator())
            continue;
        // A tag of 0 means no command: the test ends there, the window is not asked, and the item
        // stays enabled.
        item->setEnabled(QKMenuCommandUIObject::TagOf(*item) == 0 ||
                         QKMenuValidation::ValidateItem(*item, window()));
    }
}
