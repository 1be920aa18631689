// The character picker: an application-modal window with the pop-up of the script's cast that
// answers the chosen name, and its factory over the active script document.
#pragma once

#include "characters/QSCharacterPickerDlgFactory.h"
#include "windows/qt/dialogs/QKWindowController.h"

#include <string>

class QComboBox;
class QPushButton;
class QSScript;

class QKCharacterPicker : public QKWindowController {
    Q_OBJECT

public:
    explicit QKCharacterPicker(QSScript& script, QWidget* parent = nullptr);

    void setTitle(const std::string& title);
    // True when the writer chose OK.
    bool run();
    // The chosen name; empty until OK.
    std::string stringValue() const { return mCharacterSelected; }

    QComboBox* castListPopUpButton() const { return mCastListPopUpButton; }
    QPushButton* okButton() const { return mOkButton; }

protected:
    void windowDidLoad() override;

private:
    void ok();

    QSScript& mCurrentScript;
    QComboBox* mCastListPopUpButton = nullptr;
    QPushButton* mOkButton = nullptr;
    std::string mCharacterSelected;
};

class QKCharacterPickerDlgFactory : public QSCharacterPickerDlgFactory {
public:
    // Empty, and nothing shown, when the active document is no script.
    std::string PickCharacter(const std::string& windowTitle) override;
};
