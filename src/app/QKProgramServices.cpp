#include "app/QKProgramServices.h"

#include "app/dialogs/QKExportDialog.h"
#include "app/printing/QKSaveAsPDFDialogs.h"
#include "app/shell/QKDesktopFontMenuSource.h"
#include "app/shell/QSQuillstoneClipboardConversions.h"
#include "app/shell/QSQuillstoneScrapRTFWriter.h"
#include "board/QSInstallBoardServices.h"
#include "board/qt/popover/QKItemBoxLinksPopover.h"
#include "board/qt/ruru/QKRuruRiredModel.h"
#include "core/base/QSAbstractSingleton.h"
#include "enginetext/qt/QKRozavServices.h"
#include "formats/legacy/QSFourFileReader.h"
#include "indexcards/qt/QKIndexCardViews.h"
#include "outline/qt/QKSceneView.h"
#include "printing/QSPDFSaveAsFormats.h"
#include "printing/QSPrintedPageDrawer.h"
#include "printing/qt/QKRozavPrinter.h"
#include "revisions/qt/QKTrackChangesPopoverController.h"
#include "views/qt/validation/QKRozavCommandFactory.h"
#include "xml/QSDocumentServices.h"
#include "xml/documents/QSXMLScriptTemplate.h"

void QKInstallProgramServices(QSPreferencesStorage storage, const QSPlatformServiceSteps& steps) {
    QSInstallPlatformServices(storage, steps);
    QKInstallRozavServices();
    QSInstallDocumentServices();
    QSInstallBoardServices();
    QSInstallScriptTemplate();
    QSAbstractSingleton<QSRozavPrinterFactory>::Install(std::make_unique<QKRozavPrinterFactory>());
    QSAbstractSingleton<QSDocumentPageDrawer>::Install(std::make_unique<QSPrintedPageDrawer>());
    QSAbstractSingleton<QSSaveAsFormatProvider>::Install(std::make_unique<QSPDFSaveAsFormats>());
    QSAbstractSingleton<QSDocumentExporter>::Install(std::make_unique<QKDocumentExporter>());
    QSAbstractSingleton<QSSaveAsPDFDialogImpFactory>::Install(
        std::make_unique<QKSaveAsPDFDialogImpFactory>());
    QSAbstractSingleton<QSClipboardConversions>::Install(
        std::make_unique<QSQuillstoneClipboardConversions>());
    QSAbstractSingleton<QSScrapRTFWriter>::Install(std::make_unique<QSQuillstoneScrapRTFWriter>());
    QSAbstractSingleton<QKFontMenuSource>::Install(std::make_unique<QKDesktopFontMenuSource>());
    QSAbstractSingleton<QSRozavCommandFactory>::Install(std::make_unique<QKRozavCommandFactory>());
    QKInstallTrackChangesPopover();
    QKInstallLinksPopover();
    QKInstallRuruRiredPanes();
    QKInstallOutlineViews();
    QKInstallIndexCardViews();
    QSInstallFourFileReader();
}
