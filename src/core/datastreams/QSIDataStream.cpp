/*
 * Reads a signature and a first link, then records, either one after another or by following their
 * links. Rewind rereads the header at mHeaderOffset, so data behind a prefix needs a successful
 * LocateHeader before FindObject can follow its chain. Reading and searching share one stream
 * position.
 */
#include "core/datastreams/QSIDataStream.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSStreamIMP.h"
#include "core/datastreams/QSDataStreamSignatures.h"
#include "core/streams/QSStreamObject.h"

namespace {
constexpr int kHeaderSize = 8;
constexpr int kPrefixSize = 128;
constexpr int kRecordHeaderSize = 12;

bool IsSignature(uint32_t value, bool templateOnly) {
    if (value == QSDataStreamSignatures::GetTemplateSignature())
        return true;
    return !templateOnly && value == QSDataStreamSignatures::GetDocumentSignature();
}
} // namespace

QSIDataStream::QSIDataStream(QSStreamIMP* imp) : QSIStream(imp) {
    Rewind();
}

QSIDataStream::QSIDataStream(QSMemObject* memObject) : QSIStream(memObject) {
    Rewind();
}

QSIDataStream::QSIDataStream(QSFileStream* fileStream) : QSIStream(fileStream) {
    Rewind();
}

void QSIDataStream::Rewind() {
    QSIStream::Rewind();
    // Stays -1 when the data is too short, which FindObject takes for an empty chain.
    mNextLink = -1;
    // Data too short for a header is no data stream; the owner's checks say so.
    if (Size() < mHeaderOffset + kHeaderSize)
        return;
    if (mHeaderOffset != 0)
        GetImp()->Seek(mHeaderOffset);
    // Read just to step over it; the value is not checked here.
    int32_t signature = 0;
    ReadInt32(signature).ReadInt32(mNextLink);
}

QSIStream& QSIDataStream::ReadObject(QSStreamObject& object) {
    // Both are dropped, since reading in order needs neither; mNextLink keeps its value.
    int32_t link = -1;
    int32_t type = -1;
    ReadInt32(link).ReadInt32(type);
    return QSIStream::ReadObject(object);
}

bool QSIDataStream::ReadSignatureAt(int offset, bool templateOnly) {
    // The base version, because this class's own would go on to read the header at mHeaderOffset.
    QSIStream::Rewind();
    if (Size() < offset + kHeaderSize)
        return false;
    GetImp()->Seek(offset);
    int32_t signature = 0;
    ReadInt32(signature);
    return IsSignature(static_cast<uint32_t>(signature), templateOnly);
}

bool QSIDataStream::IsDocumentStream() {
    const bool found = ReadSignatureAt(0, false);
    Rewind();
    return found;
}

bool QSIDataStream::IsTemplateStream() {
    const bool found = ReadSignatureAt(0, true);
    Rewind();
    return found;
}

bool QSIDataStream::LocateHeader() {
    for (const int offset : {0, kPrefixSize}) {
        if (offset != 0 && Size() <= kPrefixSize)
            break;
        if (ReadSignatureAt(offset, false)) {
            mHeaderOffset = offset;
            mNextLink = -1;
            // ReadSignatureAt stopped right behind the signature, so the link comes next.
            ReadInt32(mNextLink);
            return true;
        }
    }
    mHeaderOffset = 0;
    Rewind();
    return false;
}

bool QSIDataStream::FindObject(QSStreamObject& object, int32_t streamType) {
    Rewind();
    // Starts at 7, so the lowest link accepted is 8, right behind the header. With mHeaderOffset
    // 128, a link of 8 seeks to 136 and needs at least 148 bytes of data.
    int32_t previous = kHeaderSize - 1;
    while (mNextLink != -1) {
        // Links only ever point forward, to a whole record header; anything else is forged
        // and would otherwise loop or seek outside the data.
        if (mNextLink <= previous ||
            int64_t{mHeaderOffset} + mNextLink + kRecordHeaderSize > Size())
            throw QSException("Corrupted file", 0);
        previous = mNextLink;
        GetImp()->Seek(mHeaderOffset + mNextLink);
        int32_t type = -1;
        ReadInt32(mNextLink).ReadInt32(type);
        if (type == streamType) {
            QSIStream::ReadObject(object);
            return true;
        }
    }
    return false;
}
