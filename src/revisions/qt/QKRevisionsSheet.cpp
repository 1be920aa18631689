/*
 * Shows the revisions window without blocking and deletes itself when that window finishes or is
 * destroyed, so it has to be created with new.
 */
#include "revisions/qt/QKRevisionsSheet.h"

#include "revisions/qt/QKRevisionsWindowController.h"

#include <QWidget>

QKRevisionsSheet::QKRevisionsSheet(QSSPText& text, QWidget* window) {
    QWidget* owner = window != nullptr && window->isVisible() ? window : nullptr;
    mController = new QKRevisionsWindowController(text, owner);
    mController->setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    mFinished =
        QObject::connect(mController, &QDialog::finished, mController, [this] { delete this; });
    // A window that goes with its document window takes the sheet with it.
    mDestroyed = QObject::connect(mController, &QObject::destroyed, [this] {
        // Cleared first, so the destructor does not try to close a window already being destroyed.
        mController = nullptr;
        delete this;
    });
    mController->open();
}

QKRevisionsSheet::~QKRevisionsSheet() {
    // Both connections go before close(), whose finished signal would otherwise delete this sheet
    // a second time.
    if (QKRevisionsWindowController* controller = mController) {
        mController = nullptr;
        QObject::disconnect(mFinished);
        QObject::disconnect(mDestroyed);
        controller->close();
        controller->deleteLater();
    }
}

QKRevisionsWindowController* QKRevisionsSheet::GetController() const {
    return mController;
}
