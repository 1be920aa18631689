/*
 * Reads and writes a window's frame, state and visibility as consecutive untagged fields, so Read
 * and Write must keep the same order and types.
 */
#include "core/QSWindowState.h"

#include "core/QSIStream.h"
#include "core/QSOStream.h"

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
