/*
 * Runs a file panel that lives only as long as Run does and keeps its outcome as a file spec, from
 * which each getter call makes a new object.
 */
#include "platform/dialogs/QKGenericSaveAsDialog.h"

#include <utility>

QKGenericSaveAsDialog::QKGenericSaveAsDialog(std::string defaultName, QWidget* parent)
    : mDefaultName(std::move(defaultName)), mParent(parent) {}

QKGenericSaveAsDialog::~QKGenericSaveAsDialog() = default;

bool QKGenericSaveAsDialog::Run() {
    QFileDialog panel(mParent);
    panel.setWindowTitle(QObject::tr("Save As"));
    panel.setAcceptMode(QFileDialog::AcceptSave);
    panel.setFileMode(QFileDialog::AnyFile);
    panel.selectFile(QString::fromStdString(mDefaultName));
    // Set just for the event loop of exec, since the panel is a local that is gone when Run
    // returns.
    mPanel = &panel;
    const bool confirmed = panel.exec() == QDialog::Accepted && !panel.selectedFiles().isEmpty();
    mPanel = nullptr;
    // A cancelled run also drops the file of an earlier confirmed one.
    mChosen = confirmed ? QSFileSpec(panel.selectedFiles().first().toStdString()) : QSFileSpec();
    return confirmed;
}

std::shared_ptr<QSFileSpec> QKGenericSaveAsDialog::GetFileSpec() {
    return std::make_shared<QSFileSpec>(mChosen);
}

std::shared_ptr<QSFileSpec>
QKGenericSaveAsDialog::GetFileSpecWithExtension(const std::string& extension) {
    return std::make_shared<QSFileSpec>(WithExtension(mChosen, extension));
}
