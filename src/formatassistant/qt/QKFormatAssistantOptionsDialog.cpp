/*
 * Puts the options window behind the interface the Format Assistant's options use. The boxes
 * belong to the window controller, which lives as long as this object, so they can still be read
 * after Run has returned.
 */
#include "formatassistant/qt/QKFormatAssistantOptionsDialog.h"

#include "formatassistant/qt/QKFormatAssistantOptionsWindowController.h"

#include <QCheckBox>

QKFormatAssistantOptionsDialog::QKFormatAssistantOptionsDialog()
    : mController(std::make_unique<QKFormatAssistantOptionsWindowController>()) {}

// Defined here because the header only declares the controller's class, and unique_ptr needs the
// complete type to delete it.
QKFormatAssistantOptionsDialog::~QKFormatAssistantOptionsDialog() {
    mController->close();
}

int QKFormatAssistantOptionsDialog::Run() {
    // Every result other than kOK counts as a cancel, so the caller sees just these two values.
    return mController->exec() == kOK ? kOK : kCancel;
}

void QKFormatAssistantOptionsDialog::SetScanBeforePrinting(bool scan) {
    mController->scanBeforePrintingCheck().setChecked(scan);
}

void QKFormatAssistantOptionsDialog::SetAlwaysAskBeforePrinting(bool ask) {
    mController->alwaysAskBeforePrintingCheck().setChecked(ask);
}

bool QKFormatAssistantOptionsDialog::GetScanBeforePrinting() const {
    // Compares the state because isChecked() is also true for a partially checked box.
    return mController->scanBeforePrintingCheck().checkState() == Qt::Checked;
}

bool QKFormatAssistantOptionsDialog::GetAlwaysAskBeforePrinting() const {
    return mController->alwaysAskBeforePrintingCheck().checkState() == Qt::Checked;
}
