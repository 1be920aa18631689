// The save panels of Save as PDF… on Qt: a script's with the check box that puts its title page
// in, a rich text's without; and their maker.
#pragma once

#include "app/shell/QKSaveAsDialogBase.h"
#include "printing/QSSaveAsPDFDialog.h"

#include <QPointer>

class QCheckBox;

class QKSaveScriptAsPDFDialog : public QKSaveAsDialogBase {
public:
    // The preference the check box opens on (on when absent) and stores when the user saves.
    static constexpr const char* kIncludeTitlePageKey = "Include title page in PDF";

    QKSaveScriptAsPDFDialog(QSSPDocument& document, const std::string& title,
                            const std::string& proposedName);

protected:
    void SetUpAccessoryView(QFileDialog& panel) override;
    void Save(const QSFileSpec& destination, const std::string& formatName, bool flag) override;

private:
    QPointer<QCheckBox> mIncludeTitlePage;
};

class QKSaveTextAsPDFDialog : public QKSaveAsDialogBase {
public:
    QKSaveTextAsPDFDialog(QSRTDocument& document, const std::string& title,
                          const std::string& proposedName);

protected:
    void Save(const QSFileSpec& destination, const std::string& formatName, bool flag) override;
};

class QKSaveAsPDFDialogImpFactory : public QSSaveAsPDFDialogImpFactory {
public:
    std::unique_ptr<QSSaveAsDialog> CreateScriptDialog(QSSPDocument& document,
                                                       const std::string& title,
                                                       const std::string& proposedName) override;
    std::unique_ptr<QSSaveAsDialog> CreateTextDialog(QSRTDocument& document,
                                                     const std::string& title,
                                                     const std::string& proposedName) override;
};
