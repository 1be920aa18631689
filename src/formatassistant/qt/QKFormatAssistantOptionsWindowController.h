// The window of the format assistant's options about printing: two check boxes, OK and Cancel.
#pragma once

#include <QDialog>

class QCheckBox;

class QKFormatAssistantOptionsWindowController : public QDialog {
    Q_OBJECT

public:
    explicit QKFormatAssistantOptionsWindowController(QWidget* parent = nullptr);

    QCheckBox& scanBeforePrintingCheck() const { return *mScanBeforePrinting; }
    QCheckBox& alwaysAskBeforePrintingCheck() const { return *mAlwaysAskBeforePrinting; }

public slots:
    // End the modal run with 0 and 1.
    void ok();
    void cancel();
    // Escape and the window's close button cancel.
    void reject() override;

private:
    QCheckBox* mScanBeforePrinting;
    QCheckBox* mAlwaysAskBeforePrinting;
};
