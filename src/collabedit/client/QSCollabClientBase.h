// The controller's link to the collaboration server: publishes packets by destination, hands
// received ones to the controller and reports the session's state through a status callback.
#pragma once

#include "core/collab/QSCollabPacket.h"
#include "core/collab/QSNetworkIPAddress.h"
#include "wamp/session/QSPubSub.h"

#include <functional>
#include <memory>

class QSCollabController;

class QSCollabClientBase : public std::enable_shared_from_this<QSCollabClientBase> {
public:
    // The callback may write an answer into the status it is given.
    using StatusCallback = std::function<void(qs::io_service::QSPubSubStatus&)>;

    explicit QSCollabClientBase(QSCollabController* controller) : mController(controller) {}
    virtual ~QSCollabClientBase() = default;
    QSCollabClientBase(const QSCollabClientBase&) = delete;
    QSCollabClientBase& operator=(const QSCollabClientBase&) = delete;

    // Nothing when not connected; throws std::runtime_error "Unhandled destination." for a
    // destination outside 1 to 6 and QSException for a packet too large to travel.
    virtual void Send(const QSCollabPacket& packet) = 0;
    virtual bool Connect(const QSNetworkIPAddress& address, StatusCallback callback) = 0;
    // Joined, and the connection still there.
    virtual bool IsConnected() const = 0;
    virtual void Disconnect() = 0;
    // Why the session failed or was lost, in the connection's own words; "" when it has not.
    virtual std::string GetFailure() const { return std::string(); }
    // The session ID of this side's connection; 0 without one.
    virtual std::uint64_t GetSessionID() const = 0;
    virtual void SetChannel(const std::string& channel) = 0;
    virtual std::string GetChannel() const = 0;
    // The keep-alive bookkeeping the broadcast handlers feed.
    virtual void NoteHostBroadcast() {}
    virtual void NoteControlBroadcast() {}
    virtual void NoteWriterAlive(const QSCollabPacket&) {}
    QSCollabController* GetController() const { return mController; }

private:
    QSCollabController* mController;
};
