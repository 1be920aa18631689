// Reads plain text: lines, decimal numbers and words, in place of the binary encodings of the
// data streams.
#pragma once

#include "core/streams/QSIStream.h"

#include <string>

class QSITextStream : public QSIStream {
public:
    using QSIStream::QSIStream;

    // One raw byte.
    QSIStream& ReadInt8(int8_t& value) override;
    // The low 16 bits of the number ReadInt32 reads.
    QSIStream& ReadInt16(int16_t& value) override;
    // Skips white space and reads an optional sign and digits; -1 when there is no number.
    // The first character after the number stays unread.
    QSIStream& ReadInt32(int32_t& value) override;
    // Skips white space and appends the following word to the target.
    QSIStream& ReadQSString(QSString& value) override;

    // The next line: a line ends at CR or LF, and the whole run of line ends after it is
    // consumed with it, so empty lines in the middle are skipped. At the end of the text the
    // line is empty.
    virtual std::string ReadLine();
    // As above; extraLineFeeds receives the number of LFs consumed beyond the first.
    std::string ReadLine(int& extraLineFeeds);

private:
    // Answers false at the end of the text.
    bool ReadChar(char& c);
    void PutBack();
    void SkipWhitespace();
};
