// The Replace Character dialog: the writer picks a character of the script's cast and types
// its new name; OK checks the name, carries the character's highlighting over and renames it
// throughout the script. Application-modal, built, run and destroyed in one call.
#pragma once

#include "characters/QSReplaceCharacterDlg.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <memory>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QKReplaceCharacterDlg;

class QKReplaceCharacterDlgController : public QKWindowController {
    Q_OBJECT

public:
    QKReplaceCharacterDlgController(QKReplaceCharacterDlg& dialog, QWidget* parent);

    static constexpr const char* kNameExists =
        "A character with that name already exists in your script. Continuing with the replace "
        "may result in loss of data.";

    // The field's text, and the selected character; empty without one.
    std::string getNewNameFromTextField() const;
    std::string getNameToReplace() const;
    void ok();
    void cancel() { endWindow(0); }

    QPushButton* okButton() const { return mOkButton; }
    QComboBox* castListPopUpButton() const { return mCastListPopUpButton; }
    QLineEdit* newNameTextField() const { return mNewNameTextField; }

protected:
    void windowDidLoad() override;

private:
    // The highlight entries whose names hold the old name gain copies under the new name.
    void CarryHighlightsOver(const std::string& oldName, const std::string& newName);

    QKReplaceCharacterDlg& mReplaceCharacterDlg;
    QPushButton* mOkButton = nullptr;
    QComboBox* mCastListPopUpButton = nullptr;
    QLineEdit* mNewNameTextField = nullptr;
};

class QKReplaceCharacterDlg : public QSReplaceCharacterDlg {
public:
    // The script and the title page (which may be null) outlive the dialog.
    QKReplaceCharacterDlg(QSScript& script, QSRozavText* titlePage, QWidget* parent);
    // Closes the window with the controller.
    ~QKReplaceCharacterDlg() override;

    QSScript& GetScript() const { return mScriptOfDialog; }
    QKReplaceCharacterDlgController& GetController() const { return *mController; }

private:
    QSScript& mScriptOfDialog;
    std::unique_ptr<QKReplaceCharacterDlgController> mController;
};

class QKReplaceCharacterDlgFactory {
public:
    virtual ~QKReplaceCharacterDlgFactory() = default;
    // Runs the dialog over the script application-modally; its answer is not used.
    virtual void RunReplaceCharacterDialog(QSScript& script, QSRozavText* titlePage);
};
