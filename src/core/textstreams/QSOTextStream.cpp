/*
 * Turns each value into text bytes and passes them to WriteBytes, with no separator or length
 * added, so callers must write whatever keeps neighbouring values apart.
 */
#include "core/textstreams/QSOTextStream.h"

QSOStream& QSOTextStream::WriteInt8(int8_t value) {
    return WriteBytes(&value, 1);
}

QSOStream& QSOTextStream::WriteInt16(int16_t value) {
    // Widening keeps the sign, so -5 is written as "-5".
    return WriteInt32(value);
}

QSOStream& QSOTextStream::WriteInt32(int32_t value) {
    return WriteString(std::to_string(value));
}

QSOStream& QSOTextStream::WriteString(const std::string& value) {
    return WriteBytes(value.data(), static_cast<int>(value.size()));
}

QSOStream& QSOTextStream::WriteQSString(const QSString& value) {
    return WriteBytes(value.Data(), value.GetLength());
}

QSOStream& QSOTextStream::WriteLine(const std::string& text, bool lineFeed) {
    WriteString(text);
    return WriteString(lineFeed ? "\r\n" : "\r");
}
