// The cast pop-up of the character dialogs: the script's characters in byte order of their
// names, the first selected; without characters it stays empty and the OK button is disabled.
#pragma once

class QComboBox;
class QPushButton;
class QSScript;

void QKFillCastPopUp(QSScript& script, QComboBox& popUp, QPushButton& okButton);
