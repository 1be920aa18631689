// The document in its window's responder chain: it answers Save, Save As, Revert to Saved, Undo
// and Redo after the window's controller, as a document answers after the controller of its
// window.
#pragma once

#include "views/qt/widgets/QKCommandValidator.h"

#include <QObject>

class QAction;
class QKRozavDocument;

class QKDocumentResponder : public QObject, public QKUserInterfaceValidations {
    Q_OBJECT

public:
    // The document is not owned; it owns this responder.
    explicit QKDocumentResponder(QKRozavDocument& document) : mDocument(document) {}

    // Save to the document's file (Save As without one); Save As to the file the save panel
    // chooses. A failure alerts with the reason.
    Q_INVOKABLE void saveDocument();
    Q_INVOKABLE void saveDocumentAs();
    // After asking, the document as its file holds it; nothing escapes from a failure.
    Q_INVOKABLE void revertDocumentToSaved();
    // Through the document's undo manager, a focused Qt editor's own undo first.
    Q_INVOKABLE void undo();
    Q_INVOKABLE void redo();

    // Undo and Redo as the undo manager allows, titled by the step; Save and Revert to Saved by
    // the document's table; Save As always.
    bool validateUserInterfaceItem(QAction& item) override;

private:
    QKRozavDocument& mDocument;
};
