/*
 * Checks the value types of the collaboration core: packets, the factory's answers with and
 * without a controller, and network addresses. Each test builds its own objects, so no state
 * passes between them. The moved-from checks rely on these classes resetting their source, which
 * C++ does not promise for moves in general.
 */
#include "core/collab/QSCollabPacket.h"

#include "core/bytestreams/QSMemObject.h"
#include "core/collab/QSCollabFactory.h"
#include "support/core/FakeCollabController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(QSCollabPacketTest, ValueSemantics) {
    const QSCollabPacket none;
    EXPECT_EQ(none.GetType(), "invalid");
    EXPECT_EQ(none.GetDestination(), 0);

    QSMemObject memory(0, 256);
    memory.Write("xy", 2);
    QSCollabPacket packet("status", memory, 2);
    // Set on one side only, so the comparison below would fail if equality looked at either value.
    packet.SetSender(7);
    packet.SetRecipients({1, 2});
    QSCollabPacket other("status", std::string("xy"), 2);
    EXPECT_EQ(packet, other) << "sender and recipients do not count";

    QSCollabPacket moved(std::move(packet));
    EXPECT_EQ(moved.GetSender(), 7u);
    // The move resets its source: the destination goes from 2 and the sender from 7 to 0.
    EXPECT_EQ(packet.GetDestination(), 0); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(packet.GetSender(), 0u);     // NOLINT(bugprone-use-after-move)
}

TEST(QSCollabPacketTest, TypeNamesInTableOrder) {
    using namespace QSCollabPacketType;
    const std::vector<std::string> names = {
        kJoinRequest, kRejoinRequest, kCancelJoin, kWelcome, kDenied, kConnectAck,
        kTimeout, kInvalid, kUserAdd, kUserUpdate, kUserLost, kChat,
        kDisconnect, kControlChange, kControlRequest, kControlRelease, kSessionEnd,
        kSessionStart, kFile, kCommand, kDocumentTitle, kRoomName, kTestPlay,
        kStatus, kBroadcast, kBroadcastHost, kBroadcastControl, kBroadcastMessage, kImHere};
    // One joined text pins spelling and order together; each name adds a space, hence the one at
    // the end.
    const std::string joined = [&] {
        std::string all;
        for (const std::string& name : names)
            all += name + " ";
        return all;
    }();
    EXPECT_EQ(joined, "joinReq rjoinReq cnclJoin welcome denied connAck timeout invalid userAdd "
                      "userUpd userLost chat disconn ctlChg ctlReq ctlRel sessEnd sessStrt file "
                      "command docTitle roomName testPlay status bcast bcastHst bcastCtl "
                      "bcastMsg imHere ");
}

TEST(QSCollabFactoryTest, ByteOrderAndNoControllerAnswers) {
    // The expected value holds on a little-endian host, where the conversion reverses the eight
    // bytes.
    EXPECT_EQ(QSCollabFactory::HostToNetwork64(0x0102030405060708ull), 0x0807060504030201ull);
    EXPECT_EQ(QSCollabFactory::NetworkToHost64(0x0807060504030201ull), 0x0102030405060708ull);

    FakeCollabFactory factory(nullptr);
    EXPECT_FALSE(factory.IsSessionActive());
    EXPECT_FALSE(factory.IsSessionDocument(nullptr));
    EXPECT_TRUE(factory.HasControl());

    auto controller = std::make_shared<FakeCollabController>();
    FakeCollabFactory holding(controller);
    EXPECT_EQ(holding.GetCollabController(), holding.GetCollabController());
    // The factory shares this controller with the test, so the change shows through it at once.
    controller->hasControl = false;
    EXPECT_FALSE(holding.HasControl());
    EXPECT_TRUE(holding.IsSessionActive());
}

TEST(QSNetworkIPAddressTest, FourNumbersAndMoves) {
    QSNetworkIPAddress address(127, 0, 0, 1, 8090);
    EXPECT_EQ(address.GetHost(), "127.0.0.1");
    QSNetworkIPAddress withAuthority("h", 1, std::make_unique<QSNetworkCertificate>());
    QSNetworkIPAddress moved(std::move(withAuthority));
    EXPECT_NE(moved.GetCertificate(), nullptr);
    // The certificate has a single owner and goes with the move, and the port falls back from 1 to
    // 0.
    EXPECT_EQ(withAuthority.GetPort(), 0); // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(withAuthority.GetCertificate(), nullptr); // NOLINT(bugprone-use-after-move)
}
