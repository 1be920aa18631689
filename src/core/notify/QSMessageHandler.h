// Receives the messages of the names it lists from the one dispatcher it is attached to.
#pragma once

#include "core/base/QSLifetimeToken.h"

#include <string>
#include <vector>

class QSMessage;
class QSMessageDispatcher;

class QSMessageHandler {
public:
    QSMessageHandler() = default;
    QSMessageHandler(const QSMessageHandler&) = delete;
    QSMessageHandler& operator=(const QSMessageHandler&) = delete;
    virtual ~QSMessageHandler();

    virtual std::vector<std::string> GetMessageNames() const { return mMessageNames; }
    virtual void HandleMessage(const QSMessage& message) = 0;

    // Detaches from the current dispatcher and attaches to the new one (null only detaches).
    // Fill mMessageNames before attaching.
    void SetDispatcher(QSMessageDispatcher* dispatcher);
    QSMessageDispatcher* GetDispatcher() const { return mDispatcher; }

protected:
    std::vector<std::string> mMessageNames;

private:
    friend class QSMessageDispatcher;

    QSMessageDispatcher* mDispatcher = nullptr;
    QSLifetimeToken mLifetime;
};
