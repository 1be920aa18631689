#include "text/formats/QSFontMapObject.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

void QSFontMapObject::Read(QSIStream& stream) {
    stream.ReadString(mFontName);
    stream.ReadString(mReplacementName);
}

void QSFontMapObject::Write(QSOStream& stream) const {
    stream.WriteString(mFontName);
    stream.WriteString(mReplacementName);
}
