/*
 * Shows page labels in a list and keeps the writer's choice for the caller to read once the modal
 * run is over. Both ways out store mChoice before they end the run.
 */
#include "revisions/qt/QKAdjustPageDialogController.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

QKAdjustPageDialogController::QKAdjustPageDialogController(
    const std::vector<std::string>* pageVector, QWidget* parent)
    : QDialog(parent), mPageVector(pageVector), mPageTable(new QListWidget),
      mOkButton(new QPushButton(tr("OK"))), mCancelButton(new QPushButton(tr("Cancel"))) {
    setWindowTitle(tr("Adjust Locked Page"));
    // A null list leaves the table empty, and OK then answers -1.
    if (mPageVector != nullptr)
        for (const std::string& label : *mPageVector)
            mPageTable->addItem(QString::fromStdString(label));
    mOkButton->setDefault(true);
    auto* closing = new QHBoxLayout;
    closing->addStretch();
    closing->addWidget(mCancelButton);
    closing->addWidget(mOkButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(mPageTable);
    layout->addLayout(closing);
    connect(mOkButton, &QPushButton::clicked, this, &QKAdjustPageDialogController::ok);
    connect(mCancelButton, &QPushButton::clicked, this, &QKAdjustPageDialogController::cancel);
}

void QKAdjustPageDialogController::ok() {
    mChoice = {kChosen,
               mPageTable->currentItem() != nullptr && mPageTable->currentItem()->isSelected()
                   ? mPageTable->currentRow()
                   : -1};
    done(1);
}

void QKAdjustPageDialogController::cancel() {
    mChoice = {kCancelled, -1};
    done(0);
}

// Escape and the window's close button arrive here in Qt, so they count as Cancel too.
void QKAdjustPageDialogController::reject() {
    cancel();
}
