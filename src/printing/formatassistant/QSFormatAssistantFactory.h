// What the Format Assistant needs of the platform: its window, its options dialog and the check
// of a script's format that printing runs first. The platform installs its factory in the holder
// (QSAbstractSingleton<QSFormatAssistantFactory>); without one nothing shows and printing is not
// held up.
#pragma once

#include "printing/formatassistant/QSFormatAssistantOptionsDialogImp.h"
#include "printing/formatassistant/QSPreScanDialog.h"

#include <memory>

class QSTextInterface;
class QSWindow;

class QSFormatAssistantFactory {
public:
    virtual ~QSFormatAssistantFactory() = default;

    // Brings the Format Assistant's window to the front, on the first problem after the
    // selection.
    virtual void ShowFormatAssistant() = 0;
    // Owned by the caller; null when the platform has no such dialog.
    virtual std::unique_ptr<QSFormatAssistantOptionsDialogImp> CreateOptionsDialog() = 0;
    // Checks the script's format before it is printed, with a progress display over the owner:
    // 0 stops printing, anything else prints.
    virtual int RunFormatPreScan(QSTextInterface& script, QSWindow* owner) = 0;
    // The question asked before the check; null where the platform has no such window, and
    // then the check runs without asking.
    virtual std::unique_ptr<QSPreScanDialogImp> CreatePreScanDialog() { return nullptr; }
};
