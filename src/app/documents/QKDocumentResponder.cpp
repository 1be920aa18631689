/*
 * Passes a document's commands to what carries them out: saving to the document controller,
 * reverting to a command object, undo and redo to the document's undo manager. Validation follows
 * the same division, with undo and redo told apart from the rest by their action names.
 */
#include "app/documents/QKDocumentResponder.h"

#include "app/documents/QKRozavDocument.h"
#include "app/shell/QKDocumentController.h"
#include "core/commands/QSRevertCommand.h"
#include "core/textstreams/QSLogStream.h"
#include "views/qt/validation/QKCommandValidation.h"
#include "views/qt/validation/QKDocumentCommandUpdater.h"
#include "views/qt/validation/QKMenuValidation.h"
#include "windows/qt/undo/QKUndoManager.h"

#include <QAction>

#include <string>

void QKDocumentResponder::saveDocument() {
    QKDocumentController::The().SaveDocument(mDocument);
}

void QKDocumentResponder::saveDocumentAs() {
    QKDocumentController::The().SaveDocumentAs(mDocument);
}

void QKDocumentResponder::revertDocumentToSaved() {
    try {
        // The command is built and run inside the try because Qt does not support exceptions
        // thrown through its own invocation of a method. A failure ends as a line in the log.
        QSRevertCommand(mDocument.GetDocument()).Execute();
    } catch (const std::exception& failure) {
        QSLog(std::string("Revert to Saved failed: ") + failure.what());
    }
}

void QKDocumentResponder::undo() {
    mDocument.GetUndoManager().undo();
}

void QKDocumentResponder::redo() {
    mDocument.GetUndoManager().redo();
}

bool QKDocumentResponder::validateUserInterfaceItem(QAction& item) {
    const std::string action = QKMenuValidation::ActionOf(item);
    // Undo and redo need the window as well as the updater, so they are taken out before the
    // general route. The fallback passed on that route answers true.
    if (action == "undo" || action == "redo")
        return ValidateUndoRedoMenuItem(item, mDocument.GetQtWindow(),
                                        &mDocument.GetCommandUpdater());
    return mDocument.GetCommandUpdater().validateUserInterfaceItem(item,
                                                                   [](QAction&) { return true; });
}
