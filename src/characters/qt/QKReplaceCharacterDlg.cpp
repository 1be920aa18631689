/*
 * Asks for a cast member and a new name, then renames the character in the script.
 * QKReplaceCharacterDlg ties the script to a controller that owns the window's logic, and ok()
 * does the whole job: it trims and checks the name, warns when it is taken, copies highlights and
 * calls ReplaceCharacter. The factory keeps the dialog on the stack for one modal run.
 */
#include "characters/qt/QKReplaceCharacterDlg.h"

#include "characters/qt/QKCastPopUp.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/strings/QSStringUtils.h"
#include "core/strings/QSTextEditUtils.h"
#include "core/ui/QSDialogFactory.h"
#include "script/characters/QSCharacterHighlightList.h"
#include "script/document/QSCastListUtils.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "windows/qt/dialogs/QKOkCancelRow.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QKReplaceCharacterDlgController::QKReplaceCharacterDlgController(QKReplaceCharacterDlg& dialog,
                                                                 QWidget* parent)
    : QKWindowController("ReplaceCharacterDlg", parent), mReplaceCharacterDlg(dialog) {}

void QKReplaceCharacterDlgController::windowDidLoad() {
    QDialog& dialog = *window();
    dialog.setWindowTitle(tr("Replace Character"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* form = new QFormLayout;
    mCastListPopUpButton = new QComboBox;
    mCastListPopUpButton->setObjectName("castListPopUpButton");
    auto* castListLabel = new QLabel(tr("Replace:"));
    castListLabel->setObjectName("castListLabel");
    form->addRow(castListLabel, mCastListPopUpButton);
    mNewNameTextField = new QLineEdit;
    mNewNameTextField->setObjectName("newNameTextField");
    auto* newNameLabel = new QLabel(tr("With:"));
    newNameLabel->setObjectName("newNameTextFieldLabel");
    form->addRow(newNameLabel, mNewNameTextField);
    layout->addLayout(form);
    auto* warning = new QLabel(tr("The change cannot be undone."));
    warning->setObjectName("warningLabel");
    layout->addWidget(warning);
    layout->addLayout(QKOkCancelRow(
        this, [this] { ok(); }, [this] { cancel(); }));
    // QKOkCancelRow makes the button, so it can be found by name once the row is in the layout;
    // QKFillCastPopUp needs it as well as the pop-up.
    mOkButton = dialog.findChild<QPushButton*>("okButton");
    QKFillCastPopUp(mReplaceCharacterDlg.GetScript(), *mCastListPopUpButton, *mOkButton);
}

std::string QKReplaceCharacterDlgController::getNewNameFromTextField() const {
    return mNewNameTextField->text().toStdString();
}

std::string QKReplaceCharacterDlgController::getNameToReplace() const {
    return mCastListPopUpButton->currentIndex() < 0
               ? std::string()
               : mCastListPopUpButton->currentText().toStdString();
}

void QKReplaceCharacterDlgController::CarryHighlightsOver(const std::string& oldName,
                                                          const std::string& newName) {
    QSScript& script = mReplaceCharacterDlg.GetScript();
    const QSCharacterHighlightList present = script.GetCharacterHighlights();
    // Copies go into a second list, so the one being walked does not change under the loop.
    QSCharacterHighlightList carried = present;
    for (const CharacterHighlightInfo& entry : present) {
        // The test is a case-sensitive substring search, so extended names count too: replacing
        // ANNA with Beth gives "ANNA (V.O.)" a copy named "BETH (V.O.)", with the same colour and
        // on/off state. The old entry stays.
        if (entry.mCharacterName.find(oldName) == std::string::npos)
            continue;
        std::string renamed = entry.mCharacterName;
        // Capitals on: an upper-case name takes the new name in upper case.
        QSStringUtils::ReplaceAllNoCase(renamed, oldName, newName, true, false);
        carried.Add(renamed, entry.mHighlighted, entry.mHighlightColor);
    }
    script.SetCharacterHighlights(carried);
}

void QKReplaceCharacterDlgController::ok() {
    // Spaces at the ends do not count: " Beth " is taken as "Beth".
    const std::string newName =
        QSStringUtils::TrimRight(QSStringUtils::TrimLeft(getNewNameFromTextField()));
    const std::string oldName = getNameToReplace();
    // Nothing to rename: the window closes as on success and the script is not touched. The
    // comparison ignores case, so changing "Anna" to "ANNA" ends here as well.
    if (newName.empty() || QSStringUtils::EqualsNoCase(newName, oldName)) {
        endWindow(1);
        return;
    }
    QSScript& script = mReplaceCharacterDlg.GetScript();
    // The cast is read before anything is changed, and both Contains checks below use this one
    // list.
    const QSCastList cast = QSCastListUtils(&script).GetScriptCastList();
    const bool exists = cast.Contains(newName);
    if (exists) {
        const int answer = QSAbstractSingleton<QSDialogFactory>::The().Alert(
            kNameExists, std::string(), QSAlertType::OKCancel, QSDialogTypeStop, nullptr,
            std::string(), std::string());
        // Any answer but OK leaves the window open, so the writer can type another name.
        if (answer != QSAlertResult::OK)
            return;
    } else {
        // Highlights are copied when the new name is not yet in the cast; a character who already
        // has that name keeps their own settings.
        CarryHighlightsOver(oldName, newName);
    }
    // A name the cast does not hold is not replaced, though the window still closes. The exists
    // flag tells ReplaceCharacter that two characters become one.
    if (cast.Contains(oldName))
        mReplaceCharacterDlg.ReplaceCharacter(oldName, newName, exists, script.GetSPText().get());
    endWindow(1);
}

QKReplaceCharacterDlg::QKReplaceCharacterDlg(QSScript& script, QSRozavText* titlePage,
                                             QWidget* parent)
    : QSReplaceCharacterDlg(script, titlePage), mScriptOfDialog(script),
      mController(std::make_unique<QKReplaceCharacterDlgController>(*this, parent)) {
    // The window is asked for after all members are set, because windowDidLoad reads the script
    // through this object's GetScript().
    mController->window();
}

QKReplaceCharacterDlg::~QKReplaceCharacterDlg() {
    // The body runs before mController is destroyed, so the window can still be reached here; one
    // that was never loaded is not asked for just to be closed.
    if (mController->isWindowLoaded())
        mController->window()->close();
}

void QKReplaceCharacterDlgFactory::RunReplaceCharacterDialog(QSScript& script,
                                                             QSRozavText* titlePage) {
    // ok() has already done the work when runModal returns, so the result is dropped.
    QKReplaceCharacterDlg dialog(script, titlePage, QApplication::activeWindow());
    dialog.GetController().runModal();
}
