// A collaboration client that is always connected under a fixed session ID and room, and
// publishes nothing: for running a controller's receiving side alone.
#pragma once

#include "collabedit/client/QSCollabClientBase.h"

#include <cstdint>
#include <string>
#include <utility>

class SilentCollabClient : public QSCollabClientBase {
public:
    SilentCollabClient(QSCollabController* controller, std::uint64_t sessionID,
                       std::string channel = "room")
        : QSCollabClientBase(controller), mSessionID(sessionID), mChannel(std::move(channel)) {}
    void Send(const QSCollabPacket&) override {}
    bool Connect(const QSNetworkIPAddress&, StatusCallback) override { return true; }
    bool IsConnected() const override { return true; }
    void Disconnect() override {}
    std::uint64_t GetSessionID() const override { return mSessionID; }
    void SetChannel(const std::string&) override {}
    std::string GetChannel() const override { return mChannel; }

private:
    std::uint64_t mSessionID;
    std::string mChannel;
};
