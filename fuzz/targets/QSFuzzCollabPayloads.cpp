// The payloads other writers send: each handler of the session protocol reads the bytes as a
// packet of its type from another writer, on a controller admitted to a session as its host,
// without a network. A payload that does not read is dropped; nothing may crash or hang.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "support/collabedit/SilentCollabClient.h"

#include "collabedit/controller/QSCollabChatDialog.h"
#include "collabedit/controller/QSCollabControllerWAMP.h"
#include "collabedit/controller/QSCollabFactoryWAMP.h"
#include "collabedit/controller/QSCollabPayloads.h"
#include "core/base/QSAbstractSingleton.h"

#include <string>
#include <vector>

namespace {

// Turns the first input byte into a packet type and passes the rest to a new controller's
// ProcessPacket as that packet's payload. The chat factory is installed before the session is
// reset, so that the chat gets a window that parses what it is shown. The factory and the hosting
// flag belong to the process and outlast a run, while the controller and its silent client are
// made anew for each input that is not empty.
constexpr const char* kTarget = "CollabPayloads";

// A chat window that reads what it is shown, as a platform's does.
class ReadingChatDialog : public QSCollabChatDialog {
public:
    using QSCollabChatDialog::QSCollabChatDialog;
    void Open(bool, const std::string&) override {}
    void Close() override {}
    // Takes two strings from the payload and drops them; the reading itself is what is exercised,
    // including on a payload that is cut short.
    void ShowChat(const QSCollabPacket& packet) override {
        QSCollabPayloadReader reader(packet.GetPayload());
        reader.String();
        reader.String();
    }
    void ShowStatus(const QSCollabPacket& packet) override { ReadStatusRecord(packet); }
    void ShowBroadcast(const QSCollabPacket& packet) override { packet.GetPayloadText(); }
    std::string GetChatText() override { return std::string(); }
    void Hide() override {}
    void Show() override {}
    void SetUsers(const std::map<std::uint64_t, QSSessionUser>&) override {}
    void SynchronizationFinished() override {}
};

// Answers false to both questions about starting a host or a client, so no run goes on to a
// network address from here.
class ReadingChatFactory : public QSCollabFactoryWAMP {
public:
    void AskSessionChoice(QSCollabSessionChoice&) override {}
    bool AskStartHost(QSNetworkIPAddress&, std::string&) const override { return false; }
    bool AskStartClient(QSNetworkIPAddress&, std::string&, std::string&) const override {
        return false;
    }
    QSCollabChatDialog* CreateChatDialog(std::shared_ptr<QSCollabChatController> chat) override {
        return new ReadingChatDialog(chat);
    }
};

// The first byte picks the packet type; the rest is its payload.
const std::vector<std::string>& Types() {
    // The position in this list is what a stored input's first byte means. A type put in the
    // middle shifts those after it, and a longer list also changes where bytes of 19 and above
    // wrap.
    static const std::vector<std::string> types = {
        "chat", "status", "connAck", "joinReq", "rjoinReq", "welcome", "userAdd", "userUpd",
        "userLost", "disconn", "cnclJoin", "docTitle", "ctlReq", "ctlRel", "ctlChg", "sessStrt",
        "command", "denied", "bcastMsg"};
    return types;
}

std::string Seed(const std::string& type, const std::vector<std::uint8_t>& payload) {
    std::size_t index = 0;
    // The type must be one of the list, as finding it is what ends the search.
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
        // The cast keeps bytes above 127 from turning negative where char is signed. Byte 200
        // gives 200 % 19 = 10, which is "cnclJoin", and byte 22 gives 3, which is "joinReq".
        const std::string& type = Types()[static_cast<unsigned char>(input[0]) % Types().size()];
        // Installed on the first input that gets here and left in place for the later ones.
        if (!QSAbstractSingleton<QSCollabFactory>::IsInstalled())
            QSAbstractSingleton<QSCollabFactory>::Install(std::make_unique<ReadingChatFactory>());
        auto controller = std::make_shared<QSCollabControllerWAMP>([](QSCollabControllerWAMP& c) {
            // The controller's own session is 100 and the packet's sender below is 200, so the
            // packet comes from another writer.
            return std::make_shared<SilentCollabClient>(&c, 100, "ROOM");
        });
        // The session's chat, with its window.
        controller->ResetSession();
        controller->SetUser("Host", QSColor::kRed, "writer-host");
        controller->SetWelcomed(true);
        // A static setting, not one of this controller, so it is set again in each run.
        QSCollabControllerWAMP::SetHosting(true);
        // An input of one byte gives a packet with an empty payload.
        QSCollabPacket packet(type, std::vector<std::uint8_t>(input.begin() + 1, input.end()), 1);
        packet.SetSender(200);
        controller->ProcessPacket(packet);
    });
}

// "control-change" names session 200, the very ID that the run sets as the sender, so control
// passes to the writer who sent the packet.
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
        {"chat", Seed("chat", QSCollabPayloadWriter().String("Jo").String("Hello").Bytes())},
        {"status", Seed("status", QSCollabPayloadWriter().String("Jo").String("ctlReq").Bytes())},
        {"cut-status", Seed("status", {0, 0, 0, 2, 'J', 'o', 0, 0, 1, 0})},
    };
}
