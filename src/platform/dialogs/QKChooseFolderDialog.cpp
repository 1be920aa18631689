/*
 * Runs a fresh file dialog on the stack for each Run, starting in the current folder, and replaces
 * that folder with the answer. A second Run therefore starts from what the first one left.
 */
#include "platform/dialogs/QKChooseFolderDialog.h"

#include "core/files/QSFileSpec.h"

#include <QFileDialog>

QKChooseFolderDialog::QKChooseFolderDialog(const std::string& title, const QSDirectory& start,
                                           QWidget* parent)
    : mTitle(title), mDirectory(start), mParent(parent) {}

QKChooseFolderDialog::~QKChooseFolderDialog() = default;

int QKChooseFolderDialog::Run() {
    QFileDialog panel(mParent);
    panel.setFileMode(QFileDialog::Directory);
    panel.setOption(QFileDialog::ShowDirsOnly);
    panel.setDirectory(QString::fromStdString(mDirectory.GetSpec().GetPath()));
    // Published only while exec runs, as the dialog dies with this call.
    mPanel = &panel;
    const bool chosen = panel.exec() == QDialog::Accepted && !panel.selectedFiles().isEmpty();
    mPanel = nullptr;
    mDirectory = chosen ? QSDirectory(QSFileSpec(panel.selectedFiles().first().toStdString()))
                        : QSDirectory();
    return chosen ? 0 : 1;
}
