/*
 * Builds a modal window around a pop-up of the cast and turns the writer's choice into a string.
 * The factory finds the active script, runs a picker that lives for that one call, and reads the
 * name that ok() stored before the window ended.
 */
#include "characters/qt/QKCharacterPicker.h"

#include "characters/qt/QKCastPopUp.h"
#include "core/base/QSAbstractSingleton.h"
#include "windows/display/QSDisplayMgr.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QVBoxLayout>

QKCharacterPicker::QKCharacterPicker(QSScript& script, QWidget* parent)
    : QKWindowController("CharacterPicker", parent), mCurrentScript(script) {
    // By the constructor's body the object is already a QKCharacterPicker, so a virtual call made
    // from here reaches this class's windowDidLoad.
    window();
}

void QKCharacterPicker::windowDidLoad() {
    QDialog& dialog = *window();
    auto* layout = new QVBoxLayout(&dialog);
    mCastListPopUpButton = new QComboBox;
    mCastListPopUpButton->setObjectName("castListPopUpButton");
    layout->addWidget(mCastListPopUpButton);
    layout->addLayout(QKOkCancelRow(
        this, [this] { ok(); }, [this] { endWindow(0); }));
    // The button is looked up by object name, so the row must be in the dialog's layout first.
    mOkButton = dialog.findChild<QPushButton*>("okButton");
    QKFillCastPopUp(mCurrentScript, *mCastListPopUpButton, *mOkButton);
}

void QKCharacterPicker::setTitle(const std::string& title) {
    window()->setWindowTitle(QString::fromStdString(title));
}

bool QKCharacterPicker::run() {
    return runModal() == 1;
}

void QKCharacterPicker::ok() {
    // A combo box without a selection has index -1, which gives an empty name.
    mCharacterSelected = mCastListPopUpButton->currentIndex() < 0
                             ? std::string()
                             : mCastListPopUpButton->currentText().toStdString();
    // run() takes 1 as OK; Cancel ends with 0.
    endWindow(1);
}

std::string QKCharacterPickerDlgFactory::PickCharacter(const std::string& windowTitle) {
    const QSDisplayMgr* displays = QSAbstractSingleton<QSDisplayMgr>::Instance();
    QSScript* script = displays != nullptr ? displays->GetActiveScript() : nullptr;
    if (script == nullptr)
        return {};
    QKCharacterPicker picker(*script, QApplication::activeWindow());
    picker.setTitle(windowTitle);
    return picker.run() ? picker.stringValue() : std::string();
}
