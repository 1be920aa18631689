// Hands a message to every handler registered for its name (edit panes and the script text are
// dispatchers; the navigator and the scene pane editor own handlers).
#pragma once

#include <map>
#include <memory>
#include <string>

class QSMessage;
class QSMessageHandler;

class QSMessageDispatcher {
public:
    QSMessageDispatcher() = default;
    QSMessageDispatcher(const QSMessageDispatcher&) = delete;
    QSMessageDispatcher& operator=(const QSMessageDispatcher&) = delete;
    virtual ~QSMessageDispatcher();

    // Registers the handler under every name it asks for; null does nothing.
    void AddHandler(QSMessageHandler* handler);
    void RemoveHandler(QSMessageHandler* handler);

    // Calls the handlers registered for the message's name, in address order, as they stood when
    // the dispatch began. A handler destroyed by an earlier one is skipped. A handler's exception
    // reaches the caller.
    void DispatchMessage(const QSMessage& message);

private:
    // Per name, the handlers in address order, each with a watch on its lifetime: a handler
    // registered with AddHandler alone may be destroyed without telling this dispatcher.
    using HandlerSet = std::map<QSMessageHandler*, std::weak_ptr<const void>>;
    std::map<std::string, HandlerSet> mHandlers;
};
