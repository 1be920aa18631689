/*
 * Sets up the panel once in the constructor and runs it from Run, which builds the filter and
 * keeps the chosen file in mChosen.
 */
#include "platform/dialogs/QKChooseDialog.h"

#include <QStringList>

#include <utility>

QKChooseDialog::QKChooseDialog(const std::string& title, const std::string& prompt,
                               std::vector<std::string> fileTypes, QWidget* parent)
    : mFileTypes(std::move(fileTypes)), mPanel(new QFileDialog(parent)) {
    mPanel->setWindowTitle(QString::fromStdString(title));
    mPanel->setLabelText(QFileDialog::Accept, QString::fromStdString(prompt));
    mPanel->setAcceptMode(QFileDialog::AcceptOpen);
    mPanel->setFileMode(QFileDialog::ExistingFile);
}

QKChooseDialog::~QKChooseDialog() {
    // The pointer is null when the parent has already deleted the panel, and deleting null does
    // nothing.
    delete mPanel.data();
}

std::vector<std::string> QKChooseDialog::GetAllowedFileTypes() const {
    return mFileTypes.empty() ? std::vector<std::string>{"qsx", "qsxt"} : mFileTypes;
}

bool QKChooseDialog::Run() {
    if (!mPanel)
        return false;
    QStringList patterns;
    for (const std::string& type : GetAllowedFileTypes())
        patterns << "*." + QString::fromStdString(type);
    mPanel->setNameFilter(patterns.join(' '));
    // exec runs an event loop in which the parent, and the panel with it, can be destroyed; hence
    // the second test of mPanel.
    const bool chosen =
        mPanel->exec() == QDialog::Accepted && mPanel && !mPanel->selectedFiles().isEmpty();
    mChosen = chosen ? QSFileSpec(mPanel->selectedFiles().first().toStdString()) : QSFileSpec();
    return chosen;
}
