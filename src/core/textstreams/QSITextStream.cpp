/*
 * Parses text from the underlying byte stream, whose position is what carries over from one read
 * to the next. Number and word reads skip leading white space, line ends included, collect bytes
 * until one does not fit, and step back over that one so the next read sees it. ReadLine scans in
 * chunks instead and then seeks back to where the line ended.
 */
#include "core/textstreams/QSITextStream.h"

#include "core/bytestreams/QSStreamIMP.h"

#include <algorithm>

namespace {

constexpr int kChunk = 100;

// White space of the C locale, whatever locale the program runs in.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

bool QSITextStream::ReadChar(char& c) {
    QSStreamIMP& bytes = *GetImp();
    return bytes.Tell() < bytes.Size() && bytes.Read(&c, 1) == 1;
}

// Valid only right after a successful ReadChar, which moved the position on by one.
void QSITextStream::PutBack() {
    QSStreamIMP& bytes = *GetImp();
    bytes.Seek(bytes.Tell() - 1);
}

void QSITextStream::SkipWhitespace() {
    char c = 0;
    while (ReadChar(c)) {
        if (!IsSpace(c)) {
            PutBack();
            return;
        }
    }
}

QSIStream& QSITextStream::ReadInt8(int8_t& value) {
    char c = 0;
    // At the end of the text the target keeps its old value.
    if (ReadChar(c))
        value = static_cast<int8_t>(c);
    return *this;
}

QSIStream& QSITextStream::ReadInt16(int16_t& value) {
    int32_t number = 0;
    ReadInt32(number);
    // 70000 gives 4464, and the -1 of a missing number stays -1.
    value = static_cast<int16_t>(number & 0xFFFF);
    return *this;
}

QSIStream& QSITextStream::ReadInt32(int32_t& value) {
    SkipWhitespace();
    std::string token;
    char c = 0;
    while (ReadChar(c)) {
        // A sign counts only as the first character: "12-5" gives 12 and leaves "-5" for the next
        // read.
        const bool signFirst = token.empty() && (c == '-' || c == '+');
        if (!signFirst && !IsDigit(c)) {
            PutBack();
            break;
        }
        token += c;
    }
    value = QSString(token).ToInt();
    return *this;
}

QSIStream& QSITextStream::ReadQSString(QSString& value) {
    SkipWhitespace();
    std::string word;
    char c = 0;
    while (ReadChar(c)) {
        if (IsSpace(c)) {
            PutBack();
            break;
        }
        word += c;
    }
    value += QSString(std::move(word));
    return *this;
}

std::string QSITextStream::ReadLine() {
    int extraLineFeeds = 0;
    return ReadLine(extraLineFeeds);
}

std::string QSITextStream::ReadLine(int& extraLineFeeds) {
    QSStreamIMP& bytes = *GetImp();
    std::string line;
    const int start = bytes.Tell();
    char chunk[kChunk];
    for (;;) {
        const int count = std::min(bytes.Size() - bytes.Tell(), kChunk);
        if (count <= 0)
            break;
        const int read = bytes.Read(chunk, count);
        if (read <= 0)
            break;
        const char* begin = chunk;
        const char* end = chunk + read;
        const char* lineEnd =
            std::find_if(begin, end, [](char c) { return c == '\r' || c == '\n'; });
        line.append(begin, lineEnd);
        if (lineEnd != end)
            break;
    }
    // The last chunk may reach past the line: for "ab\r\ncd" all six bytes are read, and this
    // returns to the CR, two bytes after the start.
    bytes.Seek(start + static_cast<int>(line.size()));

    int lineFeeds = 0;
    char c = 0;
    while (ReadChar(c)) {
        if (c == '\n') {
            ++lineFeeds;
        } else if (c != '\r') {
            PutBack();
            break;
        }
    }
    // Three LFs give 2; CRs are not counted, so a run of CRs alone gives 0.
    extraLineFeeds = lineFeeds > 0 ? lineFeeds - 1 : 0;
    return line;
}
