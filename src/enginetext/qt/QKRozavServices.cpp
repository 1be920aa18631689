/*
 * Brings the engine up and hands three objects over to singletons. The dependency manager is
 * initialized before it is installed, so code that fetches it through its singleton finds the
 * engine already started; the factory and the language utilities follow it.
 */
#include "enginetext/qt/QKRozavServices.h"

#include "core/base/QSAbstractSingleton.h"
#include "engine/qt/QKEngineStartup.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/qt/QKLanguageUtils.h"
#include "enginetext/qt/QKRozavFactory.h"

#include <memory>

namespace {

// The engine's start-up with its Qt side, which stops before the engine does.
class QKRozavQtDependancyMgr : public QKRozavDependancyMgr {
public:
    ~QKRozavQtDependancyMgr() override {
        if (IsInitialized())
            QKEngineShutdown(GetGlobals());
    }
    void Initialize() override {
        if (IsInitialized())
            return;
        // The base goes first, since the Qt start-up is then given the globals; the destructor
        // undoes the two in reverse order.
        QKRozavDependancyMgr::Initialize();
        QKEngineStartup(GetGlobals());
    }
};

} // namespace

void QKInstallRozavServices() {
    auto manager = std::make_unique<QKRozavQtDependancyMgr>();
    manager->Initialize();
    QSAbstractSingleton<QKRozavDependancyMgr>::Install(std::move(manager));
    QSAbstractSingleton<QSRozavFactory>::Install(std::make_unique<QKRozavFactory>());
    QSAbstractSingleton<QSLanguageUtils>::Install(std::make_unique<QKLanguageUtils>());
}
