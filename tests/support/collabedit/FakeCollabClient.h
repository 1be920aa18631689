// A collaboration client without a network: the test sets its session ID and reads what was
// sent.
#pragma once

#include "collabedit/client/QSCollabClientBase.h"

#include <stdexcept>
#include <string>
#include <vector>

// Stands in for a connection by keeping the packets and channel it is given and deriving its
// connected state from the session ID. Connect reports success and Disconnect sets a flag, but
// neither changes that state.
class FakeCollabClient : public QSCollabClientBase {
public:
    using QSCollabClientBase::QSCollabClientBase;
    // Only the low byte is checked and must be 1 to 6: 0x0103 gives 3 and is kept, 0x0100 gives 0
    // and throws before anything is stored.
    void Send(const QSCollabPacket& packet) override {
        if ((packet.GetDestination() & 0xFF) == 0 || (packet.GetDestination() & 0xFF) > 6)
            throw std::runtime_error("Unhandled destination.");
        sent.push_back(packet);
    }
    bool Connect(const QSNetworkIPAddress&, StatusCallback) override { return true; }
    bool IsConnected() const override { return sessionID != 0; }
    void Disconnect() override { disconnected = true; }
    std::uint64_t GetSessionID() const override { return sessionID; }
    void SetChannel(const std::string& name) override { channel = name; }
    std::string GetChannel() const override { return channel; }
    void NoteHostBroadcast() override { ++hostHeard; }

    std::uint64_t sessionID = 0;
    std::vector<QSCollabPacket> sent;
    std::string channel;
    bool disconnected = false;
    int hostHeard = 0;
};
