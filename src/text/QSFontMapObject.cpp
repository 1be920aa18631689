/*
 * Streams a font name and then its replacement; Read must take the strings in the order Write puts
 * them.
 */
#include "text/QSFontMapObject.h"

#include "core/QSIStream.h"
#include "core/QSOStream.h"

void QSFontMapObject::Read(QSIStream& stream) {
    stream.ReadString(mFontName);
    stream.ReadString(mReplacementName);
}

void QSFontMapObject::Write(QSOStream& stream) const {
    stream.WriteString(mFontName);
    stream.WriteString(mReplacementName);
}
