/*
 * Looks up the maker installed for an action code in the application-wide registry and runs it,
 * answering null for an unknown code or an empty maker.
 */
#include "script/undo/QSScriptUndoMakers.h"

std::unique_ptr<QSUndoObject> QSScriptUndoMakers::Make(std::int32_t code, QSScript& script) const {
    const auto found = mMakers.find(code);
    if (found == mMakers.end() || !found->second)
        return nullptr;
    return found->second(code, script);
}

std::unique_ptr<QSUndoObject> CreateScriptUndoObject(std::int32_t code, QSScript& script) {
    return QSAbstractSingleton<QSScriptUndoMakers>::The().Make(code, script);
}
