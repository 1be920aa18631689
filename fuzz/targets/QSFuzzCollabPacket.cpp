// The byte form of a collaboration packet as a peer publishes it: what reads must write back as
// the same bytes, trailing zero and all, and read again as the same packet.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "collabedit/client/QSCollabPacketBytes.h"

#include <string>
#include <vector>

namespace {

// Reads the input as a packet, writes it, reads that again and requires the two packets to be
// equal, then compares the string form with the published bytes. The seeds come from the same
// writer, through Published.
constexpr const char* kTarget = "CollabPacket";

std::string Published(const QSCollabPacket& packet) {
    const std::vector<std::uint8_t> bytes = WritePacket(packet);
    // Copies by iterators, so zero bytes inside the packet are kept.
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

int QSFuzzCollabPacket(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        const QSCollabPacket packet =
            ReadPacket(std::vector<std::uint8_t>(input.begin(), input.end()));
        // A payload is part of the input, so a length field that claims more than was sent must
        // not enlarge it.
        QSFuzzRequire(packet.GetPayload().size() <= input.size(), kTarget,
                      "the payload is larger than the input");
        const std::string written = Published(packet);
        const QSCollabPacket again =
            ReadPacket(std::vector<std::uint8_t>(written.begin(), written.end()));
        QSFuzzRequire(again == packet, kTarget, "the packet reads back as another");
        // The published form has one byte more at its end, so a form of 25 bytes is compared by
        // its first 24.
        QSFuzzRequire(GetPacketAsString(packet) == written.substr(0, written.size() - 1), kTarget,
                      "the string form differs from the published one");
    });
}

// The "user-lost" payload gives its length of 8, because a plain literal would end at its first
// zero. "cut" keeps 20 bytes of a packet whose payload alone has 40.
std::vector<QSFuzzSeed> QSFuzzCollabPacketSeeds() {
    return {
        {"chat", Published(QSCollabPacket("chat", std::string("abc"), 1))},
        {"keep-alive", Published(QSCollabPacket("bcastHst", 4))},
        {"user-lost", Published(QSCollabPacket("userLost", std::string("\0\0\0\0\0\0\0\7", 8), 1))},
        {"file", Published(QSCollabPacket("file", std::string("<?xml version=\"1.0\"?><x/>"), 3))},
        {"cut", Published(QSCollabPacket("command", std::string(40, 'c'), 2)).substr(0, 20)},
    };
}
