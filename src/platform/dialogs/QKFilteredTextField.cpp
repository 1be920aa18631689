/*
 * Filters the whole text on each change, so typing, pasting and a new set go through one pass.
 */
#include "platform/dialogs/QKFilteredTextField.h"

QKFilteredTextField::QKFilteredTextField(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this] { KeepOnlyTheSet(); });
}

void QKFilteredTextField::SetCharacterSet(const QString& characters) {
    mCharacters = characters;
    KeepOnlyTheSet();
}

void QKFilteredTextField::KeepOnlyTheSet() {
    if (mCharacters.isEmpty())
        return;
    const QString current = text();
    QString kept;
    kept.reserve(current.size());
    // Moves left once per dropped character before it: "1a2" with the cursor at 2 becomes "12"
    // with it at 1.
    int cursor = cursorPosition();
    for (int index = 0; index < current.size(); ++index) {
        if (mCharacters.contains(current[index]))
            kept += current[index];
        else if (index < cursorPosition())
            --cursor;
    }
    // setText emits textChanged and so re-enters this method; the second pass ends here.
    if (kept == current)
        return;
    setText(kept);
    setCursorPosition(cursor);
}
