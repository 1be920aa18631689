/*
 * Brackets a stretch of code with a start and a stop of recording on the model's undo manager. The
 * constructors differ in what describes the step: an action id, a name or a prepared object. Each
 * end asks the model for its manager anew and does nothing without one.
 */
#include "core/commands/QSUndoRecordingScope.h"

#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoable.h"

#include <exception>
#include <iostream>

QSUndoRecordingScope::QSUndoRecordingScope(QSUndoable& undoable, std::int32_t actionId,
                                           bool continuePrevious)
    : mUndoable(undoable) {
    if (QSUndoMgr* manager = mUndoable.GetUndoMgr())
        manager->StartUndoRecording(actionId, continuePrevious, &mUndoable);
}

QSUndoRecordingScope::QSUndoRecordingScope(QSUndoable& undoable, const std::string& name,
                                           bool continuePrevious)
    : mUndoable(undoable) {
    if (QSUndoMgr* manager = mUndoable.GetUndoMgr())
        manager->StartUndoRecording(name, continuePrevious, &mUndoable);
}

QSUndoRecordingScope::QSUndoRecordingScope(QSUndoable& undoable,
                                           std::unique_ptr<QSUndoObject>& prepared,
                                           bool continuePrevious)
    : mUndoable(undoable) {
    if (QSUndoMgr* manager = mUndoable.GetUndoMgr())
        manager->StartUndoRecording(prepared, continuePrevious, &mUndoable);
}

QSUndoRecordingScope::~QSUndoRecordingScope() {
    // A destructor is noexcept by default, so an exception that left it would end the program,
    // even with no other exception under way.
    try {
        if (QSUndoMgr* manager = mUndoable.GetUndoMgr())
            manager->StopUndoRecording(&mUndoable);
    } catch (const std::exception& e) {
        // The step is recorded before anyone is told; only the telling failed.
        std::cerr << e.what() << std::endl;
    }
}
