/*
 * Supplies the concrete spelling classes behind the QSSpellingParts interface, so callers need not
 * include their headers.
 */
#include "spelling/QSSpellingPartsMaker.h"

#include "spelling/QSBoardSpellCheckerProvider.h"
#include "spelling/QSSpellCheckedTextPane.h"
#include "spelling/QSSpellingCommands.h"

std::unique_ptr<QSTextPaneSpelling> QSSpellingPartsMaker::MakePaneSpelling() {
    return std::make_unique<QSSpellCheckedTextPane>();
}

std::shared_ptr<QSAutoSpellCheckerProvider> QSSpellingPartsMaker::MakeCardsProvider() {
    return std::make_shared<QSBoardSpellCheckerProvider>();
}

// An id outside the spelling commands gives an empty QSCommand, so the caller has to allow for
// one.
QSCommand QSSpellingPartsMaker::MakeCommand(int32_t id, QSEditingPane& pane) {
    return QSSpellingCommand::Make(id, pane);
}

QSContextMenuItems QSSpellingPartsMaker::GetWordContextMenuItems(const std::string& word) {
    return QSSpellCheckedTextPane::GetWordContextMenuItems(word);
}
