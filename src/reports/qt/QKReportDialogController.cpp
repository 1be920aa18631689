/*
 * Provides the frame and the life cycle shared by the report sheets. A subclass constructor adds
 * its controls and then hands over its model through setDialog, after which beginSheet shows the
 * window. OK runs the model's report and Cancel skips it, and both end in closeSheet.
 */
#include "reports/qt/QKReportDialogController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/base/QSException.h"
#include "core/textstreams/QSLogStream.h"
#include "core/ui/QSDialogFactory.h"
#include "reports/dialogs/QSReportDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kStopAlert = 0;

// Without a dialog factory there is nothing to show an alert with, so the message and the reason
// go to the log as one line.
void AlertFailure(const std::string& reason) {
    const std::string message = "The report could not be made.";
    QSDialogFactory* factory = QSAbstractSingleton<QSDialogFactory>::Instance();
    if (factory == nullptr) {
        QSLog(message + " " + reason);
        return;
    }
    const QSDialogType stop(std::make_unique<QSDialogTypeImp>(kStopAlert));
    factory->Alert(message, reason, 0, stop, nullptr, "", "");
}

} // namespace

QKReportDialogController::QKReportDialogController(const QString& title, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    setWindowModality(Qt::WindowModal);
    auto* layout = new QVBoxLayout(this);
    mLabel = new QLabel(title, this);
    layout->addWidget(mLabel);
    // Left empty here and placed between the title and the font row, so controls that a subclass
    // adds later still appear above the font.
    mContent = new QVBoxLayout;
    layout->addLayout(mContent);
    auto* fontRow = new QFormLayout;
    mFontLabel = new QLabel(tr("Font:"), this);
    mSelectFont = new QComboBox(this);
    fontRow->addRow(mFontLabel, mSelectFont);
    layout->addLayout(fontRow);
    auto* buttons = new QDialogButtonBox(this);
    mOkButton = buttons->addButton(QDialogButtonBox::Ok);
    mCancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    mOkButton->setDefault(true);
    layout->addWidget(buttons);
    connect(mOkButton, &QPushButton::clicked, this, &QKReportDialogController::ok);
    connect(mCancelButton, &QPushButton::clicked, this, &QKReportDialogController::cancel);
}

// Defined here because destroying the unique_ptr needs the complete QSReportDialog, which the
// header only declares.
QKReportDialogController::~QKReportDialogController() = default;

// Ownership is taken before InitDialog runs, so dialog() already returns the model during
// initialisation. Call it once the subclass's controls exist; ok() dereferences the model, so a
// sheet needs one before it is shown.
void QKReportDialogController::setDialog(std::unique_ptr<QSReportDialog> dialog) {
    mDialog = std::move(dialog);
    mDialog->InitDialog();
}

// The row lands below whatever the content layout already holds. The pop-up is returned empty, for
// the model to fill through AddSortItem.
QComboBox* QKReportDialogController::addSortPopUp(const QString& label) {
    auto* row = new QFormLayout;
    mSortByLabel = new QLabel(label, this);
    auto* popUp = new QComboBox(this);
    row->addRow(mSortByLabel, popUp);
    mContent->addLayout(row);
    return popUp;
}

void QKReportDialogController::beginSheet() {
    // Closing deletes the sheet, so it must be created with new, and pointers to it must not be
    // used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    show();
}

void QKReportDialogController::ok() {
    try {
        mDialog->DoReport();
    } catch (const QSAssert&) {
        throw;
    } catch (const std::exception& failure) {
        AlertFailure(failure.what());
    }
    closeSheet();
}

void QKReportDialogController::cancel() {
    closeSheet();
}

void QKReportDialogController::closeSheet() {
    close();
}
