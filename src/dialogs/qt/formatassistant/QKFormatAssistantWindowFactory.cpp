/*
 * Passes each request on: the window to a shared controller, the pre-scan to a free function, and
 * the dialog to a new object that the caller owns.
 */
#include "dialogs/qt/formatassistant/QKFormatAssistantWindowFactory.h"

#include "dialogs/qt/formatassistant/QKFormatAsstController.h"
#include "dialogs/qt/formatassistant/QKPreScanDialog.h"
#include "find/QSDocFindReplace.h"
#include "formatassistant/QSFormatPreScan.h"

QKFormatAssistantWindowFactory::~QKFormatAssistantWindowFactory() {
    // The window goes with the factory that showed it, while the Qt application still stands.
    QKFormatAsstController::ReleaseShared();
}

void QKFormatAssistantWindowFactory::ShowFormatAssistant() {
    QKFormatAsstController::Shared().showWindow();
}

int QKFormatAssistantWindowFactory::RunFormatPreScan(QSTextInterface& script, QSWindow* owner) {
    // The leading :: is needed, since the bare name would find this member function instead of the
    // free one.
    return ::RunFormatPreScan(script, owner, &QSDocFindReplace::ActiveTextDisplay);
}

std::unique_ptr<QSPreScanDialogImp> QKFormatAssistantWindowFactory::CreatePreScanDialog() {
    return std::make_unique<QKPreScanDialog>();
}
