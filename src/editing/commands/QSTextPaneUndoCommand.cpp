/*
 * Undoes or redoes through the pane's undo manager, as the id given at construction says. The undo
 * handler base does the work and reaches the pane's text and undo manager through the private
 * getters below.
 */
#include "editing/commands/QSTextPaneUndoCommand.h"

#include "core/commands/QSUndoMgr.h"
#include "editing/QSEditingPane.h"
#include "enginetext/text/QSRozavText.h"

bool QSTextPaneUndoCommand::IsEnabled() {
    QSUndoMgr* undoMgr = GetUndoMgr();
    if (!undoMgr)
        return false;
    if (mId == kQSRedoCommand)
        return undoMgr->CanRedo();
    QSEditableText* text = GetTextInterface();
    // Without a text, the undo manager alone decides.
    return undoMgr->CanUndo() && !(text && text->IsReadOnly());
}

bool QSTextPaneUndoCommand::Execute() {
    if (!IsEnabled())
        return false;
    if (mId == kQSRedoCommand)
        DoRedo();
    else
        DoUndo();
    return true;
}

QSEditableText* QSTextPaneUndoCommand::GetTextInterface() {
    return mPane.GetRozavText();
}

std::shared_ptr<QSEditableText> QSTextPaneUndoCommand::GetSharedTextInterface() {
    QSRozavText* text = mPane.GetRozavText();
    // The aliasing constructor shares the text's existing ownership while pointing at its
    // QSEditableText base.
    return text ? std::shared_ptr<QSEditableText>(text->weak_from_this().lock(), text) : nullptr;
}

QSUndoMgr* QSTextPaneUndoCommand::GetUndoMgr() {
    return mPane.GetUndoMgr();
}
