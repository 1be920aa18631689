/*
 * Streams a note definition and builds its label, keeping the marker within a signed 8-bit
 * character although the stream gives it 32 bits.
 */
#include "script/notes/QSNoteMarker.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

QSNoteMarker::QSNoteMarker(const std::string& name, char marker, std::int32_t number,
                           const QSColor& color)
    : QSNameObject(name), mMarkerChar(static_cast<signed char>(marker)), mNumber(number),
      mColor(color) {}

void QSNoteMarker::Read(QSIStream& stream) {
    QSNameObject::Read(stream);
    std::int32_t marker = mMarkerChar;
    stream.ReadInt32(marker);
    // The setter narrows what was read: a stored 289 becomes 33, which is '!'.
    SetMarkerChar(marker);
    stream.ReadInt32(mNumber);
    mColor.ReadFromStream(stream);
}

void QSNoteMarker::Write(QSOStream& stream) const {
    QSNameObject::Write(stream);
    stream.WriteInt32(mMarkerChar);
    stream.WriteInt32(mNumber);
    mColor.WriteToStream(stream);
}

std::string QSNoteMarker::GetLabel() const {
    std::string label = "[";
    // Without this test a zero marker would put a NUL character between the brackets.
    if (mMarkerChar != 0)
        label += static_cast<char>(mMarkerChar);
    return label + "] - " + GetName();
}
