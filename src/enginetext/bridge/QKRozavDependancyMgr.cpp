#include "enginetext/bridge/QKRozavDependancyMgr.h"

#include "engine/packed/PgEngineEmbedPacking.h"
#include "enginetext/bridge/QSRozavReadHooks.h"
#include "enginetext/embedded/QSEmbedCallback.h"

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
    mInitialized = true;
}

engine_globals& QKRozavDependancyMgr::Globals() {
    QKRozavDependancyMgr& manager = QSAbstractSingleton<QKRozavDependancyMgr>::The();
    manager.Initialize();
    return *manager.GetGlobals();
}
