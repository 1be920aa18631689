// The Format Assistant's factory on Qt: the options dialog of the window layer, and the check
// of the script's format before printing over the active pane. The Format Assistant's own window
// is not built yet, so showing it shows nothing.
#pragma once

#include "printing/formatassistant/QSFormatAssistantFactory.h"

class QKFormatAssistantFactory : public QSFormatAssistantFactory {
public:
    void ShowFormatAssistant() override {}
    std::unique_ptr<QSFormatAssistantOptionsDialogImp> CreateOptionsDialog() override;
    int RunFormatPreScan(QSTextInterface& script, QSWindow* owner) override;
};
