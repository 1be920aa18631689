// What the Format Assistant needs of the platform: its window, its options dialog and the check
// of a script's format that printing runs first, with the question asked before that check. The
// platform installs its factory in the holder (QSAbstractSingleton<QSFormatAssistantFactory>);
// without one nothing shows and printing is not held up.
#pragma once

#include "core/ui/QSModalDialog.h"

#include <memory>

class QSTextInterface;
class QSWindow;

// The platform's half of the format assistant's options about printing: two check boxes, set,
// run modally and read back.
class QSFormatAssistantOptionsDialogImp {
public:
    // What Run answers.
    static constexpr int kOK = 0;
    static constexpr int kCancel = 1;

    virtual ~QSFormatAssistantOptionsDialogImp() = default;

    virtual int Run() = 0;
    virtual void SetScanBeforePrinting(bool scan) = 0;
    virtual void SetAlwaysAskBeforePrinting(bool ask) = 0;
    virtual bool GetScanBeforePrinting() const = 0;
    virtual bool GetAlwaysAskBeforePrinting() const = 0;
};

// The platform's window of the question printing asks before it checks the script's format:
// scan now or print now, with the switches that stop the question, or the check, from coming
// again.
class QSPreScanDialogImp {
public:
    static constexpr int kScanNow = 0;
    static constexpr int kPrintNow = 1;

    virtual ~QSPreScanDialogImp() = default;
    // kPrintNow or kScanNow.
    virtual int RunModal() = 0;
    virtual bool IsDontAskAgain() const = 0;
    virtual bool IsScanOff() const = 0;
};

// The question itself, run modally over the platform's window.
class QSPreScanDialog : public QSModalDialog<QSPreScanDialogImp> {
public:
    using QSModalDialog::QSModalDialog;

    int Run() { return RunModal(); }
    bool IsDontAskAgain() const { return GetImp().IsDontAskAgain(); }
    bool IsScanOff() const { return GetImp().IsScanOff(); }
};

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
