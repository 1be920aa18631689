#include "text/formats/QSFontChoice.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/ui/QSCommonDialogFactory.h"

QSFontChoice QSFontChoice::ShowFontDialog() {
    QSInstalledService<QSCommonDialogFactory>("common dialog factory").ShowFontDialog();
    return QSFontChoice();
}
