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

// The positions of the returns and line feeds, in order.
std::vector<int> BreaksOf(const std::string& bytes) {
    std::vector<int> breaks;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n')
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

    const size_t first = block.find_first_of("\r\n");
    const size_t lineEnd = first == std::string::npos ? block.size() : first;
    std::string line;
    if (QSTextImportBytes::IsUTF8(std::string_view(block).substr(0, lineEnd))) {
        // A line of UTF-8 reads the same whatever the rest of the block is.
        line = block.substr(0, lineEnd);
        if (first == std::string::npos) {
            mPosition += static_cast<int>(block.size());
            return line;
        }
        size_t last = first;
        while (last + 1 < block.size() && (block[last + 1] == '\r' || block[last + 1] == '\n')) {
            ++mBreaks;
            ++last;
        }
        mPosition += static_cast<int>(last) + 1;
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
        size_t last = 0;
        while (last + 1 < breaks.size() && breaks[last + 1] == breaks[last] + 1) {
            ++mBreaks;
            ++last;
        }
        mPosition += raw[last] + 1;
    }
    // Bytes that are no UTF-8 become replacement characters.
    if (!IsASCII(line))
        line = QSStringUtils::FromU16String(QSStringUtils::ToU16String(line));
    return line;
}
