/*
 * Builds and parses session payloads through a memory object with a data stream on top of it. The
 * fields carry no tags, so a reader must ask for them in the order in which the writer added them.
 * Some fields go through the stream and others straight to the memory object, which relies on both
 * sharing one position.
 */
#include "collabedit/controller/QSCollabPayloads.h"

#include "collabedit/controller/QSCollabNames.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/collab/QSCollabFactory.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <cstring>

QSCollabPayloadWriter::QSCollabPayloadWriter()
    : mMemory(std::make_unique<QSMemObject>(0, 256)),
      mStream(std::make_unique<QSOStream>(mMemory.get())) {}

// Defined here because the header only declares the memory object and stream classes, and
// unique_ptr needs their full types to delete them.
QSCollabPayloadWriter::~QSCollabPayloadWriter() = default;

QSCollabPayloadWriter& QSCollabPayloadWriter::String(const std::string& text) {
    mStream->WriteString(text);
    return *this;
}

QSCollabPayloadWriter& QSCollabPayloadWriter::Flag(bool flag) {
    mStream->WriteBool(flag);
    return *this;
}

QSCollabPayloadWriter& QSCollabPayloadWriter::SessionID(std::uint64_t id) {
    // The bytes are written as they lie in memory, so they must be put in wire order first.
    const std::uint64_t wire = QSCollabFactory::HostToNetwork64(id);
    mStream->WriteBytes(&wire, 8);
    return *this;
}

QSCollabPayloadWriter& QSCollabPayloadWriter::Color(const QSColor& color) {
    color.WriteToStream(*mStream);
    return *this;
}

QSCollabPayloadWriter& QSCollabPayloadWriter::Writer(const QSWriter& writer) {
    *mStream << writer;
    return *this;
}

QSCollabPayloadWriter& QSCollabPayloadWriter::Writers(const std::vector<QSWriter>& writers) {
    *mStream << writers;
    return *this;
}

std::vector<std::uint8_t> QSCollabPayloadWriter::Bytes() const {
    const auto* data = reinterpret_cast<const std::uint8_t*>(mMemory->GetData());
    return std::vector<std::uint8_t>(data, data + mMemory->GetLength());
}

QSCollabPayloadReader::QSCollabPayloadReader(const std::vector<std::uint8_t>& payload)
    : mMemory(std::make_unique<QSMemObject>(0, 256)) {
    // The size is passed on as an int, which a larger payload would not fit.
    if (payload.size() > static_cast<std::size_t>(INT32_MAX))
        throw QSException("Corrupted payload", 0);
    mMemory->Write(payload.data(), static_cast<int>(payload.size()));
    // Reading has to start at the first byte, not behind the data just written.
    mMemory->SetPosition(0);
    mStream = std::make_unique<QSIStream>(mMemory.get());
}

QSCollabPayloadReader::~QSCollabPayloadReader() = default;

std::string QSCollabPayloadReader::String() {
    std::int32_t length = -1;
    const int start = mMemory->GetPosition();
    std::uint8_t prefix[4] = {};
    if (mMemory->Read(prefix, 4) != 4)
        throw QSException("Corrupted payload", 0);
    // A length with its top bit set turns negative here and is refused below, as is a length of
    // 100 with 20 bytes left.
    length = static_cast<std::int32_t>((std::uint32_t{prefix[0]} << 24) |
                                       (std::uint32_t{prefix[1]} << 16) |
                                       (std::uint32_t{prefix[2]} << 8) | prefix[3]);
    if (length < 0 || length > mMemory->GetLength() - mMemory->GetPosition())
        throw QSException("Corrupted payload", 0);
    // Back to the prefix, because ReadString reads the length itself.
    mMemory->SetPosition(start);
    std::string text;
    mStream->ReadString(text);
    // The cut comes after the whole string is read, so the next field still starts in the right
    // place.
    return CutPeerText(text);
}

bool QSCollabPayloadReader::Flag() {
    if (mMemory->GetLength() - mMemory->GetPosition() < 2)
        throw QSException("Corrupted payload", 0);
    bool flag = false;
    mStream->ReadBool(flag);
    return flag;
}

std::uint64_t QSCollabPayloadReader::SessionID() {
    std::uint64_t wire = 0;
    if (mMemory->Read(&wire, 8) != 8)
        throw QSException("Corrupted payload", 0);
    return QSCollabFactory::NetworkToHost64(wire);
}

QSColor QSCollabPayloadReader::Color() {
    QSColor color;
    color.ReadFromStream(*mStream);
    return color;
}

QSWriter QSCollabPayloadReader::Writer() {
    QSWriter writer;
    *mStream >> writer;
    // Only the name is cut; colour and ID are carried over.
    return QSWriter(CutPeerText(writer.GetName()), writer.GetColor(), writer.GetID());
}

std::vector<QSWriter> QSCollabPayloadReader::Writers() {
    std::vector<QSWriter> writers;
    *mStream >> writers;
    for (QSWriter& writer : writers)
        writer = QSWriter(CutPeerText(writer.GetName()), writer.GetColor(), writer.GetID());
    return writers;
}

std::uint64_t ReadRawSessionID(const std::vector<std::uint8_t>& payload) {
    // Gives 0 where SessionID would throw, and refuses a longer payload as well as a shorter one.
    if (payload.size() != 8)
        return 0;
    std::uint64_t wire = 0;
    std::memcpy(&wire, payload.data(), 8);
    return QSCollabFactory::NetworkToHost64(wire);
}
