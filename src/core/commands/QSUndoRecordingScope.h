// Opens an undo recording on a model for the length of a scope: everything the model records
// until the outermost scope closes is one undo step, also when an exception ends the scope.
#pragma once

#include "core/commands/QSUndoObject.h"

#include <cstdint>
#include <memory>
#include <string>

class QSUndoable;

class QSUndoRecordingScope {
public:
    QSUndoRecordingScope(QSUndoable& undoable, std::int32_t actionId,
                         bool continuePrevious = false);
    QSUndoRecordingScope(QSUndoable& undoable, const std::string& name,
                         bool continuePrevious = false);
    QSUndoRecordingScope(QSUndoable& undoable, std::unique_ptr<QSUndoObject>& prepared,
                         bool continuePrevious = false);
    QSUndoRecordingScope(const QSUndoRecordingScope&) = delete;
    QSUndoRecordingScope& operator=(const QSUndoRecordingScope&) = delete;
    // Never throws.
    ~QSUndoRecordingScope();

private:
    QSUndoable& mUndoable;
};
