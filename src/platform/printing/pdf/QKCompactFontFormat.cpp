#include "platform/printing/pdf/QKCompactFontFormat.h"

#include "platform/printing/pdf/QKTrueTypeFont.h"

#include <cstddef>
#include <optional>

namespace {

constexpr size_t kHeaderLength = 4;

// The operators of a top dictionary this look needs.
constexpr int kCharset = 15;
constexpr int kCharStrings = 17;
constexpr int kEscape = 12;
constexpr int kRegistryOrderingSupplement = 0x0c1e;

// The charsets a program may name by number instead of holding one.
constexpr size_t kPredefinedCharsets = 3;

// An index: a count, the size of its offsets, the offsets, and the data they cut into pieces.
struct Index {
    size_t mCount = 0;
    // The first piece's data, and the end of the index.
    size_t mData = 0;
    size_t mEnd = 0;
    size_t mOffsetSize = 0;
    size_t mOffsets = 0;
};

std::optional<Index> ReadIndex(std::string_view cff, size_t at) {
    if (at > cff.size() || cff.size() - at < 2)
        return std::nullopt;
    Index index;
    index.mCount = QKReadFontUInt16(cff, at);
    if (index.mCount == 0) {
        index.mEnd = index.mData = at + 2;
        return index;
    }
    if (cff.size() - at < 3)
        return std::nullopt;
    index.mOffsetSize = quint8(cff[at + 2]);
    if (index.mOffsetSize < 1 || index.mOffsetSize > 4)
        return std::nullopt;
    index.mOffsets = at + 3;
    const size_t offsetsLength = (index.mCount + 1) * index.mOffsetSize;
    if (offsetsLength > cff.size() - index.mOffsets)
        return std::nullopt;
    // Offsets count from 1, the byte before the data.
    index.mData = index.mOffsets + offsetsLength - 1;
    size_t previous = 1;
    for (size_t i = 0; i <= index.mCount; ++i) {
        size_t offset = 0;
        for (size_t byte = 0; byte < index.mOffsetSize; ++byte)
            offset = (offset << 8) | quint8(cff[index.mOffsets + i * index.mOffsetSize + byte]);
        if (offset < previous || offset > cff.size() - index.mData)
            return std::nullopt;
        previous = offset;
    }
    index.mEnd = index.mData + previous;
    return index;
}

// The piece of the index, checked to lie within it by ReadIndex.
std::string_view Piece(std::string_view cff, const Index& index, size_t piece) {
    const auto offset = [&](size_t i) {
        size_t value = 0;
        for (size_t byte = 0; byte < index.mOffsetSize; ++byte)
            value = (value << 8) | quint8(cff[index.mOffsets + i * index.mOffsetSize + byte]);
        return value;
    };
    const size_t start = offset(piece);
    return cff.substr(index.mData + start, offset(piece + 1) - start);
}

// What the top dictionary says of the glyphs: the offsets of the charset and of the glyphs'
// index, and whether the program is CID-keyed.
struct TopDictionary {
    std::optional<size_t> mCharStrings;
    size_t mCharset = 0;
    bool mCIDKeyed = false;
};

std::optional<TopDictionary> ReadTopDictionary(std::string_view dictionary) {
    TopDictionary top;
    // The last operand before each operator: the offsets are single integers.
    std::optional<long> operand;
    size_t at = 0;
    while (at < dictionary.size()) {
        const int byte = quint8(dictionary[at]);
        const size_t left = dictionary.size() - at;
        if (byte <= 21) {
            int op = byte;
            if (byte == kEscape) {
                if (left < 2)
                    return std::nullopt;
                op = (byte << 8) | quint8(dictionary[at + 1]);
                ++at;
            }
            ++at;
            if (op == kRegistryOrderingSupplement)
                top.mCIDKeyed = true;
            if ((op == kCharStrings || op == kCharset) && (!operand || *operand < 0))
                return std::nullopt;
            if (op == kCharStrings)
                top.mCharStrings = size_t(*operand);
            if (op == kCharset)
                top.mCharset = size_t(*operand);
            operand.reset();
        } else if (byte == 28) {
            if (left < 3)
                return std::nullopt;
            operand = QKReadFontInt16(dictionary, at + 1);
            at += 3;
        } else if (byte == 29) {
            if (left < 5)
                return std::nullopt;
            operand = qint32(QKReadFontUInt32(dictionary, at + 1));
            at += 5;
        } else if (byte == 30) {
            // A real number, in nibbles up to the one of 0xf; no offset is one.
            ++at;
            while (at < dictionary.size() && (quint8(dictionary[at]) & 0x0f) != 0x0f &&
                   (quint8(dictionary[at]) & 0xf0) != 0xf0)
                ++at;
            if (at == dictionary.size())
                return std::nullopt;
            ++at;
            operand.reset();
        } else if (byte >= 32 && byte <= 246) {
            operand = byte - 139;
            ++at;
        } else if (byte >= 247 && byte <= 254) {
            if (left < 2)
                return std::nullopt;
            const int next = quint8(dictionary[at + 1]);
            operand =
                byte <= 250 ? (byte - 247) * 256 + next + 108 : -(byte - 251) * 256 - next - 108;
            at += 2;
        } else {
            return std::nullopt;
        }
    }
    return top;
}

// Whether the charset at the offset gives glyph 1 CID 1, glyph 2 CID 2... up to the last glyph.
bool CIDsAreIndexes(std::string_view cff, size_t at, size_t glyphCount) {
    if (at < kPredefinedCharsets || at >= cff.size())
        return false;
    const int format = quint8(cff[at++]);
    size_t glyph = 1;
    if (format == 0) {
        for (; glyph < glyphCount; ++glyph, at += 2) {
            if (at + 2 > cff.size() || QKReadFontUInt16(cff, at) != glyph)
                return false;
        }
        return true;
    }
    if (format != 1 && format != 2)
        return false;
    const size_t rangeLength = format == 1 ? 3 : 4;
    while (glyph < glyphCount) {
        if (at + rangeLength > cff.size() || QKReadFontUInt16(cff, at) != glyph)
            return false;
        const size_t left = format == 1 ? quint8(cff[at + 2]) : QKReadFontUInt16(cff, at + 2);
        glyph += left + 1;
        at += rangeLength;
    }
    return true;
}

} // namespace

bool QKShowsGlyphsByIndex(std::string_view cff, int glyphCount) {
    if (cff.size() < kHeaderLength || cff[0] != 1 || quint8(cff[2]) < kHeaderLength ||
        glyphCount <= 0)
        return false;
    const std::optional<Index> names = ReadIndex(cff, quint8(cff[2]));
    if (!names || names->mCount == 0)
        return false;
    const std::optional<Index> tops = ReadIndex(cff, names->mEnd);
    if (!tops || tops->mCount == 0)
        return false;
    const std::optional<TopDictionary> top = ReadTopDictionary(Piece(cff, *tops, 0));
    if (!top || !top->mCharStrings)
        return false;
    const std::optional<Index> glyphs = ReadIndex(cff, *top->mCharStrings);
    if (!glyphs || glyphs->mCount != size_t(glyphCount))
        return false;
    return !top->mCIDKeyed || CIDsAreIndexes(cff, top->mCharset, size_t(glyphCount));
}
