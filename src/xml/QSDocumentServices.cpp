/*
 * Runs three installers in turn: engine texts, script services, then the XML document format.
 */
#include "xml/QSDocumentServices.h"

#include "enginetext/QSEngineTextServices.h"
#include "script/QSScriptServices.h"
#include "xml/documents/QSXMLDocumentFormat.h"

void QSInstallDocumentServices() {
    QSInstallEngineTextServices();
    QSInstallScriptServices();
    QSInstallXMLDocumentFormat();
}
