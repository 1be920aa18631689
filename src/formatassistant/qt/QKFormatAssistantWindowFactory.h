// The Format Assistant's factory of the windowed program: its window, the question before
// printing, and the check before printing, which shows a problem it finds in the window.
#pragma once

#include "formatassistant/qt/QKFormatAssistantFactory.h"

class QKFormatAssistantWindowFactory : public QKFormatAssistantFactory {
public:
    ~QKFormatAssistantWindowFactory() override;

    void ShowFormatAssistant() override;
    int RunFormatPreScan(QSTextInterface& script, QSWindow* owner) override;
    std::unique_ptr<QSPreScanDialogImp> CreatePreScanDialog() override;
};
