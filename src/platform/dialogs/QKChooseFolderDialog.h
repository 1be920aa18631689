// The folder chooser of the dialog factory: a file dialog that picks one existing folder.
#pragma once

#include "core/ui/QSChooseDirectoryDialog.h"

#include <QFileDialog>
#include <QPointer>

#include <string>

class QKChooseFolderDialog : public QSChooseDirectoryDialogImp {
public:
    // The title is kept, not shown: the dialog's own title says what it asks. The parent may be
    // null.
    QKChooseFolderDialog(const std::string& title, const QSDirectory& start, QWidget* parent);
    ~QKChooseFolderDialog() override;

    QSDirectory GetDirectory() const override { return mDirectory; }
    // 0 when the writer chose a folder, 1 otherwise. After a cancel the folder is an empty one,
    // which does not exist.
    int Run() override;

    const std::string& GetTitle() const { return mTitle; }
    // The dialog while it runs, for whoever answers it in its place.
    QFileDialog* GetPanel() const { return mPanel; }

private:
    std::string mTitle;
    QSDirectory mDirectory;
    QPointer<QWidget> mParent;
    QPointer<QFileDialog> mPanel;
};
