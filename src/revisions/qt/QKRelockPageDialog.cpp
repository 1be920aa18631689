/*
 * Runs the adjust-page dialog modally over the active window and passes on its stored choice,
 * which holds the row that exec's result lacks.
 */
#include "revisions/qt/QKRelockPageDialog.h"

#include "revisions/qt/QKAdjustPageDialogController.h"

#include <QApplication>

QSRelockPageDialog::Choice QKRelockPageDialog::ChoosePage(const std::vector<std::string>& labels) {
    QKAdjustPageDialogController dialog(&labels, QApplication::activeWindow());
    dialog.exec();
    const QKAdjustPageDialogController::Choice choice = dialog.userChoice();
    return {choice.mDialogResponse, choice.mIndex};
}
