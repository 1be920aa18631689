/*
 * Checks a number against a range and explains a refusal to the user itself, so callers need no
 * message of their own. With a range of 1 to 10, 10 passes silently, while 11 brings up "Enter a
 * number of backups between 1 and 10." and gives false.
 */
#include "dialogs/preferences/QSValidateBackupsCount.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "core/ui/QSDialogFactory.h"

#include <memory>
#include <string>

bool QSValidateBackupsCount(int value, int minimum, int maximum) {
    if (minimum <= value && value <= maximum)
        return true;
    const std::string message = "Enter a number of backups between " +
                                QSStringUtils::FromInt(minimum) + " and " +
                                QSStringUtils::FromInt(maximum) + ".";
    const QSDialogType standardKind(std::make_unique<QSDialogTypeImp>(0));
    QSAbstractSingleton<QSDialogFactory>::The().Alert(message, std::string(), 0, standardKind,
                                                      nullptr, std::string(), std::string());
    return false;
}
