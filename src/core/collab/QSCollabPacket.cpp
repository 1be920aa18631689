/*
 * Builds packets that hold their own copy of the payload bytes, and moves them so that the source
 * loses its routing numbers too.
 */
#include "core/collab/QSCollabPacket.h"

#include "core/bytestreams/QSMemObject.h"

QSCollabPacket::QSCollabPacket() : mType(QSCollabPacketType::kInvalid) {}

QSCollabPacket::QSCollabPacket(std::string type, std::int32_t destination)
    : mType(std::move(type)), mDestination(destination) {}

QSCollabPacket::QSCollabPacket(std::string type, const std::string& payload,
                               std::int32_t destination)
    : mType(std::move(type)), mDestination(destination), mPayload(payload.begin(), payload.end()) {}

// Copies from the first byte through the full length, wherever the memory object's position
// stands.
QSCollabPacket::QSCollabPacket(std::string type, const QSMemObject& payload,
                               std::int32_t destination)
    : mType(std::move(type)), mDestination(destination),
      mPayload(payload.GetData(), payload.GetData() + payload.GetLength()) {}

QSCollabPacket::QSCollabPacket(QSCollabPacket&& other) noexcept
    : mType(std::move(other.mType)), mDestination(other.mDestination),
      mPayload(std::move(other.mPayload)), mSender(other.mSender),
      mRecipients(std::move(other.mRecipients)) {
    // Moving an integer only copies it, so destination and sender are cleared by hand.
    other.mDestination = 0;
    other.mSender = 0;
}

QSCollabPacket& QSCollabPacket::operator=(QSCollabPacket&& other) noexcept {
    // Without this test, a packet moved onto itself would lose its destination and sender to the
    // resets below.
    if (this != &other) {
        mType = std::move(other.mType);
        mDestination = other.mDestination;
        mPayload = std::move(other.mPayload);
        mSender = other.mSender;
        mRecipients = std::move(other.mRecipients);
        other.mDestination = 0;
        other.mSender = 0;
    }
    return *this;
}
