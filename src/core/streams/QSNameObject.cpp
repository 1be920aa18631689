/*
 * Stores a name as one length-prefixed string, and orders or matches two objects by handing both
 * names to the shared string helpers, which leave letter case out.
 */
#include "core/streams/QSNameObject.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSStringUtils.h"

void QSNameObject::Read(QSIStream& stream) {
    stream.ReadString(mName);
}

void QSNameObject::Write(QSOStream& stream) const {
    stream.WriteString(mName);
}

bool QSNameObject::LessNoCase(const QSNameObject& a, const QSNameObject& b) {
    return QSStringUtils::LessNoCase(a.mName, b.mName);
}

bool QSNameObject::EqualsNoCase(const QSNameObject& a, const QSNameObject& b) {
    return QSStringUtils::EqualsNoCase(a.mName, b.mName);
}
