/*
 * Checks how batches hold packets back and how a controller decides who owns the document. The
 * queue belongs to the fake controller, which also collects in its sent list what the queue lets
 * go.
 */
#include "core/collab/QSCommandQueue.h"

#include "support/core/FakeCollabController.h"

#include <gtest/gtest.h>

namespace {

// The single payload byte marks the packet, so a test can tell in which order packets left.
QSCollabPacket Packet(std::uint8_t first) {
    return QSCollabPacket("command", std::vector<std::uint8_t>{first}, QSCollabPacket::kToSession);
}

} // namespace

TEST(QSCommandQueueTest, PacketsWaitUntilTheOutermostBatchClosesThenLeaveInOrder) {
    FakeCollabController controller;
    QSCommandQueue& queue = controller.GetCommandQueue();
    EXPECT_FALSE(queue.Enqueue(Packet(0))) << "no batch: the caller sends";

    EXPECT_EQ(queue.Begin(), 1);
    EXPECT_EQ(queue.Begin(), 2);
    EXPECT_TRUE(queue.Enqueue(Packet(1)));
    EXPECT_TRUE(queue.Enqueue(Packet(2)));
    // Closing the inner batch lowers the depth from 2 to 1, which must not send anything yet.
    EXPECT_EQ(queue.End(), 1);
    EXPECT_TRUE(controller.sent.empty());
    EXPECT_EQ(queue.End(), 0);
    ASSERT_EQ(controller.sent.size(), 2u);
    EXPECT_EQ(controller.sent[0].GetPayload()[0], 1);
    EXPECT_EQ(controller.sent[1].GetPayload()[0], 2);

    EXPECT_EQ(queue.End(), 0) << "a close without a batch changes nothing";
    EXPECT_EQ(controller.sent.size(), 2u);
}

TEST(QSCommandQueueTest, OwnerAnswersFromTheMainDocumentsHost) {
    FakeCollabController controller;
    controller.sessionID = 7;
    EXPECT_FALSE(controller.IsDocumentOwner("")) << "no shared document";
    controller.ShareMainDocument(nullptr, 7);
    EXPECT_TRUE(controller.IsDocumentOwner(""));
    // Ownership compares the current session ID with the host given at sharing, so 8 no longer
    // matches 7.
    controller.sessionID = 8;
    EXPECT_FALSE(controller.IsDocumentOwner(""));
}
