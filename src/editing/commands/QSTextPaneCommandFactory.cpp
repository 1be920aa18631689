/*
 * Turns a command id into a command for a pane: undo and redo get the pane itself, the editing
 * commands get the pane's text, and the find commands get just the id. Ids that the switch does
 * not list go to the spelling parts, when those are installed. The caller must expect an empty
 * command, which is the answer when an editing command finds no text in the pane or when an
 * unlisted id finds no spelling parts.
 */
#include "editing/commands/QSTextPaneCommandFactory.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/spelling/QSSpellingParts.h"
#include "editing/QSEditingPane.h"
#include "editing/commands/QSClearCommand.h"
#include "editing/commands/QSCopyCommand.h"
#include "editing/commands/QSInsertImageCommand.h"
#include "editing/commands/QSPasteCommand.h"
#include "editing/commands/QSSelectAllCommand.h"
#include "editing/commands/QSTextPaneUndoCommand.h"
#include "editing/find/QSFindReplaceCommand.h"
#include "enginetext/pages/QSShowHideImagesCommand.h"
#include "enginetext/text/QSRozavText.h"

#include <memory>

QSCommand QSTextPaneCommandFactory::MakeCommand(int32_t id, QSEditingPane& pane) {
    // Null for a pane without a text, so each case that uses it tests it first.
    QSRozavText* text = pane.GetRozavText();
    switch (id) {
    case kQSUndoCommand:
    case kQSRedoCommand:
        return QSCommand(std::make_unique<QSTextPaneUndoCommand>(pane, id));
    case kQSCutCommand:
        // The weak reference does not by itself keep the text alive while the command waits to
        // run.
        return text ? QSCommand(std::make_unique<QSCutCommand>(text->weak_from_this()))
                    : QSCommand();
    case kQSCopyCommand:
        return text ? QSCommand(std::make_unique<QSCopyCommand>(text->weak_from_this()))
                    : QSCommand();
    case kQSPasteCommand:
        return text ? QSCommand(std::make_unique<QSPasteCommand>(text->weak_from_this()))
                    : QSCommand();
    case kQSClearCommand:
        return text ? QSCommand(std::make_unique<QSClearCommand>(text->weak_from_this()))
                    : QSCommand();
    case kQSSelectAllCommand:
        return text ? QSCommand(std::make_unique<QSSelectAllCommand>(text->weak_from_this()))
                    : QSCommand();
    case kQSInsertImageCommand:
        return text ? QSCommand(std::make_unique<QSInsertImageCommand>(text->weak_from_this()))
                    : QSCommand();
    case kQSShowHideImagesCommand:
        // This command takes the text by reference, so the null test must come before the
        // dereference.
        return text ? QSCommand(std::make_unique<QSShowHideImagesCommand>(*text)) : QSCommand();
    case kQSFindCommand:
    case kQSGoToCommand:
        return QSCommand(std::make_unique<QSFindReplaceCommand>(id));
    default: {
        QSSpellingParts* spelling = QSAbstractSingleton<QSSpellingParts>::Instance();
        return spelling != nullptr ? spelling->MakeCommand(id, pane) : QSCommand();
    }
    }
}
