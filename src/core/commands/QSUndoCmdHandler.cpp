#include "core/commands/QSUndoCmdHandler.h"

#include "core/commands/QSCommand.h"
#include "core/commands/QSCommandUIObject.h"
#include "core/commands/QSUndoMgr.h"
#include "core/documents/QSEditableText.h"
#include "core/strings/QSStringResourceMgr.h"

namespace {
// The titles of Undo and Redo when there is nothing to undo or redo.
constexpr int kCannotUndoTitle = 13;
constexpr int kCannotRedoTitle = 14;

std::string CoreString(int index) {
    return QSStringResourceMgr::GetString(QSStringResourceID("Core", index));
}
} // namespace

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
    if (mUndoEnabled && undoMgr != nullptr && (text == nullptr || !text->IsReadOnly()) &&
        undoMgr->CanUndo()) {
        element.SetEnabled(true);
        element.SetTitle(undoMgr->GetUndoTitle());
    } else {
        element.SetTitle(CoreString(kCannotUndoTitle));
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
        element.SetTitle(CoreString(kCannotRedoTitle));
        element.SetEnabled(false);
    }
}

void QSUndoCmdHandler::DoUndo() {
    if (QSUndoMgr* undoMgr = GetUndoMgr())
        undoMgr->Undo();
}

void QSUndoCmdHandler::DoRedo() {
    if (QSUndoMgr* undoMgr = GetUndoMgr())
        undoMgr->Redo();
}
