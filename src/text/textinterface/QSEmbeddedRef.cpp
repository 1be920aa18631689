/*
 * Reads and writes the object's own part as five 32-bit integers, in the same order both ways.
 */
#include "text/textinterface/QSEmbeddedRef.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

void QSEmbeddedRef::Read(QSIStream& stream) {
    int32_t kind = kNone;
    int32_t width = 0;
    int32_t height = 0;
    int32_t baseline = 0;
    int32_t userData = 0;
    stream.ReadInt32(kind).ReadInt32(width).ReadInt32(height).ReadInt32(baseline).ReadInt32(
        userData);
    // The members change only after all five reads, so an exception from one leaves the object as
    // it was.
    mKind = kind;
    mSize = {width, height};
    mBaseline = baseline;
    mUserData = userData;
}

void QSEmbeddedRef::Write(QSOStream& stream) const {
    stream.WriteInt32(mKind)
        .WriteInt32(mSize.width)
        .WriteInt32(mSize.height)
        .WriteInt32(mBaseline)
        .WriteInt32(mUserData);
}
