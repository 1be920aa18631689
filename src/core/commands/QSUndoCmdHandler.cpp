/*
 * Sets the title and enabled state of the Undo and Redo elements from the undo manager, and runs
 * the two steps on request. The manager and the text are asked for again on each call, so nothing
 * is cached between updates. A null manager disables both elements and turns DoUndo and DoRedo
 * into no-ops.
 */
#include "core/commands/QSUndoCmdHandler.h"

#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSEditableText.h"
#include "core/commands/QSUndoMgr.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"

bool QSUndoCmdHandler::UpdateCommand(QSCommandUIObject& element) {
    switch (element.GetTag()) {
    case kQSUndoCommand:
        UpdateUndo(element);
        return true;
    case kQSRedoCommand:
        UpdateRedo(element);
        return true;
    default:
        return false;
    }
}

void QSUndoCmdHandler::UpdateUndo(QSCommandUIObject& element) {
    QSUndoMgr* undoMgr = GetUndoMgr();
    QSEditableText* text = GetTextInterface();
    // A null text does not block Undo; only a text that reports itself read-only does. CanUndo
    // also guarantees that GetUndoTitle has a step to name.
    if (mUndoEnabled && undoMgr != nullptr && (text == nullptr || !text->IsReadOnly()) &&
        undoMgr->CanUndo()) {
        element.SetEnabled(true);
        element.SetTitle(undoMgr->GetUndoTitle());
    } else {
        element.SetTitle(QSStringResourceMgr::GetString(QSCoreStrings::kCantUndo));
        element.SetEnabled(false);
    }
}

// The text's read-only state does not govern Redo.
void QSUndoCmdHandler::UpdateRedo(QSCommandUIObject& element) {
    QSUndoMgr* undoMgr = GetUndoMgr();
    if (mUndoEnabled && undoMgr != nullptr && undoMgr->CanRedo()) {
        element.SetTitle(undoMgr->GetRedoTitle());
        element.SetEnabled(true);
    } else {
        element.SetTitle(QSStringResourceMgr::GetString(QSCoreStrings::kCantRedo));
        element.SetEnabled(false);
    }
}

// Consults neither mUndoEnabled nor the read-only state: those shape the menu element, not this
// call.
void QSUndoCmdHandler::DoUndo() {
    if (QSUndoMgr* undoMgr = GetUndoMgr())
        undoMgr->Undo();
}

void QSUndoCmdHandler::DoRedo() {
    if (QSUndoMgr* undoMgr = GetUndoMgr())
        undoMgr->Redo();
}
