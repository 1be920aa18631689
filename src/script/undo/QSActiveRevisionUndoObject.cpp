/*
 * Undo is a swap: the base class puts the script back and makes the redo step, then the recorded
 * index trades places with the active one.
 */
#include "script/undo/QSActiveRevisionUndoObject.h"

#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"

QSActiveRevisionUndoObject::QSActiveRevisionUndoObject(QSSPText* text)
    : QSQuillstoneRozavUndo(kActiveRevisionKind, text) {}

void QSActiveRevisionUndoObject::SetValue(std::int32_t key, std::intptr_t value) {
    if (key == kRevisionIndexKey)
        mRevisionIndex = static_cast<std::int32_t>(value);
    else
        QSQuillstoneRozavUndo::SetValue(key, value);
}

std::unique_ptr<QSUndoObject> QSActiveRevisionUndoObject::Undo() {
    QSSPText* text = GetSPText();
    std::unique_ptr<QSUndoObject> redo = QSQuillstoneRozavUndo::Undo();
    if (!text)
        return redo;
    QSRevisionMgr& revisions = text->GetTextData().GetRevisionMgr();
    // Read before the next call overwrites it: with set 3 active and 1 recorded, the redo carries
    // 3 and set 1 becomes active.
    redo->SetValue(kRevisionIndexKey, revisions.GetActiveRevisionIndex());
    revisions.SetActiveRevisionIndex(mRevisionIndex);
    text->Editing().ReapplyCaret();
    return redo;
}
