/*
 * Gives each document command an empty body, so a command that arrives here ends with no effect on
 * the script, whatever sender saveDocumentTo is given.
 */
#include "windows/qt/controllers/QKOmittedSceneWindowStubs.h"

void QKOmittedSceneWindowStubs::saveDocument() {}
void QKOmittedSceneWindowStubs::saveDocumentAs() {}
void QKOmittedSceneWindowStubs::backup() {}
void QKOmittedSceneWindowStubs::revertDocumentToSaved() {}
void QKOmittedSceneWindowStubs::saveDocumentTo(QObject* /*sender*/) {}
void QKOmittedSceneWindowStubs::saveAsPDF() {}
void QKOmittedSceneWindowStubs::printDocument() {}
void QKOmittedSceneWindowStubs::printPreviewDialogue() {}
void QKOmittedSceneWindowStubs::registerScript() {}
