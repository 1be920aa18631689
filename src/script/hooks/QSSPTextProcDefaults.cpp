#include "script/hooks/QSSPTextProcDefaults.h"

#include "engine/record/PgEngineGlobals.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "script/hooks/QSSPTextLineHooks.h"

void QSInstallScriptTextProcDefaults() {
    engine_globals& globals = QKRozavDependancyMgr::Globals();
    globals.default_par.procs.line_glitter = DrawCharacterContinued;
}
