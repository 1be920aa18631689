// One packet of a collaboration session: a type name ("command", "disconn", ...), its payload
// bytes, where it goes and, once received, who published it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QSCollabPacket {
public:
    // Every other writer of the session.
    static constexpr std::uint8_t kToSession = 2;
    // The writers of the recipient list.
    static constexpr std::uint8_t kToRecipients = 3;

    QSCollabPacket(std::string type, std::vector<std::uint8_t> payload, std::uint8_t destination)
        : mType(std::move(type)), mPayload(std::move(payload)), mDestination(destination) {}

    const std::string& GetType() const { return mType; }
    const std::vector<std::uint8_t>& GetPayload() const { return mPayload; }
    std::uint8_t GetDestination() const { return mDestination; }
    // The session identifier of the writer that published a received packet; 0 on an outgoing one.
    std::uint64_t GetSender() const { return mSender; }
    void SetSender(std::uint64_t sender) { mSender = sender; }
    const std::vector<std::uint64_t>& GetRecipients() const { return mRecipients; }
    void SetRecipients(std::vector<std::uint64_t> recipients) {
        mRecipients = std::move(recipients);
    }

private:
    std::string mType;
    std::vector<std::uint8_t> mPayload;
    std::uint8_t mDestination;
    std::uint64_t mSender = 0;
    std::vector<std::uint64_t> mRecipients;
};
