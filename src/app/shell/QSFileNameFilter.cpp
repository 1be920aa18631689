/*
 * Checks file names in two ways: a silent test for what could not name a file in a folder, and one
 * for typed entries that tells the writer the reason in an alert.
 */
#include "app/shell/QSFileNameFilter.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/ui/QSDialogFactory.h"

namespace {

// Answers false in every case, so a check can return it directly; without a dialog factory the
// name is still refused, only without a message.
bool Refuse(const std::string& message) {
    if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance())
        dialogs->Alert(message, std::string(), QSAlertType::OK, QSDialogTypeNote, nullptr,
                       std::string(), std::string());
    return false;
}

} // namespace

bool QSFileNameFilter::IsAcceptable(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

bool QSFileNameFilter::AcceptEntry(const std::string& text) const {
    if (text.empty())
        return Refuse("Please provide a file name.");
    if (text.find_first_of(kRefusedCharacters) != std::string::npos)
        return Refuse("The file name is invalid. The following characters are not allowed: " +
                      std::string(kRefusedCharacters));
    return true;
}
