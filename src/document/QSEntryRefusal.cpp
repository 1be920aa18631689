/*
 * Shows the reason in an OK alert and returns nothing, so the caller itself has to refuse the
 * entry.
 */
#include "document/QSEntryRefusal.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSDialogFactory.h"

void QSShowEntryRefusal(const std::string& reason) {
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance())
        dialogs->Alert(reason, std::string(), QSAlertType::OK, QSDialogTypeNote, nullptr,
                       std::string(), std::string());
}
