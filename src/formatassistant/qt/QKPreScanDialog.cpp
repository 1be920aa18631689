/*
 * Asks the writer a modal question before printing and reports the answer. The dialog object owns
 * a controller that builds the window on construction; RunModal runs it, and the two check boxes
 * are read directly from the widgets afterwards. The controller must therefore live until those
 * answers have been fetched.
 */
#include "formatassistant/qt/QKPreScanDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QKPreScanDialogController::QKPreScanDialogController()
    : QKWindowController(QStringLiteral("FormatAssistant")) {
    // Made now, so that the window is ready before it is shown.
    window();
}

// Runs during the constructor through window(), when the object is still exactly this class, so an
// override in a subclass would not be called. The member defaults are already set by then and
// cannot wipe the pointers stored here.
void QKPreScanDialogController::windowDidLoad() {
    QDialog& window = *this->window();
    window.setWindowTitle(tr("Format Assistant"));
    mInfoLabel = new QLabel(tr("Do you want the Format Assistant to check the script's format "
                               "before it prints?"));
    mInfoLabel->setObjectName("infoLabel");
    mInfoLabel->setWordWrap(true);
    mDontAskAgain = new QCheckBox(tr("Don't ask again"));
    mDontAskAgain->setObjectName("dontAskAgain");
    mFormatAssistant = new QCheckBox(tr("Don't run the Format Assistant before printing"));
    mFormatAssistant->setObjectName("formatAssitant");
    mScanButton = new QPushButton(tr("Scan Now"));
    mScanButton->setObjectName("scanButton");
    // Enter chooses the scan, not printing.
    mScanButton->setDefault(true);
    mPrintButton = new QPushButton(tr("Print Now"));
    mPrintButton->setObjectName("printButton");
    connect(mScanButton, &QPushButton::clicked, this, [this] { scanNow(); });
    connect(mPrintButton, &QPushButton::clicked, this, [this] { printNow(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(mPrintButton);
    buttons->addWidget(mScanButton);
    // Installing the layout gives the parentless widgets to the window, which then owns them.
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(mInfoLabel);
    layout->addWidget(mDontAskAgain);
    layout->addWidget(mFormatAssistant);
    layout->addLayout(buttons);
    window.adjustSize();
}

void QKPreScanDialogController::scanNow() {
    endWindow(1);
}

void QKPreScanDialogController::printNow() {
    // Set before the window ends, so that runModalAndGetResults finds it when runModal returns.
    mControl = true;
    endWindow(0);
}

// The answer is mControl, not the code given to endWindow. Ending the window without Print Now
// leaves it false, which RunModal reports as kScanNow.
bool QKPreScanDialogController::runModalAndGetResults() {
    runModal();
    return mControl;
}

bool QKPreScanDialogController::isDontAskAgain() const {
    return mDontAskAgain->isChecked();
}

bool QKPreScanDialogController::isFormatAssistantOff() const {
    return mFormatAssistant->isChecked();
}

QKPreScanDialog::QKPreScanDialog() : mController(std::make_unique<QKPreScanDialogController>()) {}

QKPreScanDialog::~QKPreScanDialog() = default;

int QKPreScanDialog::RunModal() {
    return mController->runModalAndGetResults() ? kPrintNow : kScanNow;
}

bool QKPreScanDialog::IsDontAskAgain() const {
    return mController->isDontAskAgain();
}

bool QKPreScanDialog::IsScanOff() const {
    return mController->isFormatAssistantOff();
}
