/*
 * Connects the Format Assistant's factory interface to the Qt options dialog and the shared
 * pre-scan.
 */
#include "spelling/qt/QKFormatAssistantFactory.h"

#include "spelling/find/QSDocFindReplace.h"
#include "spelling/format/QSFormatPreScan.h"
#include "windows/qt/formatassistant/QKFormatAssistantOptionsDialog.h"

std::unique_ptr<QSFormatAssistantOptionsDialogImp> QKFormatAssistantFactory::CreateOptionsDialog() {
    return std::make_unique<QKFormatAssistantOptionsDialog>();
}

int QKFormatAssistantFactory::RunFormatPreScan(QSTextInterface& script, QSWindow* owner) {
    // The leading :: is needed: without it the name would find this member, not the free function.
    return ::RunFormatPreScan(script, owner, &QSDocFindReplace::ActiveTextDisplay);
}
