// The plain save panel of the common dialog factory: a file dialog titled "Save As" that
// proposes the default name and answers the file the writer named.
#pragma once

#include "core/ui/QSGenericSaveAsDialog.h"

#include <QFileDialog>
#include <QPointer>

#include <string>

class QKGenericSaveAsDialog : public QSGenericSaveAsDialog {
public:
    // The parent may be null.
    explicit QKGenericSaveAsDialog(std::string defaultName, QWidget* parent = nullptr);
    ~QKGenericSaveAsDialog() override;

    bool Run() override;
    // The empty spec before a confirmed run.
    std::shared_ptr<QSFileSpec> GetFileSpec() override;
    std::shared_ptr<QSFileSpec> GetFileSpecWithExtension(const std::string& extension) override;

    const std::string& GetDefaultName() const { return mDefaultName; }
    // The panel while it runs, for whoever answers it in the writer's place.
    QFileDialog* GetPanel() const { return mPanel; }

private:
    std::string mDefaultName;
    QPointer<QWidget> mParent;
    QPointer<QFileDialog> mPanel;
    QSFileSpec mChosen;
};
