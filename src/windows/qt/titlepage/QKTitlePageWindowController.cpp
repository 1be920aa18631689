/*
 * Carries out the title page window's commands and decides which of its items are enabled.
 * Printing, undo, redo and the header sheet work through mTitlePage, the dialog that owns this
 * controller; it is null until the dialog registers itself and again during its teardown, so these
 * commands check it first. Saving and the reaction to closing are callbacks set from outside.
 * Validation goes by command number through two fixed tables, then undo and redo, then night mode.
 */
#include "windows/qt/titlepage/QKTitlePageWindowController.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSDialogType.h"
#include "core/commands/QSCommandNumbers.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/ui/QSDialogFactory.h"
#include "document/QSSPDocument.h"
#include "enginetext/pages/QSMultiPageText.h"
#include "printing/QSTextDocumentPrinter.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "windows/qt/headers/QKHeaderSheet.h"
#include "windows/qt/titlepage/QKTitlePageDlg.h"
#include "windows/qt/titlepage/QKTitlePageWindow.h"
#include "windows/qt/toolbar/QKDocumentToolbar.h"
#include "windows/qt/toolbar/QKToolbarItemFactory.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <string>

namespace {

// What the title page window cannot do: the script's commands, its elements and notes, the
// revert of the script and its page layout.
constexpr int32_t kDisabled[] = {3,    6,    7,    8,    18,   1000, 1001, 1005, 1101, 1204,
                                 1205, 1211, 1313, 1500, 1655, 2402, 2700, 2701, 52000};
// What it can: save, print, its own formats and pictures.
constexpr int32_t kEnabled[] = {5, 9, 1301, 5013};
constexpr const char* kPrintJobName = "Title Page";

// The array size is part of the parameter type, so the 19 must match the length of kDisabled; a
// number added there without changing it here does not compile. The four entries of kEnabled
// cannot be passed for the same reason.
bool IsIn(const int32_t (&table)[19], int32_t command) {
    return std::find(std::begin(table), std::end(table), command) != std::end(table);
}

} // namespace

QKTitlePageWindowController::QKTitlePageWindowController(QSSPDocument& document)
    : QKDocumentWindowController(std::make_unique<QKTitlePageWindow>(document)),
      mDocument(document) {
    // Of the document toolbar's items only Print acts on a title page; without the program's
    // items (a window made on its own) an empty bar would only take room.
    if (QKToolbarItemFactory* items = QSAbstractSingleton<QKToolbarItemFactory>::Instance())
        items->AddItem(QKToolbarItemFactory::Item::kPrintButton, toolbar());
    else
        toolbar().hide();
}

QKTitlePageWindowController::~QKTitlePageWindowController() = default;

// The unchecked cast relies on the constructor having given the base class a QKTitlePageWindow.
QKTitlePageWindow& QKTitlePageWindowController::titlePageWindow() const {
    return static_cast<QKTitlePageWindow&>(window());
}

QSSubject* QKTitlePageWindowController::macDocumentWindow() const {
    return mTitlePage;
}

// Calling an empty std::function throws, so Save does nothing until an action is set.
void QKTitlePageWindowController::saveDocument() {
    if (mSave)
        mSave();
}

void QKTitlePageWindowController::printDocument() {
    QSMultiPageText* titlePage = mTitlePage != nullptr ? mTitlePage->GetTitlePageText() : nullptr;
    if (titlePage == nullptr)
        return;
    // A standard exception from printing ends here and its text becomes the alert's detail, so a
    // failed print leaves the window open and usable.
    try {
        QSTextDocumentPrinter(mDocument.GetPrintSpec(), mDocument, *titlePage, kPrintJobName)
            .Print();
    } catch (const std::exception& failure) {
        if (QSDialogFactory* dialogs = QSAbstractSingleton<QSDialogFactory>::Instance()) {
            const QSDialogType stop(std::make_unique<QSDialogTypeImp>(0));
            dialogs->Alert("The title page could not be printed.", failure.what(), 0, stop,
                           nullptr, std::string(), std::string());
        }
    }
}

void QKTitlePageWindowController::undo() {
    if (mTitlePage != nullptr)
        mTitlePage->DoUndo();
}

void QKTitlePageWindowController::redo() {
    if (mTitlePage != nullptr)
        mTitlePage->DoRedo();
}

// The final argument asks for the title page form of the sheet. The sheet deletes itself once
// closed, so no pointer to it is kept.
void QKTitlePageWindowController::headerAndFooter() {
    if (mTitlePage != nullptr && mTitlePage->GetTitlePageText() != nullptr)
        QKHeaderSheet::Open(&window(), &mDocument, *mTitlePage->GetTitlePageText(), true);
}

// Returning true means the command was settled here. Tag 1204 is in kDisabled and comes back
// disabled and unchecked; 1301 misses that table, is found in kEnabled and comes back enabled and
// unchecked. The tables are searched first, so a number listed in either never reaches the later
// tests.
bool QKTitlePageWindowController::updateCommand(QSCommandUIObject& command) {
    const int32_t n = command.GetTag();
    if (IsIn(kDisabled, n)) {
        command.SetEnabled(false);
        command.SetChecked(false);
        return true;
    }
    if (std::find(std::begin(kEnabled), std::end(kEnabled), n) != std::end(kEnabled)) {
        command.SetEnabled(true);
        command.SetChecked(false);
        return true;
    }
    // Without a title page, Undo and Redo fall through to the night mode step like any other
    // unlisted number.
    if ((n == kQSUndoCommand || n == kQSRedoCommand) && mTitlePage != nullptr)
        return mTitlePage->UpdateCommand(command);
    return updateNightModeCommand(command);
}

// This item is recognised by its action name and tested by the same condition as
// headerAndFooter(), so it is enabled exactly when the sheet can open. The others are validated
// with this object as the command validator.
bool QKTitlePageWindowController::validateUserInterfaceItem(QAction& item) {
    if (QKMenuValidation::ActionOf(item) == "headerAndFooter")
        return mTitlePage != nullptr && mTitlePage->GetTitlePageText() != nullptr;
    return ValidateUserInterfaceItemThroughCommands(item, *this);
}

// The base class finishes its own closing work before the callback, which may let the title page
// editor go.
void QKTitlePageWindowController::windowWillClose() {
    QKDocumentWindowController::windowWillClose();
    if (mClose)
        mClose();
}
