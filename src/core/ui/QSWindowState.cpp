#include "core/ui/QSWindowState.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

void QSWindowState::Read(QSIStream& stream) {
    stream.ReadRect(mFrame);
    stream.ReadInt32(mWindowState);
    stream.ReadBool(mVisible);
}

void QSWindowState::Write(QSOStream& stream) const {
    stream.WriteRect(mFrame);
    stream.WriteInt32(mWindowState);
    stream.WriteBool(mVisible);
}
