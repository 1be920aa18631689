/*
 * Turns a list of identifiers into one byte string and back. Write and Read share the header's
 * sizes, so a change of layout has to reach both, and Read gives back the whole list or none of
 * it.
 */
#include "board/clipboard/QSItemBoxDragData.h"

#include <cstdint>

namespace {

void AppendInt32(std::string& bytes, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

uint32_t Int32At(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    // Goes through unsigned char because a byte of 0x80 or more could otherwise sign-extend and
    // set the higher bits.
    for (size_t n = 0; n < 4; ++n)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + n]);
    return value;
}

} // namespace

namespace QSItemBoxDragData {

std::string Write(const std::list<QSUUID>& ids) {
    std::string bytes;
    bytes.reserve(4 + ids.size() * kBytesPerIdentifier);
    AppendInt32(bytes, static_cast<uint32_t>(ids.size()));
    for (const QSUUID& id : ids) {
        AppendInt32(bytes, kIdentifierLength);
        bytes += QSUUIDTools::ToString(id);
    }
    return bytes;
}

std::optional<std::list<QSUUID>> Read(const std::string& bytes) {
    if (bytes.size() < 4)
        return std::nullopt;
    // Three identifiers need 4 + 3 * 40 = 124 bytes. A count of 0 with just 4 bytes gives an empty
    // list, which is not the same as none.
    const auto count = static_cast<int32_t>(Int32At(bytes, 0));
    // In 64 bits, so that no count can wrap round to the length.
    if (count < 0 || static_cast<uint64_t>(bytes.size()) !=
                         4 + static_cast<uint64_t>(count) * kBytesPerIdentifier)
        return std::nullopt;
    std::list<QSUUID> ids;
    for (size_t at = 4; at < bytes.size(); at += kBytesPerIdentifier) {
        if (Int32At(bytes, at) != kIdentifierLength)
            return std::nullopt;
        const std::string text = bytes.substr(at + 4, kIdentifierLength);
        QSUUID id = QSUUIDTools::Nil();
        // Turning the identifier back into text refuses a spelling that parses but that Write
        // would not produce.
        if (!QSUUIDTools::FromString(text, id) || QSUUIDTools::ToString(id) != text)
            return std::nullopt;
        ids.push_back(id);
    }
    return ids;
}

} // namespace QSItemBoxDragData
