/*
 * Shows the installed factory's font dialog and answers with a default-constructed choice.
 */
#include "text/QSFontChoice.h"

#include "core/QSAbstractSingleton.h"
#include "core/QSCommonDialogFactory.h"

QSFontChoice QSFontChoice::ShowFontDialog() {
    QSInstalledService<QSCommonDialogFactory>("common dialog factory").ShowFontDialog();
    return QSFontChoice();
}
