// The open panel of the common dialog factory: a file dialog with a title and a default
// button's text that picks one existing file of the given types, or a script or template when
// no type is given.
#pragma once

#include "core/ui/QSChooseDialog.h"

#include <QFileDialog>
#include <QPointer>

#include <string>
#include <vector>

class QKChooseDialog : public QSChooseDialog {
public:
    // The parent may be null.
    QKChooseDialog(const std::string& title, const std::string& prompt,
                   std::vector<std::string> fileTypes, QWidget* parent = nullptr);
    ~QKChooseDialog() override;

    bool Run() override;
    // The empty spec before a confirmed run.
    QSFileSpec GetFileSpec() override { return mChosen; }

    // The types offered: the given ones, or "qsx" and "qsxt".
    std::vector<std::string> GetAllowedFileTypes() const;
    // The panel, titled and prompted; it runs from Run.
    QFileDialog& GetPanel() const { return *mPanel; }

private:
    std::vector<std::string> mFileTypes;
    // Owned; a parent window that goes first takes it along.
    QPointer<QFileDialog> mPanel;
    QSFileSpec mChosen;
};
