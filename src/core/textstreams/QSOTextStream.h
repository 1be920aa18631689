// Writes plain text: numbers as decimal text and strings as their bytes, without the binary
// encodings of the data streams.
#pragma once

#include "core/streams/QSOStream.h"

#include <string>

class QSOTextStream : public QSOStream {
public:
    using QSOStream::QSOStream;

    // One raw byte.
    QSOStream& WriteInt8(int8_t value) override;
    QSOStream& WriteInt16(int16_t value) override;
    // Decimal, without leading zeros or spaces.
    QSOStream& WriteInt32(int32_t value) override;
    QSOStream& WriteString(const std::string& value) override;
    QSOStream& WriteQSString(const QSString& value) override;

    // The text and CR, then LF when lineFeed is set.
    virtual QSOStream& WriteLine(const std::string& text, bool lineFeed);
};
