/*
 * Maps an item identifier to a newly made toolbar item and adds it to the toolbar given. Two of
 * the items are plain buttons set up here with a title, a command number and an action name; the
 * other three are classes that set themselves up. The factory reaches its users through the
 * singleton holder, so it must be installed before a toolbar asks for items.
 */
#include "dialogs/qt/toolbar/QKScriptToolbarItems.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSCommandNumbers.h"
#include "dialogs/qt/toolbar/QKChangeElementToolbarItem.h"
#include "dialogs/qt/toolbar/QKShowHideToolbarItem.h"
#include "dialogs/qt/toolbar/QKToolbarButtonItem.h"
#include "dialogs/qt/toolbar/QKTrackChangesToolbarItem.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"

#include <QObject>

#include <memory>

void QKScriptToolbarItems::AddItem(Item item, QKDocumentToolbar& toolbar) {
    // A value outside the listed cases adds nothing.
    switch (item) {
    case Item::kChangeElement:
        toolbar.addItem(new QKChangeElementToolbarItem);
        return;
    case Item::kDualDialogueButton: {
        // The text view names what the button would do in its tool tip as it validates it.
        auto* button = new QKToolbarButtonItem(QObject::tr("Dual Dialogue"),
                                               kQSToggleDualDialogueCommand,
                                               "processCommandFactoryCommand");
        button->setObjectName(QStringLiteral("DualDialogueToolbarItem"));
        // This text stands until a validation replaces it.
        button->menuFormRepresentation().setToolTip(QStringLiteral("Dual/Undual Dialogue"));
        toolbar.addItem(button);
        return;
    }
    case Item::kTrackChanges:
        toolbar.addItem(new QKTrackChangesToolbarItem);
        return;
    case Item::kShowHide:
        toolbar.addItem(new QKShowHideToolbarItem);
        return;
    case Item::kPrintButton:
        // The name is set on what addItem returns, after the button has joined the toolbar.
        toolbar.addItem(new QKToolbarButtonItem(QObject::tr("Print"), kQSPrintCommand,
                                                "printDocument"))
            ->setObjectName(QStringLiteral("PrintToolbarItem"));
        return;
    }
}

void QKInstallToolbarItems() {
    QSAbstractSingleton<QKToolbarItemFactory>::Install(std::make_unique<QKScriptToolbarItems>());
}
