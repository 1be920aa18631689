// Bytes a peer sends after the RawSocket handshake: frame headers and the MessagePack messages
// they carry, as both the client and the router read them. Nothing may be allocated beyond what
// a header announces within the limit, and every message read must be a non-empty array.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "wamp/transport/QSWAMPFrames.h"

#include <string>
#include <vector>

namespace {

// Walks the input as a run of frames: four header bytes, then the payload whose length the header
// gives. ParseFrameHeader judges the header, and the payload of a message frame goes to
// ReadMessages. A QSProtocolError from either is a proper refusal and ends the run; other
// exceptions are not caught here. The seeds are built with MakeFrameHeader and msgpack, apart from
// one given as raw bytes.
constexpr const char* kTarget = "WAMPFrames";

// The type is a plain number, cast unchecked, and the header announces exactly the size of the
// payload.
std::string Frame(std::uint8_t type, const std::string& payload) {
    const auto header = qs::wamp::MakeFrameHeader(static_cast<qs::wamp::QSFrameType>(type),
                                                  payload.size());
    return std::string(header.begin(), header.end()) + payload;
}

// A std::tuple packs as a MessagePack array, the shape a WAMP message has.
template <typename T> std::string Pack(const T& value) {
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, value);
    return std::string(buffer.data(), buffer.size());
}

} // namespace

int QSFuzzWAMPFrames(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::Ensure();
    return QSFuzzRun(kTarget, data, size, [](const std::string& input) {
        std::size_t offset = 0;
        // A tail shorter than a header is left unread. With 10 bytes and a first payload of 3, the
        // offset goes from 0 to 4 to 7, and the last 3 bytes end the loop.
        while (offset + 4 <= input.size()) {
            std::array<std::uint8_t, 4> header{};
            for (int i = 0; i < 4; ++i)
                header[i] = static_cast<std::uint8_t>(input[offset + i]);
            offset += 4;
            qs::wamp::QSFrameHeader frame;
            try {
                frame = qs::wamp::ParseFrameHeader(header);
            } catch (const qs::wamp::QSProtocolError&) {
                return; // the connection closes
            }
            // The limit itself is excluded: a length equal to kMaxMessageLength must have been
            // refused by the parser.
            QSFuzzRequire(frame.length < qs::wamp::kMaxMessageLength, kTarget,
                          "a frame above the limit was accepted");
            // A header may announce more than the input still holds. With 100 announced and 6
            // left, length is 6, which keeps ReadMessages inside the input. The subtraction cannot
            // wrap, as the loop condition made sure of the four bytes just passed.
            const std::size_t length = std::min<std::size_t>(frame.length, input.size() - offset);
            // Frames of other types are stepped over by their length.
            if (frame.type == qs::wamp::QSFrameType::kMessage) {
                try {
                    for (const qs::wamp::QSWAMPMessage& message :
                         qs::wamp::ReadMessages(input.data() + offset, length))
                        QSFuzzRequire(message.Size() > 0, kTarget, "an empty message was read");
                } catch (const qs::wamp::QSProtocolError&) {
                    return;
                }
            }
            // The clipped length never takes the offset past the end, and the header alone moves
            // it on by 4, so the loop ends.
            offset += length;
        }
    });
}

std::vector<QSFuzzSeed> QSFuzzWAMPFramesSeeds() {
    const std::string hello =
        Pack(std::make_tuple(1, std::string("realm1"), std::map<std::string, int>()));
    const std::string publish = Pack(std::make_tuple(16, 1, std::map<std::string, bool>{
                                                                {"exclude_me", true}},
                                                     std::string("com.quillstone.collab.x"),
                                                     std::vector<std::string>{"abc"}));
    // One seed puts two messages under a single header. The raw one is given its size, 5, because
    // a plain C string would end at its first zero byte.
    return {
        {"hello", Frame(0, hello)},
        {"hello-and-publish", Frame(0, hello) + Frame(0, publish)},
        {"two-in-one-frame", Frame(0, hello + publish)},
        {"ping", Frame(1, "hi")},
        {"reserved-bits", std::string("\x08\0\0\1\x90", 5)},
        {"array-bomb", Frame(0, std::string("\xDD\xFF\xFF\xFF\xFF", 5))},
    };
}
