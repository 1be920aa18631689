/*
 * Turns the text from CheckEntry into a yes or no: an empty reason accepts silently, any other
 * refuses.
 */
#include "document/QSCheckedEntryFilter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSDialogFactory.h"

bool QSCheckedEntryFilter::AcceptEntry(const std::string& entry) const {
    const std::string reason = CheckEntry(entry);
    if (reason.empty())
        return true;
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance())
        dialogs->Alert(reason, std::string(), QSAlertType::OK, QSDialogTypeNote, nullptr,
                       std::string(), std::string());
    // The entry is refused even when no factory could show the reason.
    return false;
}
