// The question auto-save asks before it saves: save now, and whether to ask again or to turn
// auto-save off.
#pragma once

#include "core/ui/QSModalDialog.h"

#include <string>

// The platform's window for the question, made by the dialog factory.
class QSAskBeforeAutosaveDlgImp {
public:
    static constexpr int kSave = 2;
    static constexpr int kCancel = 3;

    QSAskBeforeAutosaveDlgImp(std::string title, std::string message, std::string saveButtonTitle)
        : mTitle(std::move(title)), mMessage(std::move(message)),
          mSaveButtonTitle(std::move(saveButtonTitle)) {}
    virtual ~QSAskBeforeAutosaveDlgImp() = default;

    // kSave or kCancel.
    virtual int RunModal() = 0;
    virtual void ShowTitle() = 0;
    virtual void ShowMessage() = 0;
    virtual void ShowSaveButtonTitle() = 0;

    bool mDontAskAgain = false;
    bool mTurnOffAutosave = false;

protected:
    // The platform's constructor calls it once its window exists; an empty save-button title
    // keeps the window's own.
    void SetUp() {
        ShowTitle();
        ShowMessage();
        if (!mSaveButtonTitle.empty())
            ShowSaveButtonTitle();
    }

    std::string mTitle;
    std::string mMessage;
    std::string mSaveButtonTitle;
};

class QSAskBeforeAutosaveDialog : public QSModalDialog<QSAskBeforeAutosaveDlgImp> {
public:
    // Throws when no dialog factory is installed.
    QSAskBeforeAutosaveDialog(const std::string& title, const std::string& message,
                              const std::string& saveButtonTitle);

    // What the user checked, once the dialog has run.
    bool GetDontAskAgain() const { return GetImp().mDontAskAgain; }
    bool GetTurnOffAutosave() const { return GetImp().mTurnOffAutosave; }
};
