// The Format Assistant's factory on Qt: its options dialog, and the check of the script's format
// before printing over the active pane. It has no window of its own: showing it shows nothing,
// and a failed check says why nothing printed. The windowed program installs its
// subclass, QKFormatAssistantWindowFactory, which adds the Format Assistant's window and the
// question asked before printing.
#pragma once

#include "printing/QSFormatAssistantFactory.h"

class QKFormatAssistantFactory : public QSFormatAssistantFactory {
public:
    void ShowFormatAssistant() override {}
    std::unique_ptr<QSFormatAssistantOptionsDialogImp> CreateOptionsDialog() override;
    int RunFormatPreScan(QSTextInterface& script, QSWindow* owner) override;
};
