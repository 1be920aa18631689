/*
 * Shows the font dialog through the common dialog factory, then returns a default result.
 */
#include "text/formats/QSFontChoice.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSCommonDialogFactory.h"

QSFontChoice QSFontChoice::ShowFontDialog() {
    QSAbstractSingleton<QSCommonDialogFactory>::The().ShowFontDialog();
    return QSFontChoice();
}
