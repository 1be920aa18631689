/*
 * Registers the script procedures in the engine globals' defaults, not in one record, so each
 * procedure has to check for itself whether the record it receives belongs to a script.
 */
#include "script/text/QSSPTextProcDefaults.h"

#include "engine/record/PgEngineGlobals.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "script/hooks/QSSPTextFormatProcs.h"
#include "script/hooks/QSSPTextLineHooks.h"

void QSInstallScriptTextProcDefaults() {
    engine_globals& globals = QKRozavDependancyMgr::Globals();
    globals.default_par.procs.line_glitter = DrawCharacterContinued;
    globals.default_par.procs.format_set = QSParagraphStyleNoticeProc;
    globals.default_par.procs.named_format_changed = QSSpaceBeforeScaleProc;
    globals.default_style.procs.insert_proc = QSStyleFollowsElementProc;
}
