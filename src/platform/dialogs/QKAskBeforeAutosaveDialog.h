// The question auto-save asks before it saves, as a window: the message, the save and Cancel
// buttons, and the two choices of asking no more and of turning auto-save off.
#pragma once

#include "core/ui/QSAskBeforeAutosaveDialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <memory>

class QKAskBeforeAutosaveDialog : public QSAskBeforeAutosaveDlgImp {
public:
    QKAskBeforeAutosaveDialog(std::string title, std::string message,
                              std::string saveButtonTitle);

    // kSave or kCancel; the two choices are read into mDontAskAgain and mTurnOffAutosave.
    int RunModal() override;
    void ShowTitle() override;
    void ShowMessage() override;
    void ShowSaveButtonTitle() override;

    QDialog& GetWindow() { return *mWindow; }

private:
    std::unique_ptr<QDialog> mWindow;
    QLabel* mMessageLabel;
    QPushButton* mSaveButton;
    QCheckBox* mDontAsk;
    QCheckBox* mTurnOff;
};
