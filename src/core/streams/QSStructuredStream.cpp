/*
 * Stores an object as a type code, a total length and a run of members, each with a key and a
 * length before its bytes. The members come from the lists that GetWriteFunctors and
 * GetReadFunctors return. Write learns a length only after the data is out, so it leaves a
 * placeholder and seeks back to fill it in. Read walks the same layout and hands each member to
 * the readers with its key.
 */
#include "core/streams/QSStructuredStream.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSStreamIMP.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

namespace {
[[noreturn]] void ThrowCorrupted() {
    throw QSException("Corrupted file", 0);
}
} // namespace

void QSStructuredStream::Write(QSOStream& stream) const {
    stream.WriteInt32(GetStreamType());
    const int totalPosition = stream.Tell();
    stream.WriteInt32(-1);
    const int membersStart = stream.Tell();
    for (const WriteFunctor& member : GetWriteFunctors()) {
        stream.WriteUInt32(static_cast<uint32_t>(member.key));
        const int lengthPosition = stream.Tell();
        stream.WriteInt32(-1);
        const int dataStart = stream.Tell();
        member.write(stream);
        const int dataEnd = stream.Tell();
        stream.Seek(lengthPosition);
        stream.WriteInt32(dataEnd - dataStart);
        stream.Seek(dataEnd);
    }
    const int end = stream.Tell();
    stream.Seek(totalPosition);
    // The total leaves out the type code and itself but counts the eight bytes of key and length
    // before each member: members of 4 and 10 bytes give 12 + 18 = 30.
    stream.WriteInt32(end - membersStart);
    stream.Seek(end);
}

void QSStructuredStream::Read(QSIStream& stream) {
    const int start = stream.Tell();
    int32_t code = 0;
    stream.ReadInt32(code);
    if (code != GetStreamType()) {
        stream.Seek(start);
        return;
    }
    std::vector<ReadFunctor> readers = GetReadFunctors();
    int32_t total = -1;
    stream.ReadInt32(total);
    if (total > stream.GetReadEnd() - stream.Tell())
        ThrowCorrupted();
    // Kept in 64 bits so that adding a length near the int32 limit cannot overflow before it is
    // compared with the total.
    int64_t consumed = 0;
    while (consumed < total) {
        int32_t key = 0;
        int32_t length = 0;
        stream.ReadInt32(key).ReadInt32(length);
        consumed += 8;
        // A member must lie inside the structure: a negative or overlong length is forged.
        if (length < 0 || consumed + length > total)
            ThrowCorrupted();
        // An empty member calls no reader, so its field stays as it was.
        if (length > 0) {
            const int32_t memberEnd = stream.Tell() + length;
            // The loop does not stop at the first match: readers that share a key run in list
            // order, each starting where the one before it stopped.
            for (const ReadFunctor& reader : readers) {
                if (reader.key != key)
                    continue;
                const QSIStream::ReadLimitScope member(stream, memberEnd);
                reader.read(stream);
            }
            // Whatever the readers left of the member is skipped.
            if (stream.Tell() != memberEnd)
                stream.GetImp()->Seek(memberEnd);
        }
        consumed += length;
    }
}
