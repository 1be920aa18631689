/*
 * Fills a combo box with the script's sorted cast and lets OK be pressed only when there is a
 * character to choose.
 */
#include "characters/qt/QKCastPopUp.h"

#include "script/document/QSCastListUtils.h"

#include <QComboBox>
#include <QPushButton>

void QKFillCastPopUp(QSScript& script, QComboBox& popUp, QPushButton& okButton) {
    QSCastList cast = QSCastListUtils(&script).GetScriptCastList();
    QSCastListUtils::SortByName(cast);
    // Emptied first, so that filling again adds no name twice.
    popUp.clear();
    for (auto member = cast.Begin(); member != cast.End(); ++member)
        popUp.addItem(QString::fromStdString(member->GetName()));
    if (popUp.count() > 0)
        popUp.setCurrentIndex(0);
    okButton.setEnabled(popUp.count() > 0);
}
