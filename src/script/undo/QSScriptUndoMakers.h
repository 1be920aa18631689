// The makers of a script's undo steps by action code. The areas above the script (its boards)
// install theirs at start-up; the script asks here first for the step of an action, and its
// text makes the steps no maker is installed for.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/commands/QSUndoObject.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QSScript;

class QSScriptUndoMakers {
public:
    using Maker = std::function<std::unique_ptr<QSUndoObject>(std::int32_t code, QSScript& script)>;

    // Replaces a maker installed for the code before.
    void Install(std::int32_t code, Maker maker) { mMakers[code] = std::move(maker); }
    // Null when no maker is installed for the code.
    [[nodiscard]] std::unique_ptr<QSUndoObject> Make(std::int32_t code, QSScript& script) const;

private:
    std::map<std::int32_t, Maker> mMakers;
};

// The step the installed maker makes for the action of the script; null when none is installed.
[[nodiscard]] std::unique_ptr<QSUndoObject> CreateScriptUndoObject(std::int32_t code,
                                                                   QSScript& script);
