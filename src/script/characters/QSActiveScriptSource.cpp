/*
 * Asks the installed singleton for its script, and tests first that one is installed.
 */
#include "script/characters/QSActiveScriptSource.h"

#include "core/base/QSAbstractSingleton.h"

QSScript* QSActiveScriptSource::Find() {
    const QSActiveScriptSource* source = QSAbstractSingleton<QSActiveScriptSource>::Instance();
    return source != nullptr ? source->GetActiveScript() : nullptr;
}
