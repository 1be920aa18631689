// An independent WAMP peer (Python's autobahn over RawSocket, MessagePack and TLS) calls the
// router's procedures, exchanges packets with our client both ways, and hears the router answer
// every other request of the basic profile.
#include "collabedit/client/QSCollabClient.h"

#include "collabedit/client/QSCollabPacketBytes.h"
#include "support/core/FakeCollabController.h"
#include "support/wamp/QSTestRouter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// The same interpreter is used for the check and for the peer, so a successful check speaks for
// the Python that really runs.
const char* const kPython = "/usr/bin/python3";

// True only when both modules import. A missing interpreter also gives a nonzero status, so that
// case skips the test as well.
bool AutobahnInstalled() {
    const std::string command = std::string(kPython) + " -c 'import autobahn, msgpack' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Keeps just the packets that arrive through EnqueuePacket. HandlePacket is emptied on purpose:
// what the client tells its controller itself, such as the room's name, would otherwise take the
// first place that the last check looks at.
class Received : public FakeCollabController {
public:
    bool EnqueuePacket(const QSCollabPacket& packet) override {
        std::lock_guard<std::mutex> lock(mutex);
        packets.push_back(packet);
        changed.notify_all();
        return true;
    }
    void HandlePacket(const QSCollabPacket&) override {}
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<QSCollabPacket> packets;
};

} // namespace

TEST(QSInteropTest, AnAutobahnPeerTalksToOurRouterAndClient) {
    if (!AutobahnInstalled())
        GTEST_SKIP() << "python3-autobahn is not installed (tools/install-deps installs it)";
    QSTestRouter router;
    // The peer reads the authority's certificate from a file. The process ID in the name keeps
    // test runs that share the output directory from overwriting each other's file.
    const std::filesystem::path authority =
        std::filesystem::path(QS_TEST_OUT_DIR) /
        ("collab-interop-authority-" + std::to_string(getpid()) + ".pem");
    std::ofstream(authority) << QSTestAuthority().certificate;

    Received controller;
    auto client = std::make_shared<QSCollabClient>(&controller);
    client->SetChannel("PYROOM");
    std::mutex mutex;
    std::condition_variable joined;
    bool isJoined = false;
    auto certificate = std::make_unique<QSNetworkCertificate>();
    certificate->pem = QSTestAuthority().certificate;
    client->Connect(
        QSNetworkIPAddress("127.0.0.1", router.router->GetPort(), std::move(certificate)),
        [&](qs::io_service::QSPubSubStatus& status) {
            if (status == qs::io_service::kJoinedSession) {
                std::lock_guard<std::mutex> lock(mutex);
                isJoined = true;
                joined.notify_all();
            }
        });
    {
        // The peer starts only after our client has joined. The flag is set under the same mutex,
        // so a join that happens before this wait begins is not missed.
        std::unique_lock<std::mutex> lock(mutex);
        ASSERT_TRUE(joined.wait_for(lock, 10s, [&] { return isJoined; }));
    }

    const QSCollabPacket fromPeer("chat", std::string("abc"), 2);
    // The arguments are the port, the certificate file, the room and the packet to publish, in
    // hexadecimal. The timeout ends a stuck peer after 30 seconds, which closes the pipe and so
    // ends the reading loop too.
    const std::string command = "timeout 30 " + std::string(kPython) +
                                " " QS_SOURCE_DIR "/tests/collabedit/client/QSInteropPeer.py " +
                                std::to_string(router.router->GetPort()) + " " +
                                authority.string() + " PYROOM " + Hex(WritePacket(fromPeer)) +
                                " 2>/dev/null";
    FILE* peer = popen(command.c_str(), "r");
    ASSERT_NE(peer, nullptr);
    std::vector<std::string> lines;
    // Long enough for the peer's longest line: the packet it echoes has 1 + 6 + 1 + 8 + 3 + 1 = 20
    // bytes, or 40 digits.
    char line[4096];
    const QSCollabPacket toPeer("status", std::string("xyz"), 2);
    // Runs until the peer closes its output. Our packet goes out only on the "ready" line, since a
    // publication reaches the subscribers present at that moment and is not kept for later ones.
    // fgets keeps the line end, so the comparisons include it.
    while (std::fgets(line, sizeof line, peer) != nullptr) {
        const std::string text = line;
        // The library logs to standard output as well; only the peer's own lines count.
        if (text.rfind("= ", 0) != 0)
            continue;
        lines.push_back(text.substr(2));
        if (lines.back() == "ready\n")
            client->Send(toPeer);
    }
    // pclose waits for the peer to end, so the certificate file is no longer needed when it is
    // removed.
    pclose(peer);
    std::filesystem::remove(authority);
    client->Disconnect();
    // The session thread lets the client go once its run has ended.
    client.reset();
    // The status callback refers to local variables and the client points to the local controller,
    // so the session has to end before this function does. The loop allows it about five seconds.
    for (int i = 0; i < 5000 && QSCollabClient::CountRunningSessions() > 0; ++i)
        std::this_thread::sleep_for(1ms);

    const std::vector<std::string> expected = {
        "room 8 alive True\n",
        "ready\n",
        "got " + Hex(WritePacket(toPeer)) + "\n",
        "published int\n",
        "unsubscribed False\n",
        "register refused wamp.error.not_authorized\n",
        "left wamp.close.goodbye_and_out\n",
    };
    EXPECT_EQ(lines, expected) << "both procedures answered, our packet (published without an "
                                  "eligible list) reached the peer, and every request was answered";
    // The predicate is tested before any waiting, so a packet that arrived while the peer was
    // still running ends this at once.
    std::unique_lock<std::mutex> lock(controller.mutex);
    ASSERT_TRUE(
        controller.changed.wait_for(lock, 10s, [&] { return !controller.packets.empty(); }));
    EXPECT_EQ(controller.packets[0], fromPeer) << "the peer's packet reached our client";
}
