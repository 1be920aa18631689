// Documents opened and saved without the platform: the headless engine texts and the services
// that the headless start installs for documents, new scripts taking their elements from the
// source tree's template. The document benchmarks and the document fuzz target run on it.
#pragma once

#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"
#include "xml/QSDocumentServices.h"

// Once per process.
inline void QSInstallHeadlessDocuments() {
    static const bool installed = [] {
        QSInstallHeadlessEngineTexts();
        QSInstallDocumentServices();
        InstallScriptTemplate();
        return true;
    }();
    (void)installed;
}
