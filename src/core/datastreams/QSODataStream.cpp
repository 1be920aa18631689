/*
 * Writes a signature and a link of -1, then appends records, going back to fill in the open link
 * whenever a typed one follows. mLinkPos carries the place of that link between writes, so the
 * header has to come first.
 */
#include "core/datastreams/QSODataStream.h"

#include "core/bytestreams/QSStreamIMP.h"
#include "core/datastreams/QSDataStreamSignatures.h"
#include "core/streams/QSStreamObject.h"

QSODataStream::QSODataStream(QSStreamIMP* imp) : QSOStream(imp) {
    Reset();
}

QSODataStream::QSODataStream(QSMemObject* memObject) : QSOStream(memObject) {
    Reset();
}

QSODataStream::QSODataStream(QSFileStream* fileStream) : QSOStream(fileStream) {
    Reset();
}

void QSODataStream::Reset() {
    WriteHeader(QSDataStreamSignatures::GetDocumentSignature());
}

void QSODataStream::ResetForTemplate() {
    WriteHeader(QSDataStreamSignatures::GetTemplateSignature());
}

void QSODataStream::WriteHeader(uint32_t signature) {
    QSOStream::Reset();
    WriteUInt32(signature);
    mLinkPos = Tell();
    WriteInt32(-1);
}

QSOStream& QSODataStream::WriteObject(const QSStreamObject& object) {
    const int32_t type = object.GetStreamType();
    if (type == QSStreamObject::kNoStreamType) {
        WriteInt32(-1).WriteInt32(-1);
        return QSOStream::WriteObject(object);
    }
    // The first typed record behind the header starts at 8: the link at 4 becomes 8, and mLinkPos
    // moves to 8.
    const int here = Tell();
    GetImp()->Seek(mLinkPos);
    WriteInt32(here);
    GetImp()->Seek(here);
    mLinkPos = Tell();
    WriteInt32(-1).WriteInt32(type);
    return QSOStream::WriteObject(object);
}
