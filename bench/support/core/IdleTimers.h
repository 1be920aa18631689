// Timers that never turn, for benchmarks that drive their periodic actions by hand.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/events/QSPeriodicActionFactory.h"

#include <memory>

namespace qs::bench {

// Hands out invokers that do nothing: every create method ignores the action and the interval it
// is given and returns a new Invoker, which adds nothing to its base. The action is not kept, so
// nothing here ever calls it, and a benchmark has to do so itself.
class IdleTimers : public QSPeriodicActionFactory {
    class Invoker : public QSPeriodicActionInvoker {};

public:
    std::unique_ptr<QSPeriodicActionInvoker> CreatePeriodicAction(QSPeriodicAction&,
                                                                  double) override {
        return std::make_unique<Invoker>();
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateOneShotAction(QSPeriodicAction&,
                                                                 int32_t) override {
        return std::make_unique<Invoker>();
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingAction(QSPeriodicAction&,
                                                                   double) override {
        return std::make_unique<Invoker>();
    }
    std::unique_ptr<QSPeriodicActionInvoker> CreateRepeatingActionMs(QSPeriodicAction&,
                                                                     int32_t) override {
        return std::make_unique<Invoker>();
    }
};

// Safe to repeat, as a second call finds a factory and leaves it. A factory of another kind
// installed earlier also stays, and its timers are then the ones in use.
inline void InstallIdleTimers() {
    if (!QSAbstractSingleton<QSPeriodicActionFactory>::IsInstalled())
        QSAbstractSingleton<QSPeriodicActionFactory>::Install(std::make_unique<IdleTimers>());
}

} // namespace qs::bench
