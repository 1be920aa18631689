// The base of the undo steps a script makes for its own actions (its boards' cards, their
// goals): each knows its action code and the script whose history holds it, and looks boards
// and cards up through the script when it is undone.
#pragma once

#include "core/commands/QSUndoObject.h"

#include <cstdint>

class QSScript;

class QSScriptUndo : public QSUndoObject {
public:
    QSScriptUndo(std::int32_t actionCode, QSScript* script)
        : mActionCode(actionCode), mScript(script) {}

    std::int32_t GetActionCode() const { return mActionCode; }
    QSScript* GetScript() const { return mScript; }

private:
    std::int32_t mActionCode;
    QSScript* mScript; // not owned: its undo manager owns this step
};
