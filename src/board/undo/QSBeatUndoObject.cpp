/*
 * Looks a board up in the step's script, giving null for a nil identifier, a missing script or a
 * board of another type.
 */
#include "board/undo/QSBeatUndoObject.h"

#include "script/document/QSScript.h"

std::shared_ptr<QSDisplayBoard> QSBeatUndoObject::FindBoard(const QSUUID& id) const {
    if (GetScript() == nullptr || id.is_nil())
        return nullptr;
    return std::dynamic_pointer_cast<QSDisplayBoard>(GetScript()->FindBoard(id));
}
