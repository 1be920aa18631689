#include "script/pages/QSPageRun.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

void QSPageRun::Read(QSIStream& stream) {
    stream.ReadInt32(mStart).ReadInt32(mOrdinal).ReadInt32(mLevel).ReadString(mLabel);
}

void QSPageRun::Write(QSOStream& stream) const {
    stream.WriteInt32(mStart).WriteInt32(mOrdinal).WriteInt32(mLevel).WriteString(mLabel);
}
