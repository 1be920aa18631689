// The base of the boards' undo steps: each refers to its boards and cards by identifier and
// finds them through its script when it is undone, so that a step outlives the views, and a
// board that is gone by then is skipped.
#pragma once

#include "board/model/QSDisplayBoard.h"
#include "core/base/QSUUID.h"
#include "script/document/QSScriptUndo.h"

#include <memory>

class QSBeatUndoObject : public QSScriptUndo {
public:
    using QSScriptUndo::QSScriptUndo;

protected:
    // The script's board of the identifier; empty when the script no longer holds it.
    std::shared_ptr<QSDisplayBoard> FindBoard(const QSUUID& id) const;
};
