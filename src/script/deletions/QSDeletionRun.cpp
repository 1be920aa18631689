/*
 * Stores and loads one run; both methods must keep the same field order, or offsets and revision
 * IDs would change places.
 */
#include "script/deletions/QSDeletionRun.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

void QSDeletionRun::Read(QSIStream& stream) {
    stream.ReadInt32(mLocation).ReadInt32(mRevisionID);
}

void QSDeletionRun::Write(QSOStream& stream) const {
    stream.WriteInt32(mLocation).WriteInt32(mRevisionID);
}
