/*
 * Fills a menu with checkable items for a script's elements and sends a chosen item on to the
 * window that shows the menu. The script comes from the finder given at construction, so the same
 * building code serves whichever script the finder returns. Each item carries its command number
 * and its action name as properties, and sending needs nothing but the item and a window.
 */
#include "dialogs/qt/toolbar/QKChangeElementMenuDelegate.h"

#include "core/commands/QSCommandNumbers.h"
#include "document/QSRozavDocument.h"
#include "script/document/QSScript.h"
#include "script/elements/QSElementList.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/widgets/QKNSWindow.h"
#include "windows/qt/wrappers/QKDisplayMgr.h"
#include "windows/qt/wrappers/QKDocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>

namespace {

constexpr const char* kChangeElementAction = "performChangeElement";

} // namespace

// The menu is the QObject parent and deletes the delegate, so the reference to it held by the
// lambda stays good while the connection lasts.
QKChangeElementMenuDelegate::QKChangeElementMenuDelegate(QMenu& menu, ScriptFinder script)
    : QObject(&menu), mScript(script ? std::move(script) : ScriptFinder(&ActiveScript)) {
    // The target is found from the window of whatever shows the menu.
    connect(&menu, &QMenu::triggered, this, [&menu](QAction* item) {
        // Qt toggles a checkable item by itself when it is chosen, so choosing the element already
        // checked would uncheck it. The loop leaves the chosen item as the one checked.
        for (QAction* each : menu.actions())
            each->setChecked(each == item);
        QWidget* owner = menu.parentWidget() != nullptr ? menu.parentWidget()->window()
                                                        : QApplication::activeWindow();
        QKMenuValidation::PerformItem(*item, owner);
    });
}

QSSPText* QKChangeElementMenuDelegate::ActiveScript() {
    QKDocumentWindow* window = QKDisplayMgr::GetActiveDocumentWindow();
    QSRozavDocument* document = window != nullptr ? window->GetDocument() : nullptr;
    return document != nullptr ? dynamic_cast<QSSPText*>(document->GetRozavText().get())
                               : nullptr;
}

void QKChangeElementMenuDelegate::buildElementsMenu(QMenu& menu) {
    // QMenu deletes the actions it owns here, so an item pointer kept from an earlier build must
    // not be used again.
    menu.clear();
    QSSPText* text = mScript();
    QSScript* script = text != nullptr ? text->GetScript() : nullptr;
    if (script == nullptr)
        return;
    const std::string current =
        text->Elements().GetElementInRange(qs::textinterface::range::SELECTION).GetName();
    // The script view takes an item's place in the menu as the element's.
    for (const QSElement& element : script->GetElementList().GetElements()) {
        QAction* item = menu.addAction(QString::fromStdString(element.GetName()));
        item->setProperty(QKNSWindow::kTagProperty, kQSChangeElementMenuCommand);
        item->setProperty(QKMenuValidation::kActionProperty, kChangeElementAction);
        item->setCheckable(true);
        item->setChecked(element.GetName() == current);
    }
}
