// The undo of a Qt editor that keeps its own (a line edit, a text edit, an editable combo box).
// While such an editor has the focus its undo wins over the document's, as a field editor's
// does on other desktops.
#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QTextDocument>

class QWidget;

class QKEditorUndo {
public:
    // The undo of the widget, or none for null, a widget that is no such editor, and a
    // read-only editor or one whose undo is off.
    explicit QKEditorUndo(QWidget* widget);

    // Whether the widget is an editor that allows undo.
    bool IsEditor() const { return mLine != nullptr || mDocument != nullptr; }
    bool CanUndo() const;
    bool CanRedo() const;
    void Undo();
    void Redo();

private:
    QPointer<QLineEdit> mLine;
    QPointer<QTextDocument> mDocument;
};
