#include "formats/import/QSTextImportLineReader.h"

#include "core/streams/QSIStream.h"
#include "core/strings/QSStringUtils.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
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

// The length of the block without a UTF-8 character that the block's end cuts, so that the
// character is read whole with the next block.
size_t WholeCharacters(const std::string& block) {
    const size_t size = block.size();
    for (size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(block[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        if (byte < 0xC0)
            return size;
        const size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        return needed > back ? size - back : size;
    }
    return size;
}

// Well-formed UTF-8 is hardly ever anything else, while the detection, which sees one block
// alone, may take a short one for Latin-1. A zero byte may be half of a UTF-16 character.
bool IsUTF8(const std::string& bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    const auto length = static_cast<int32_t>(bytes.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c <= 0)
            return false;
    }
    return true;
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
        block.resize(WholeCharacters(block));

    const std::vector<int> raw = BreaksOf(block);
    std::string converted = block;
    if (!mUTF8 && !IsUTF8(block))
        QSStringUtils::ConvertToUTF8(converted);
    std::vector<int> breaks = BreaksOf(converted);
    // A conversion that moved line ends around cannot be matched with the bytes read: the line
    // is taken as read.
    if (breaks.size() != raw.size()) {
        converted = block;
        breaks = raw;
    }
    std::string line;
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
