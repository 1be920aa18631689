// The platform's half of the format assistant's options about printing: two check boxes, set,
// run modally and read back.
#pragma once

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
