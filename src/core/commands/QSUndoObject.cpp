#include "core/commands/QSUndoObject.h"

std::unique_ptr<QSUndoObject> QSUndoObject::Undo() {
    auto redo = std::make_unique<QSUndoObject>(GetName());
    PerformUndo(*redo);
    return redo;
}

void QSUndoObject::PerformUndo(QSUndoObject& redo) {
    if (mUndoHandler)
        mUndoHandler(*this, redo);
}

void QSUndoObject::SetValue(std::int32_t, std::intptr_t) {}

bool QSUndoObject::CanContinue(std::int32_t, QSUndoable*) const {
    return false;
}

std::unique_ptr<QSUndoObject> QSNullUndoObject::Undo() {
    return std::make_unique<QSNullUndoObject>();
}
