/*
 * Builds the options window with its two check boxes and ends it with the dialog interface's own
 * result codes. OK, Cancel and every dismissal that goes through reject() end in done(), whose
 * value exec() returns.
 */
#include "formatassistant/qt/QKFormatAssistantOptionsWindowController.h"

#include "printing/QSFormatAssistantFactory.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

QKFormatAssistantOptionsWindowController::QKFormatAssistantOptionsWindowController(QWidget* parent)
    : QDialog(parent),
      mScanBeforePrinting(new QCheckBox(tr("Scan with the Format Assistant before printing"))),
      mAlwaysAskBeforePrinting(new QCheckBox(tr("Always ask before printing"))) {
    setWindowTitle(tr("Format Assistant Options"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // The buttons go to this class's own slots, because QDialog's accept() would end with 1, which
    // is the cancel code here.
    connect(buttons->button(QDialogButtonBox::Ok), &QPushButton::clicked, this,
            &QKFormatAssistantOptionsWindowController::ok);
    connect(buttons->button(QDialogButtonBox::Cancel), &QPushButton::clicked, this,
            &QKFormatAssistantOptionsWindowController::cancel);
    // The boxes and the button row are made without a parent; adding them to the dialog's layout
    // makes the dialog their owner.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mScanBeforePrinting);
    layout->addWidget(mAlwaysAskBeforePrinting);
    layout->addWidget(buttons);
}

void QKFormatAssistantOptionsWindowController::ok() {
    done(QSFormatAssistantOptionsDialogImp::kOK);
}

void QKFormatAssistantOptionsWindowController::cancel() {
    done(QSFormatAssistantOptionsDialogImp::kCancel);
}

// Escape and closing the window arrive here. QDialog's own reject() ends with 0, the value of kOK,
// so without this override dismissing the window would store the boxes.
void QKFormatAssistantOptionsWindowController::reject() {
    cancel();
}
