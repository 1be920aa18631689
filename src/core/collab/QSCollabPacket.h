// One packet of a collaboration session: a type name ("command", "disconn", ...), its payload
// bytes, where it goes and, once received, who published it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class QSMemObject;

class QSCollabPacket {
public:
    // Destinations. 1 to 3 count as activity of the session; 4 to 6 carry keep-alives, which do
    // not keep an idle session open.
    // Every writer of the session, the sender included.
    static constexpr std::uint8_t kToEveryone = 1;
    // Every other writer of the session.
    static constexpr std::uint8_t kToSession = 2;
    // The writers of the recipient list.
    static constexpr std::uint8_t kToRecipients = 3;
    static constexpr std::uint8_t kKeepAliveToEveryone = 4;
    static constexpr std::uint8_t kKeepAliveToSession = 5;
    static constexpr std::uint8_t kKeepAliveToRecipients = 6;

    QSCollabPacket();
    QSCollabPacket(std::string type, std::int32_t destination);
    QSCollabPacket(std::string type, const std::string& payload, std::int32_t destination);
    QSCollabPacket(std::string type, std::vector<std::uint8_t> payload, std::int32_t destination)
        : mType(std::move(type)), mDestination(destination), mPayload(std::move(payload)) {}
    QSCollabPacket(std::string type, const QSMemObject& payload, std::int32_t destination);

    QSCollabPacket(const QSCollabPacket&) = default;
    QSCollabPacket& operator=(const QSCollabPacket&) = default;
    // The source keeps no destination and no sender.
    QSCollabPacket(QSCollabPacket&& other) noexcept;
    QSCollabPacket& operator=(QSCollabPacket&& other) noexcept;

    // Type, destination and payload; sender and recipients do not count.
    bool operator==(const QSCollabPacket& other) const {
        return mType == other.mType && mDestination == other.mDestination &&
               mPayload == other.mPayload;
    }

    const std::string& GetType() const { return mType; }
    void SetType(std::string type) { mType = std::move(type); }
    std::int32_t GetDestination() const { return mDestination; }
    void SetDestination(std::int32_t destination) { mDestination = destination; }
    const std::vector<std::uint8_t>& GetPayload() const { return mPayload; }
    void SetPayload(std::vector<std::uint8_t> payload) { mPayload = std::move(payload); }
    std::string GetPayloadText() const { return std::string(mPayload.begin(), mPayload.end()); }
    // The session identifier of the writer that published a received packet; 0 on an outgoing one.
    std::uint64_t GetSender() const { return mSender; }
    void SetSender(std::uint64_t sender) { mSender = sender; }
    const std::vector<std::uint64_t>& GetRecipients() const { return mRecipients; }
    void SetRecipients(std::vector<std::uint64_t> recipients) {
        mRecipients = std::move(recipients);
    }

private:
    std::string mType;
    std::int32_t mDestination = 0;
    std::vector<std::uint8_t> mPayload;
    std::uint64_t mSender = 0;
    std::vector<std::uint64_t> mRecipients;
};

// The packet types, in the order of the protocol's table.
namespace QSCollabPacketType {
inline const std::string kJoinRequest = "joinReq";
inline const std::string kRejoinRequest = "rjoinReq";
inline const std::string kCancelJoin = "cnclJoin";
inline const std::string kWelcome = "welcome";
inline const std::string kDenied = "denied";
inline const std::string kConnectAck = "connAck";
inline const std::string kTimeout = "timeout";
inline const std::string kInvalid = "invalid";
inline const std::string kUserAdd = "userAdd";
inline const std::string kUserUpdate = "userUpd";
inline const std::string kUserLost = "userLost";
inline const std::string kChat = "chat";
inline const std::string kDisconnect = "disconn";
inline const std::string kControlChange = "ctlChg";
inline const std::string kControlRequest = "ctlReq";
inline const std::string kControlRelease = "ctlRel";
inline const std::string kSessionEnd = "sessEnd";
inline const std::string kSessionStart = "sessStrt";
inline const std::string kFile = "file";
inline const std::string kCommand = "command";
inline const std::string kDocumentTitle = "docTitle";
inline const std::string kRoomName = "roomName";
inline const std::string kTestPlay = "testPlay";
inline const std::string kStatus = "status";
inline const std::string kBroadcast = "bcast";
inline const std::string kBroadcastHost = "bcastHst";
inline const std::string kBroadcastControl = "bcastCtl";
inline const std::string kBroadcastMessage = "bcastMsg";
inline const std::string kImHere = "imHere";
} // namespace QSCollabPacketType

// Everything that takes packets: the controller (its path for outgoing packets), the chat and the
// controller's delegate.
class QSCollabPacketHandler {
public:
    virtual ~QSCollabPacketHandler() = default;
    virtual void HandlePacket(const QSCollabPacket& packet) = 0;
};
