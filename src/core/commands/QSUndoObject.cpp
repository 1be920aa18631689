/*
 * Undoing makes a plain object of the same name, which the handler or the object's own undo then
 * fills with the inverse.
 */
#include "core/commands/QSUndoObject.h"

#include "core/base/QSScopedAction.h"

std::unique_ptr<QSUndoObject> QSUndoObject::Undo() {
    auto redo = std::make_unique<QSUndoObject>(GetName());
    PerformUndo(*redo);
    return redo;
}

void QSUndoObject::PerformUndo(QSUndoObject& redo) {
    if (!mUndoHandler || mRunningHandler) {
        PerformOwnUndo(redo);
        return;
    }
    // A copy runs, so that a handler may replace the object's handler while it runs.
    const Handler handler = mUndoHandler;
    // A PerformUndo call from inside the handler now takes the branch above; left set, the flag
    // would keep later undos from the handler.
    mRunningHandler = true;
    const QSScopedAction done([this] { mRunningHandler = false; });
    handler(*this, redo);
}

void QSUndoObject::SetValue(std::int32_t, std::intptr_t) {}

bool QSUndoObject::CanContinue(std::int32_t, QSUndoable*) const {
    return false;
}

std::unique_ptr<QSUndoObject> QSNullUndoObject::Undo() {
    return std::make_unique<QSNullUndoObject>();
}
