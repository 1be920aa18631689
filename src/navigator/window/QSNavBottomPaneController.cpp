/*
 * Exports the table of the navigator's current tab and raises an alert when that fails. The table
 * is reached through the window and its dynamic, and a null at either step, or no table, ends the
 * action without an alert.
 */
#include "navigator/window/QSNavBottomPaneController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSDialogFactory.h"
#include "navigator/tables/QSDynamic.h"
#include "navigator/tables/QSDynamicTable.h"
#include "navigator/window/QSNavigator.h"
#include "navigator/window/QSNavigatorWindow.h"

#include <memory>

void QSNavBottomPaneController::PerformAuxiliaryAction() {
    QSNavigatorWindow* window = QSNavigator::The().GetNavigatorWindow();
    QSDynamic* dynamic = window != nullptr ? window->GetCurrentDynamic() : nullptr;
    QSDynamicTable* table = dynamic != nullptr ? dynamic->GetTable() : nullptr;
    if (table == nullptr)
        return;
    const QSExportResult result = table->Export();
    if (result.mSuccess)
        return;
    // Only a failed export gets this far; without a dialog factory its message is not shown.
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
        const QSDialogType standard(std::make_unique<QSDialogTypeImp>(0));
        dialogs->Alert("Error Exporting to CSV", result.mMessage, 0, standard, nullptr,
                       std::string(), std::string());
    }
}
