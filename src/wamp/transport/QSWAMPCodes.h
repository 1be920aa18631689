// The message codes of the WAMP basic profile that the client and the router speak.
#pragma once

#include <msgpack.hpp>

#include <cstdint>
#include <string>

namespace qs::wamp {

enum QSWAMPCode : std::uint64_t {
    kHello = 1,
    kWelcome = 2,
    kAbort = 3,
    kChallenge = 4,
    kAuthenticate = 5,
    kGoodbye = 6,
    kError = 8,
    kPublish = 16,
    kPublished = 17,
    kSubscribe = 32,
    kSubscribed = 33,
    kUnsubscribe = 34,
    kUnsubscribed = 35,
    kEvent = 36,
    kCall = 48,
    kResult = 50,
    kRegister = 64,
    kUnregister = 66,
};

// The realm, topics and procedures of the collaboration service.
inline const std::string kCollabRealm = "realm1";
inline const std::string kBroadcastTopic = "com.quillstone.collab.broadcast";
inline const std::string kPrivateTopicPrefix = "com.quillstone.collab.private.";
inline const std::string kUnitTestTopicMarker = "com.quillstone.collab.test.unit.";
inline const std::string kGetRoomIDProcedure = "com.quillstone.collab.get_room_id";
inline const std::string kStillThereProcedure = "com.quillstone.collab.still_there";

using QSMessageBuffer = msgpack::sbuffer;
using QSMessagePacker = msgpack::packer<msgpack::sbuffer>;

inline std::string ToString(const QSMessageBuffer& buffer) {
    return std::string(buffer.data(), buffer.size());
}

} // namespace qs::wamp
