// The payloads of the session protocol, in the data streams' forms: strings with a 32-bit
// big-endian length, flags as 16-bit values, session IDs as 8 bytes most significant first,
// colours and writers in their stream forms. Readers throw QSException for a payload that ends
// early, and cut every name and title to kMaxPeerTextBytes.
#pragma once

#include "core/documents/QSWriter.h"
#include "core/prefs/QSColor.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QSIStream;
class QSMemObject;
class QSOStream;

class QSCollabPayloadWriter {
public:
    QSCollabPayloadWriter();
    ~QSCollabPayloadWriter();
    QSCollabPayloadWriter& String(const std::string& text);
    QSCollabPayloadWriter& Flag(bool flag);
    QSCollabPayloadWriter& SessionID(std::uint64_t id);
    QSCollabPayloadWriter& Color(const QSColor& color);
    QSCollabPayloadWriter& Writer(const QSWriter& writer);
    QSCollabPayloadWriter& Writers(const std::vector<QSWriter>& writers);
    std::vector<std::uint8_t> Bytes() const;

private:
    std::unique_ptr<QSMemObject> mMemory;
    std::unique_ptr<QSOStream> mStream;
};

class QSCollabPayloadReader {
public:
    explicit QSCollabPayloadReader(const std::vector<std::uint8_t>& payload);
    ~QSCollabPayloadReader();
    // A name or title from a peer, cut to the limit.
    std::string String();
    bool Flag();
    std::uint64_t SessionID();
    QSColor Color();
    QSWriter Writer();
    std::vector<QSWriter> Writers();

private:
    std::unique_ptr<QSMemObject> mMemory;
    std::unique_ptr<QSIStream> mStream;
};

// A raw 8-byte session ID; 0 when the payload is not eight bytes.
std::uint64_t ReadRawSessionID(const std::vector<std::uint8_t>& payload);
