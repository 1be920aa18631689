// The format assistant's options dialog on Qt: its window, run modally, with the two boxes the
// format assistant sets before and reads after.
#pragma once

#include "printing/QSFormatAssistantFactory.h"

#include <memory>

class QKFormatAssistantOptionsWindowController;

class QKFormatAssistantOptionsDialog : public QSFormatAssistantOptionsDialogImp {
public:
    QKFormatAssistantOptionsDialog();
    // Closes the window.
    ~QKFormatAssistantOptionsDialog() override;

    // 0 after OK, 1 after Cancel.
    int Run() override;
    void SetScanBeforePrinting(bool scan) override;
    void SetAlwaysAskBeforePrinting(bool ask) override;
    // A box in the mixed state reads as off.
    bool GetScanBeforePrinting() const override;
    bool GetAlwaysAskBeforePrinting() const override;

    QKFormatAssistantOptionsWindowController& GetWindowController() const { return *mController; }

private:
    std::unique_ptr<QKFormatAssistantOptionsWindowController> mController;
};
