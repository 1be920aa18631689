/*
 * Installs the program's services in one sequence: the platform's first, then the text engine,
 * documents and boards, then printing, save-as formats and the clipboard.
 */
#include "app/QKProgramServices.h"

#include "app/shell/QSQuillstoneClipboardConversions.h"
#include "app/shell/QSQuillstoneScrapRTFWriter.h"
#include "board/QSInstallBoardServices.h"
#include "continueds/QSInstallContinueds.h"
#include "core/base/QSAbstractSingleton.h"
#include "enginetext/qt/QKRozavServices.h"
#include "formats/legacy/QSFourFileReader.h"
#include "printing/QSPDFSaveAsFormats.h"
#include "printing/QSPrintedPageDrawer.h"
#include "printing/qt/QKRozavPrinter.h"
#include "xml/QSDocumentServices.h"
#include "xml/documents/QSXMLScriptTemplate.h"

void QKInstallProgramServices(QSPreferencesStorage storage, const QSPlatformServiceSteps& steps) {
    // The storage choice and the caller's steps reach only this call; the installations below are
    // the same for every caller.
    QSInstallPlatformServices(storage, steps);
    QKInstallRozavServices();
    QSInstallDocumentServices();
    QSInstallBoardServices();
    QSInstallScriptTemplate();
    QSInstallContinueds();
    // Each of these is handed over as a unique_ptr under its interface type, which is also the
    // type that names the singleton.
    QSAbstractSingleton<QSRozavPrinterFactory>::Install(std::make_unique<QKRozavPrinterFactory>());
    QSAbstractSingleton<QSDocumentPageDrawer>::Install(std::make_unique<QSPrintedPageDrawer>());
    QSAbstractSingleton<QSSaveAsFormatProvider>::Install(std::make_unique<QSPDFSaveAsFormats>());
    QSAbstractSingleton<QSClipboardConversions>::Install(
        std::make_unique<QSQuillstoneClipboardConversions>());
    QSAbstractSingleton<QSScrapRTFWriter>::Install(std::make_unique<QSQuillstoneScrapRTFWriter>());
    QSInstallFourFileReader();
}
