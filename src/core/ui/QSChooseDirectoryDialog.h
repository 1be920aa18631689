// The folder chooser: the writer picks one folder, starting from a given one.
#pragma once

#include "core/files/QSDirectory.h"

#include <memory>
#include <string>

// The platform's chooser, made by the dialog factory. It shows folders only and takes one.
class QSChooseDirectoryDialogImp {
public:
    virtual ~QSChooseDirectoryDialogImp() = default;
    // Runs modally; 0 when the writer chose a folder, non-zero when the writer cancelled.
    virtual int Run() = 0;
    // The folder chosen by the last successful run, the initial folder before one.
    virtual QSDirectory GetDirectory() const = 0;
};

class QSChooseDirectoryDialog {
public:
    // Asks the installed dialog factory for the platform's chooser; raises without a factory.
    QSChooseDirectoryDialog(const QSDirectory& initialDirectory, const std::string& title);
    ~QSChooseDirectoryDialog();

    QSChooseDirectoryDialog(const QSChooseDirectoryDialog&) = delete;
    QSChooseDirectoryDialog& operator=(const QSChooseDirectoryDialog&) = delete;

    // Without a platform chooser the answer is a cancel.
    int Run();
    QSDirectory GetDirectory() const;

private:
    QSDirectory mInitialDirectory;
    std::unique_ptr<QSChooseDirectoryDialogImp> mImp;
};
