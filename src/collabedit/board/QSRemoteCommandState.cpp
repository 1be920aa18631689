/*
 * Converts a remote command between its packed bytes and an object that can be applied. Packing
 * writes a fixed header of selection, author and base position, then the token. Unpacking checks
 * the sizes before it reads or copies the token, then leaves a stream standing just after the
 * command name, so whoever applies the command reads its arguments from there. The two directions
 * share one layout and have to change together.
 */
#include "collabedit/board/QSRemoteCommandState.h"

#include "core/base/QSException.h"
#include "core/commands/QSBaseToken.h"
#include "core/streams/QSOStream.h"
#include "script/text/QSSPText.h"

namespace {

// Selection start and end, author, base position, token length: 28 bytes, with the length at
// offset 24.
constexpr std::size_t kHeaderSize = 4 + 4 + 8 + 8 + 4;

std::uint64_t BigEndian64(const std::uint8_t* bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

std::uint32_t BigEndian32(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

void WriteUInt64BigEndian(QSOStream& stream, std::uint64_t value) {
    // The upper half goes first because BigEndian64 takes the first four bytes as the upper half.
    stream.WriteUInt32(static_cast<std::uint32_t>(value >> 32));
    stream.WriteUInt32(static_cast<std::uint32_t>(value));
}

[[noreturn]] void Refuse(const std::string& what) {
    throw QSException("Damaged command: " + what, 0);
}

} // namespace

std::unique_ptr<QSRemoteCommandState>
QSRemoteCommandState::FromCommandPayload(const std::vector<std::uint8_t>& payload,
                                         std::uint64_t sender, std::shared_ptr<QSSPText> text) {
    if (payload.size() < kHeaderSize)
        Refuse("the header is cut short");
    const std::uint8_t* const bytes = payload.data();
    const auto tokenLength = static_cast<std::int32_t>(BigEndian32(bytes + 24));
    // The size check above keeps this subtraction from wrapping. With a payload of 40 bytes, 12
    // remain for the token, so a length of 13 is refused; 0xFFFFFFFF turns into -1 and is refused
    // as negative.
    if (tokenLength < 0 || static_cast<std::size_t>(tokenLength) > payload.size() - kHeaderSize)
        Refuse("the token's length passes the end");

    std::unique_ptr<QSRemoteCommandState> state(new QSRemoteCommandState());
    state->mRange = QSGenericRange<int>(static_cast<std::int32_t>(BigEndian32(bytes)),
                                        static_cast<std::int32_t>(BigEndian32(bytes + 4)));
    state->mAuthor = BigEndian64(bytes + 8);
    state->mBasePosition = BigEndian64(bytes + 16);
    state->mSender = sender;
    state->mText = std::move(text);
    state->mToken = std::make_unique<QSMemObject>(tokenLength > 0 ? tokenLength : 1, 256);
    state->mToken->Write(bytes + kHeaderSize, tokenLength);
    state->mToken->SetPosition(0);
    // The stream works on mToken through a raw pointer. mToken is declared before mStream, so it
    // is destroyed after it.
    state->mStream = std::make_unique<QSIStream>(state->mToken.get());
    if (tokenLength < 4)
        Refuse("the token holds no command name");
    // The stream raises "Corrupted file" for a name longer than the token.
    state->mStream->ReadString(state->mName);
    if (state->mName.empty())
        Refuse("the command has no name");
    return state;
}

std::vector<std::uint8_t> QSRemoteCommandState::CommandPayload(const QSGenericRange<int>& range,
                                                               std::uint64_t author,
                                                               std::uint64_t basePosition,
                                                               const QSBaseToken& token) {
    QSMemObject memory(0, 256);
    {
        QSOStream stream(&memory);
        stream.WriteInt32(range.start);
        stream.WriteInt32(range.end);
        WriteUInt64BigEndian(stream, author);
        WriteUInt64BigEndian(stream, basePosition);
        // The four fields above fill 24 bytes, so the token's length has to come next, followed by
        // its bytes, for FromCommandPayload to read it back.
        stream.WriteObject(token);
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(memory.GetData());
    return std::vector<std::uint8_t>(bytes, bytes + memory.GetLength());
}
