/*
 * Saves and restores the remembered offset; both methods must keep the same integer width.
 */
#include "script/text/QSDualDialogueObject.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

void QSDualDialogueObject::Read(QSIStream& stream) {
    stream.ReadInt32(mOffset);
}

void QSDualDialogueObject::Write(QSOStream& stream) const {
    stream.WriteInt32(mOffset);
}
