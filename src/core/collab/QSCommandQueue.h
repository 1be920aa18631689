// The outgoing commands of one collaboration controller: while a batch is open the packets wait,
// and they leave in order when the outermost batch closes.
#pragma once

#include "core/collab/QSCollabPacket.h"

#include <vector>

class QSCollabController;

class QSCommandQueue {
public:
    explicit QSCommandQueue(QSCollabController& controller) : mController(controller) {}
    QSCommandQueue(const QSCommandQueue&) = delete;
    QSCommandQueue& operator=(const QSCommandQueue&) = delete;

    // Opens a batch; answers the depth after opening.
    int Begin();
    // Closes a batch; the outermost hands the kept packets to the controller in order. A close
    // without an open batch does nothing. Answers the depth after closing.
    int End();
    // Keeps the packet while a batch is open (true); false when none is, and the packet is the
    // caller's to send.
    bool Enqueue(const QSCollabPacket& packet);
    int GetDepth() const { return mDepth; }

private:
    QSCollabController& mController;
    int mDepth = 0;
    std::vector<QSCollabPacket> mPackets;
};
