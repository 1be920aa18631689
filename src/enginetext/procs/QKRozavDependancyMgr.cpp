// The engine's start-up, declared with the bridge: it installs the embedded objects' callback
// and the program's drawing procedure into the globals, so it lies above both.
#include "enginetext/bridge/QKRozavDependancyMgr.h"

#include "engine/packed/PgEngineEmbedPacking.h"
#include "engine/setup/PgEngineGlobalsLife.h"
#include "enginetext/bridge/QSRozavReadHooks.h"
#include "enginetext/procs/QSStyleDrawProc.h"
#include "enginetext/text/QSEmbedCallback.h"

QKRozavDependancyMgr::~QKRozavDependancyMgr() {
    if (!mInitialized)
        return;
    PgEngineDisposeGlobals(&mGlobals);
    PgEngineShutdownMemory(&mMemory);
}

void QKRozavDependancyMgr::Initialize() {
    if (mInitialized)
        return;
    // No memory limit: 0 is the largest the manager allows.
    PgEngineInitMemory(&mMemory, 0);
    PgEngineInitGlobals(&mGlobals, &mMemory);
    // Objects read from packed data answer to the program's own callback.
    PgEngineInstallEmbedHandler(&mGlobals, QSEmbedCallback, nullptr);
    InstallReadHooks(mGlobals);
    // Every style the texts make copies the default's procedures, the drawing one among them.
    mGlobals.default_style.procs.draw = QSDrawStyleProc;
    mInitialized = true;
}

engine_globals& QKRozavDependancyMgr::Globals() {
    QKRozavDependancyMgr& manager = QSAbstractSingleton<QKRozavDependancyMgr>::The();
    manager.Initialize();
    return *manager.GetGlobals();
}
