/*
 * Saves and restores the card settings as one fixed sequence of values, so Write and Read must
 * change together and keep the same order.
 */
#include "script/text/QSIndexCardPrefs.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

QSIndexCardPrefs::QSIndexCardPrefs() {
    mCardFont.SetSize(9);
}

void QSIndexCardPrefs::Write(QSOStream& stream) const {
    stream.WriteObject(mCardFont);
    stream.WriteInt32(mFirstNumber);
    stream.WriteInt32(mSecondNumber);
    // Fills the slot that Read skips; without it the window state and the flag would be read from
    // the wrong place.
    stream.WriteBool(false);
    stream.WriteObject(mWindowState);
    stream.WriteBool(mFlag);
}

void QSIndexCardPrefs::Read(QSIStream& stream) {
    // Into a fresh record, so that damage part-way leaves these settings as they were.
    QSIndexCardPrefs read;
    stream.ReadObject(read.mCardFont);
    stream.ReadInt32(read.mFirstNumber);
    stream.ReadInt32(read.mSecondNumber);
    bool ignored = false;
    stream.ReadBool(ignored);
    stream.ReadObject(read.mWindowState);
    stream.ReadBool(read.mFlag);
    *this = read;
}
