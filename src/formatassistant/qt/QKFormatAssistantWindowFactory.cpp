#include "formatassistant/qt/QKFormatAssistantWindowFactory.h"

#include "find/QSDocFindReplace.h"
#include "formatassistant/QSFormatPreScan.h"
#include "formatassistant/qt/QKFormatAsstController.h"
#include "formatassistant/qt/QKPreScanDialog.h"

QKFormatAssistantWindowFactory::~QKFormatAssistantWindowFactory() {
    // The window goes with the factory that showed it, while the Qt application still stands.
    QKFormatAsstController::ReleaseShared();
}

void QKFormatAssistantWindowFactory::ShowFormatAssistant() {
    // The window opens on the first problem after the script's selection.
    QKFormatAsstController& controller = QKFormatAsstController::Shared();
    controller.showWindow();
    controller.next();
}

int QKFormatAssistantWindowFactory::RunFormatPreScan(QSTextInterface& script, QSWindow* owner) {
    return ::RunFormatPreScan(script, owner, &QSDocFindReplace::ActiveTextDisplay);
}

std::unique_ptr<QSPreScanDialogImp> QKFormatAssistantWindowFactory::CreatePreScanDialog() {
    return std::make_unique<QKPreScanDialog>();
}
