/*
 * Makes the undo objects of a model and passes values and handlers on to its manager, dropping
 * them when it has none.
 */
#include "core/commands/QSUndoable.h"

#include "core/commands/QSUndoMgr.h"

#include <stdexcept>

std::unique_ptr<QSUndoObject> QSUndoable::MakeUndo(std::int32_t actionId) {
    return MakePlainUndo(actionId);
}

std::unique_ptr<QSUndoObject> QSUndoable::MakePlainUndo(std::int32_t actionId) {
    // A model that records by action id has to override MakeUndo, since no id but kNoAction gets
    // past this.
    if (actionId != QSUndoMgr::kNoAction)
        throw std::runtime_error("Undo object could not be created.");
    return std::make_unique<QSUndoObject>();
}

void QSUndoable::SetUndoValue(std::int32_t key, std::intptr_t value) {
    if (QSUndoMgr* manager = GetUndoMgr())
        manager->SetCurrentUndoValue(key, value);
}

void QSUndoable::SetUndoHandler(QSUndoObject::Handler handler) {
    if (QSUndoMgr* manager = GetUndoMgr())
        manager->SetCurrentUndoHandler(std::move(handler));
}
