// The mixin of every model whose changes are recorded in an undo manager.
#pragma once

#include "core/commands/QSUndoObject.h"

#include <cstdint>
#include <memory>

class QSUndoMgr;

class QSUndoable {
public:
    virtual ~QSUndoable() = default;

    // May be null: then nothing is recorded.
    virtual QSUndoMgr* GetUndoMgr() = 0;
    // The object that records an action of this model. The base knows only -1 (a plain object)
    // and throws std::runtime_error for any other action id.
    virtual std::unique_ptr<QSUndoObject> MakeUndo(std::int32_t actionId);

    // Hand a value or handler to the open recording; nothing when none is open.
    void SetUndoValue(std::int32_t key, std::intptr_t value);
    void SetUndoHandler(QSUndoObject::Handler handler);

    // What the base MakeUndo answers; also used for a recording without a target.
    static std::unique_ptr<QSUndoObject> MakePlainUndo(std::int32_t actionId);
};
