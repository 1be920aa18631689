#include "core/notify/QSMessageDispatcher.h"

#include "core/notify/QSMessage.h"
#include "core/notify/QSMessageHandler.h"

QSMessageDispatcher::~QSMessageDispatcher() {
    for (auto& [name, handlers] : mHandlers)
        for (auto& [handler, alive] : handlers)
            if (!alive.expired() && handler->mDispatcher == this)
                handler->mDispatcher = nullptr;
}

void QSMessageDispatcher::AddHandler(QSMessageHandler* handler) {
    if (!handler)
        return;
    for (const std::string& name : handler->GetMessageNames())
        mHandlers[name].insert_or_assign(handler, handler->mLifetime.Watch());
}

void QSMessageDispatcher::RemoveHandler(QSMessageHandler* handler) {
    for (auto& [name, handlers] : mHandlers)
        handlers.erase(handler);
}

void QSMessageDispatcher::DispatchMessage(const QSMessage& message) {
    auto found = mHandlers.find(message.GetName());
    if (found == mHandlers.end())
        return;
    // Handlers may register, unregister or even destroy one another (or this dispatcher) while
    // they run, so the calls go to a copy that still knows which handlers are alive.
    const HandlerSet handlers = found->second;
    for (const auto& [handler, alive] : handlers)
        if (!alive.expired())
            handler->HandleMessage(message);
}
