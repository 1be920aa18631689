#include "script/speech/QSCharacter.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

void QSCharacter::Read(QSIStream& stream) {
    QSNameObject::Read(stream);
    stream.ReadString(mActor);
}

void QSCharacter::Write(QSOStream& stream) const {
    QSNameObject::Write(stream);
    stream.WriteString(mActor);
}
