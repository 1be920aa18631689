#include "core/collab/QSCommandQueue.h"

#include "core/collab/QSCollabController.h"

int QSCommandQueue::Begin() {
    return ++mDepth;
}

int QSCommandQueue::End() {
    if (mDepth == 0)
        return 0;
    if (--mDepth == 0) {
        // Taken first: a packet handed on may open and close a batch of its own.
        std::vector<QSCollabPacket> packets;
        packets.swap(mPackets);
        for (const QSCollabPacket& packet : packets)
            mController.HandlePacket(packet);
    }
    return mDepth;
}

bool QSCommandQueue::Enqueue(const QSCollabPacket& packet) {
    if (mDepth == 0)
        return false;
    mPackets.push_back(packet);
    return true;
}
