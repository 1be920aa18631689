/*
 * Builds the dialog once in the constructor and shows it in Run, either in exec's own event loop
 * or modeless. Stop, which the Cancel button also calls, ends that loop so that a modal Run
 * returns. The window is deleted with this object.
 */
#include "platform/dialogs/QKIndeterminateProgressDlg.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

QKIndeterminateProgressDlg::QKIndeterminateProgressDlg(std::string title, std::string actionText,
                                                       std::int32_t showCancel, bool modal,
                                                       QWidget* parent)
    : QSIndeterminateProgressDlg(std::move(title), std::move(actionText), showCancel),
      mModal(modal), mWindow(new QDialog(parent)) {
    mWindow->setObjectName("IndeterminateProgress");
    mWindow->setWindowTitle(QString::fromStdString(mTitle));
    mWindow->setModal(modal);
    auto* layout = new QVBoxLayout(mWindow);
    auto* message = new QLabel(QString::fromStdString(mActionText));
    message->setObjectName("messageLabel");
    message->setWordWrap(true);
    layout->addWidget(message);
    auto* bar = new QProgressBar;
    bar->setObjectName("progressBar");
    // An empty range makes Qt draw its busy bar.
    bar->setRange(0, 0);
    layout->addWidget(bar);
    if (mShowCancel != 0) {
        auto* cancel = new QPushButton(QObject::tr("Cancel"));
        cancel->setObjectName("cancelButton");
        QObject::connect(cancel, &QPushButton::clicked, mWindow, [this] {
            mCancelled = true;
            Stop();
        });
        layout->addWidget(cancel, 0, Qt::AlignRight);
    }
}

QKIndeterminateProgressDlg::~QKIndeterminateProgressDlg() {
    // A parent may have deleted the window already; the pointer is then null and this does
    // nothing.
    delete mWindow.data();
}

void QKIndeterminateProgressDlg::Run() {
    if (!mWindow)
        return;
    if (mModal)
        mWindow->exec();
    else
        mWindow->show();
}

void QKIndeterminateProgressDlg::Stop() {
    // Leaves a modeless window open. A Stop before Run is not remembered, so a later modal Run
    // still waits.
    if (mWindow && mModal && mWindow->isVisible())
        mWindow->done(QDialog::Rejected);
}
