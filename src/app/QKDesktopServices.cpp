/*
 * Registers the parts that only a run with windows needs. Core code reaches the first four through
 * their abstract types; each object is handed over as a unique_ptr, so nothing here keeps hold of
 * it. QKStartDesktop calls this once QKInstallProgramServices has returned, and QKStopDesktop does
 * not reset those four singletons.
 */
#include "app/QKDesktopServices.h"

#include "app/printing/QKSaveAsPDFDialogs.h"
#include "app/shell/QKDesktopFontMenuSource.h"
#include "app/shell/QKExportDialog.h"
#include "board/qt/QKItemBoxLinksPopover.h"
#include "board/qt/QKRuruRiredModel.h"
#include "core/base/QSAbstractSingleton.h"
#include "indexcards/qt/QKIndexCardViews.h"
#include "outline/qt/QKSceneView.h"
#include "platform/QSInstallDesktopPlatformServices.h"
#include "revisions/qt/QKTrackChangesPopoverController.h"
#include "views/qt/validation/QKRozavCommandFactory.h"

#include <memory>

void QKInstallDesktopServices() {
    QSInstallDesktopPlatformServices();
    QSAbstractSingleton<QSDocumentExporter>::Install(std::make_unique<QKDocumentExporter>());
    QSAbstractSingleton<QSSaveAsPDFDialogImpFactory>::Install(
        std::make_unique<QKSaveAsPDFDialogImpFactory>());
    QSAbstractSingleton<QKFontMenuSource>::Install(std::make_unique<QKDesktopFontMenuSource>());
    QSAbstractSingleton<QSRozavCommandFactory>::Install(std::make_unique<QKRozavCommandFactory>());
    QKInstallTrackChangesPopover();
    QKInstallLinksPopover();
    QKInstallRuruRiredPanes();
    QKInstallOutlineViews();
    QKInstallIndexCardViews();
}
