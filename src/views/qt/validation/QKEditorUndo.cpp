/*
 * Settles at construction which undo stack answers, a line edit's own or a text edit's document,
 * and sends the later calls there. At most one of the two pointers is set; with neither, the
 * queries give false and Undo and Redo do nothing.
 */
#include "views/qt/validation/QKEditorUndo.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

QKEditorUndo::QKEditorUndo(QWidget* widget) {
    // A combo box that is not editable has a null line edit; the casts below then fail and no
    // editor is kept.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        widget = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        if (!line->isReadOnly())
            mLine = line;
    } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
        // The document is kept because it, not the widget, tells whether an undo step is
        // available.
        if (!text->isReadOnly() && text->isUndoRedoEnabled())
            mDocument = text->document();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        if (!plain->isReadOnly() && plain->isUndoRedoEnabled())
            mDocument = plain->document();
    }
}

bool QKEditorUndo::CanUndo() const {
    if (mLine != nullptr)
        return mLine->isUndoAvailable();
    return mDocument != nullptr && mDocument->isUndoAvailable();
}

bool QKEditorUndo::CanRedo() const {
    if (mLine != nullptr)
        return mLine->isRedoAvailable();
    return mDocument != nullptr && mDocument->isRedoAvailable();
}

void QKEditorUndo::Undo() {
    if (mLine != nullptr)
        mLine->undo();
    else if (mDocument != nullptr)
        mDocument->undo();
}

void QKEditorUndo::Redo() {
    if (mLine != nullptr)
        mLine->redo();
    else if (mDocument != nullptr)
        mDocument->redo();
}
