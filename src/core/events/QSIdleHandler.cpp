#include "core/events/QSIdleHandler.h"

#include "core/base/QSScopedAction.h"

#include <algorithm>
#include <vector>

namespace {
// Plain statics: the live handlers, each registered for its own lifetime, and the nesting guard
// of passes. Main thread only. A handler destroyed during a pass leaves a null slot, swept
// afterwards, so that the pass's positions stay valid.
std::vector<QSIdleHandler*> gIdleHandlers;
int gPassDepth = 0;
} // namespace

QSIdleHandler::QSIdleHandler() {
    gIdleHandlers.push_back(this);
}

QSIdleHandler::~QSIdleHandler() {
    const auto found = std::find(gIdleHandlers.begin(), gIdleHandlers.end(), this);
    if (found == gIdleHandlers.end())
        return;
    if (gPassDepth > 0)
        *found = nullptr;
    else
        gIdleHandlers.erase(found);
}

bool QSIdleHandler::RunIdleHandlers() {
    {
        const QSScopedAction pass([] { ++gPassDepth; }, [] { --gPassDepth; });
        // Handlers made during the pass wait for the next one.
        const size_t count = gIdleHandlers.size();
        for (size_t i = 0; i < count; ++i) {
            if (QSIdleHandler* handler = gIdleHandlers[i])
                handler->OnIdle();
        }
    }
    // Handlers removed during the pass left holes, which the outermost pass closes.
    if (gPassDepth == 0)
        std::erase(gIdleHandlers, nullptr);
    return !gIdleHandlers.empty();
}
