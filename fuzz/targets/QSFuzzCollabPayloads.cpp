// The payloads other writers send: each handler of the session protocol reads the bytes as a
// packet of its type from another writer, on a controller admitted to a session as its host,
// without a network. A payload that does not read is dropped; nothing may crash or hang.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "collab/client/QSCollabClientBase.h"
#include "collab/controller/QSCollabControllerWAMP.h"
#include "collab/controller/QSCollabPayloads.h"

#include <string>
#include <vector>

namespace {

constexpr const char* kTarget = "CollabPayloads";

class SilentClient : public QSCollabClientBase {
public:
    using QSCollabClientBase::QSCollabClientBase;
    void Send(const QSCollabPacket&) override {}
    bool Connect(const QSNetworkIPAddress&, StatusCallback) override { return true; }
    bool IsConnected() const override { return true; }
    void Disconnect() override {}
    std::uint64_t GetSessionID() const override { return 100; }
    void SetChannel(const std::string&) override {}
    std::string GetChannel() const override { return "ROOM"; }
};

// The first byte picks the packet type; the rest is its payload.
const std::vector<std::string>& Types() {
    static const std::vector<std::string> types = {
        "chat", "status", "connAck", "joinReq", "rjoinReq", "welcome", "userAdd", "userUpd",
        "userLost", "disconn", "cnclJoin", "docTitle", "ctlReq", "ctlRel", "ctlChg", "sessStrt",
        "command", "denied"};
    return types;
}

std::string Seed(const std::string& type, const std::vector<std::uint8_t>& payload) {
    std::size_t index = 0;
    while (Types()[index] != type)
        ++index;
    return std::string(1, static_cast<char>(index)) + std::string(payload.begin(), payload.end());
}

} // namespace

int QSFuzzCollabPayloads(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        if (input.empty())
            return;
        const std::string& type = Types()[static_cast<unsigned char>(input[0]) % Types().size()];
        auto controller = std::make_shared<QSCollabControllerWAMP>(
            [](QSCollabControllerWAMP& c) { return std::make_shared<SilentClient>(&c); });
        controller->SetUser("Host", QSColor::kRed, "writer-host");
        controller->SetWelcomed(true);
        QSCollabControllerWAMP::SetHosting(true);
        QSCollabPacket packet(type, std::vector<std::uint8_t>(input.begin() + 1, input.end()), 1);
        packet.SetSender(200);
        controller->ProcessPacket(packet);
    });
}

std::vector<QSFuzzSeed> QSFuzzCollabPayloadsSeeds() {
    return {
        {"join", Seed("joinReq", QSCollabPayloadWriter().String("1.0").String("Jo").Bytes())},
        {"user-update",
         Seed("userUpd",
              QSCollabPayloadWriter().String("Jo").Color(QSColor::kBlue).String("w").Bytes())},
        {"control-change", Seed("ctlChg", QSCollabPayloadWriter().SessionID(200).Bytes())},
        {"title", Seed("docTitle", QSCollabPayloadWriter().String("Script").String("Jo").Bytes())},
        {"cut-name", Seed("userAdd", {0, 0, 0, 40, 'J', 'o'})},
        {"lost", Seed("userLost", {0, 0, 0, 0, 0, 0, 0, 200})},
    };
}
