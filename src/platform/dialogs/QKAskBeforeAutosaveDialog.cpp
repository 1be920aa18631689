/*
 * Builds the whole window in the constructor, and the Show methods then copy the base class's
 * texts into its widgets. RunModal blocks until the window closes and leaves the two ticks in the
 * base class's fields for the caller to read.
 */
#include "platform/dialogs/QKAskBeforeAutosaveDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QVBoxLayout>

QKAskBeforeAutosaveDialog::QKAskBeforeAutosaveDialog(std::string title, std::string message,
                                                     std::string saveButtonTitle)
    : QSAskBeforeAutosaveDlgImp(std::move(title), std::move(message),
                                std::move(saveButtonTitle)),
      mWindow(std::make_unique<QDialog>(QApplication::activeWindow())) {
    // The window is the Qt parent of the widgets made here and deletes them, so the raw pointers
    // to them hold as long as mWindow does.
    mWindow->setObjectName("AskBeforeAutosave");
    mMessageLabel = new QLabel(mWindow.get());
    mMessageLabel->setWordWrap(true);
    mDontAsk = new QCheckBox(QObject::tr("Don't ask again"), mWindow.get());
    mTurnOff = new QCheckBox(QObject::tr("Turn off auto-save"), mWindow.get());
    // With auto-save off there is nothing left to ask about.
    QObject::connect(mTurnOff, &QCheckBox::toggled, mDontAsk, &QWidget::setDisabled);
    // The box above is only greyed out: a tick set earlier stays and is still read by RunModal.
    auto* buttons = new QDialogButtonBox(mWindow.get());
    mSaveButton = buttons->addButton(QObject::tr("Save"), QDialogButtonBox::AcceptRole);
    mSaveButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, mWindow.get(), &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, mWindow.get(), &QDialog::reject);
    auto* layout = new QVBoxLayout(mWindow.get());
    layout->addWidget(mMessageLabel);
    layout->addWidget(mDontAsk);
    layout->addWidget(mTurnOff);
    layout->addWidget(buttons);
    // Comes last, since the Show methods write to the label and the save button, which must exist
    // by then.
    SetUp();
}

int QKAskBeforeAutosaveDialog::RunModal() {
    const bool save = mWindow->exec() == QDialog::Accepted;
    // The ticks are read after a cancel too, so they can be set when the answer is kCancel.
    mDontAskAgain = mDontAsk->isChecked();
    mTurnOffAutosave = mTurnOff->isChecked();
    return save ? kSave : kCancel;
}

void QKAskBeforeAutosaveDialog::ShowTitle() {
    mWindow->setWindowTitle(QString::fromStdString(mTitle));
}

void QKAskBeforeAutosaveDialog::ShowMessage() {
    mMessageLabel->setText(QString::fromStdString(mMessage));
}

void QKAskBeforeAutosaveDialog::ShowSaveButtonTitle() {
    mSaveButton->setText(QString::fromStdString(mSaveButtonTitle));
}
