// The question printing asks before it checks the script's format: scan now or print now, with
// the switches that stop the question, or the check, from coming again.
#pragma once

#include "core/ui/QSModalDialog.h"

#include <memory>

// The platform's window of the question.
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

class QSPreScanDialog : public QSModalDialog<QSPreScanDialogImp> {
public:
    using QSModalDialog::QSModalDialog;

    int Run() { return RunModal(); }
    bool IsDontAskAgain() const { return GetImp().IsDontAskAgain(); }
    bool IsScanOff() const { return GetImp().IsScanOff(); }
};
