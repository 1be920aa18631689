/*
 * Puts the widget-based context menus, user notices and paper print jobs into their singleton
 * holders, handing each holder ownership of a newly made object.
 */
#include "platform/QSInstallDesktopPlatformServices.h"

#include "core/base/QSAbstractSingleton.h"
#include "platform/QKUserLiason.h"
#include "platform/desktop/QKContextMenuImp.h"
#include "platform/printing/QKPrintContext.h"

#include <memory>

void QSInstallDesktopPlatformServices() {
    QSAbstractSingleton<QSContextMenuFactory>::Install(std::make_unique<QKContextMenuFactory>());
    QSAbstractSingleton<QSUserLiason>::Install(std::make_unique<QKUserLiason>());
    QSAbstractSingleton<QKPaperPrintContextFactory>::Install(
        std::make_unique<QKPrinterContextFactory>());
}
