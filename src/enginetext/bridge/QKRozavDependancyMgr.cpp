#include "enginetext/bridge/QKRozavDependancyMgr.h"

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
    mInitialized = true;
}

engine_globals& QKRozavDependancyMgr::Globals() {
    QKRozavDependancyMgr& manager = QSAbstractSingleton<QKRozavDependancyMgr>::The();
    manager.Initialize();
    return *manager.GetGlobals();
}
