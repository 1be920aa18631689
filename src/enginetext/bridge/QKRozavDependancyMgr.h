// The engine's process-wide start-up: its memory manager and the globals that every engine
// record shares, made once before the first record.
// Defined above the bridge and the embedded objects (enginetext/procs/QKRozavDependancyMgr.cpp).
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "engine/memory/PgEngineMemory.h"
#include "engine/record/PgEngineGlobals.h"

#include <memory>

// Held by QSAbstractSingleton<QKRozavDependancyMgr>, whose default is made and initialised on
// first use, so that a headless run and the tests need no start-up call of their own.
class QKRozavDependancyMgr {
public:
    QKRozavDependancyMgr() = default;
    // Every engine record made over the globals must be gone by now.
    virtual ~QKRozavDependancyMgr();
    QKRozavDependancyMgr(const QKRozavDependancyMgr&) = delete;
    QKRozavDependancyMgr& operator=(const QKRozavDependancyMgr&) = delete;

    // Starts the engine once; later calls do nothing. A platform's manager starts its own side
    // of the engine after this.
    virtual void Initialize();
    bool IsInitialized() const { return mInitialized; }

    // Null until Initialize.
    engine_globals* GetGlobals() { return mInitialized ? &mGlobals : nullptr; }

    // The globals of the installed manager, initialised on first use.
    static engine_globals& Globals();

private:
    bool mInitialized = false;
    mem_globals mMemory{};
    engine_globals mGlobals{};
};

template <> struct QSSingletonCreator<QKRozavDependancyMgr> {
    static std::unique_ptr<QKRozavDependancyMgr> Create() {
        auto manager = std::make_unique<QKRozavDependancyMgr>();
        manager->Initialize();
        return manager;
    }
};
