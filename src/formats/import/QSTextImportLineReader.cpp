#include "formats/import/QSTextImportLineReader.h"

#include "core/streams/QSIStream.h"
#include "core/strings/QSStringUtils.h"
#include "formats/import/QSTextImportBytes.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

bool IsASCII(const std::string& bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Returns, line feeds and form feeds: a form feed starts a new page, so it ends a line too.
constexpr const char* kLineEndBytes = "\r\n\f";

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n' || c == '\f';
}

// The positions of the line-end bytes, in order.
std::vector<int> BreaksOf(const std::string& bytes) {
    std::vector<int> breaks;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (IsLineEnd(bytes[i]))
            breaks.push_back(static_cast<int>(i));
    }
    return breaks;
}

} // namespace

void QSTextImportLineReader::Rewind() {
    mPosition = 0;
    mBreaks = 0;
}

bool QSTextImportLineReader::AtEnd() const {
    return mPosition >= mStream.Size();
}

int QSTextImportLineReader::SkipLineEnds(const std::string& block, size_t first) {
    // A return and the line feed after it end one line, as a lone return or line feed does.
    size_t at = first;
    int ends = 0;
    while (at < block.size() && IsLineEnd(block[at])) {
        const bool pair = block[at] == '\r' && at + 1 < block.size() && block[at + 1] == '\n';
        at += pair ? 2 : 1;
        ++ends;
    }
    mBreaks += ends - 1;
    int next = mPosition + static_cast<int>(at);
    // The line feed of a pair that the block's end cut off.
    if (at == block.size() && block.back() == '\r' && next < mStream.Size()) {
        char after = 0;
        mStream.Seek(next);
        mStream.ReadBytes(&after, 1);
        if (after == '\n')
            ++next;
    }
    return next;
}

std::string QSTextImportLineReader::ReadLine(int& breakCount) {
    breakCount = mBreaks;
    mBreaks = 0;
    const int size = mStream.Size();
    if (mPosition >= size)
        return std::string();
    const int count = std::min(kBlockSize, size - mPosition);
    std::string block(static_cast<size_t>(count), '\0');
    mStream.Seek(mPosition);
    mStream.ReadBytes(block.data(), count);
    if (mPosition + count < size)
        block.resize(QSTextImportBytes::WholeCharacters(block));

    const size_t first = block.find_first_of(kLineEndBytes);
    const size_t lineEnd = first == std::string::npos ? block.size() : first;
    std::string line;
    if (QSTextImportBytes::IsUTF8(std::string_view(block).substr(0, lineEnd))) {
        // A line of UTF-8 reads the same whatever the rest of the block is.
        line = block.substr(0, lineEnd);
        mPosition = first == std::string::npos ? mPosition + static_cast<int>(block.size())
                                               : SkipLineEnds(block, first);
        return line;
    }
    const std::vector<int> raw = BreaksOf(block);
    std::string converted = block;
    if (!mUTF8)
        QSStringUtils::ConvertToUTF8(converted);
    std::vector<int> breaks = BreaksOf(converted);
    // A conversion that moved line ends around cannot be matched with the bytes read: the line
    // is taken as read.
    if (breaks.size() != raw.size()) {
        converted = block;
        breaks = raw;
    }
    if (raw.empty()) {
        line = converted;
        mPosition += static_cast<int>(block.size());
    } else {
        line = converted.substr(0, static_cast<size_t>(breaks.front()));
        mPosition = SkipLineEnds(block, static_cast<size_t>(raw.front()));
    }
    // Bytes that are no UTF-8 become replacement characters.
    if (!IsASCII(line))
        line = QSStringUtils::FromU16String(QSStringUtils::ToU16String(line));
    return line;
}
