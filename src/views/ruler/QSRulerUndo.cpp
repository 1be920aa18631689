/*
 * Wraps another undo object and forwards values, handler and emptiness to it, so that only the
 * label is the wrapper's own. Undo wraps the resulting object again, which carries the label
 * through undo and redo.
 */
#include "views/ruler/QSRulerUndo.h"

#include "core/base/QSException.h"
#include "core/commands/QSUndoable.h"
#include "core/strings/QSCoreStrings.h"
#include "core/strings/QSStringResourceMgr.h"
#include "views/ruler/QSRulerUnits.h"

QSRulerUndo::QSRulerUndo(std::string name, std::unique_ptr<QSUndoObject> recorded)
    : QSUndoObject(std::move(name)), mRecorded(std::move(recorded)) {
    // The member is tested because the parameter has been moved from; the other methods
    // dereference it unchecked.
    if (!mRecorded)
        throw QSException("A ruler's undo step needs the pane's undo object", 0);
}

std::unique_ptr<QSUndoObject> QSRulerUndo::Make(QSUndoable& undoable, std::int32_t actionId) {
    return std::make_unique<QSRulerUndo>(GetActionName(actionId), undoable.MakeUndo(actionId));
}

std::string QSRulerUndo::GetActionName(std::int32_t actionId) {
    if (actionId == kQSRulerSetIndents)
        return QSStringResourceMgr::GetString(QSCoreStrings::kParagraphFormat);
    return QSStringResourceMgr::GetString(QSCoreStrings::kTabStops);
}

std::unique_ptr<QSUndoObject> QSRulerUndo::Undo() {
    // A null result from the recorded object would make the constructor throw.
    return std::make_unique<QSRulerUndo>(mName, mRecorded->Undo());
}

void QSRulerUndo::SetValue(std::int32_t key, std::intptr_t value) {
    mRecorded->SetValue(key, value);
}

void QSRulerUndo::SetUndoHandler(Handler handler) {
    mRecorded->SetUndoHandler(std::move(handler));
}

bool QSRulerUndo::IsEmpty() const {
    return mRecorded->IsEmpty();
}
