/*
 * One check looks back at most three bytes from the block's end for the start of its last
 * character; the other decodes the whole block.
 */
#include "formats/import/QSTextImportBytes.h"

#include <unicode/utf8.h>

#include <cstdint>

size_t QSTextImportBytes::WholeCharacters(const std::string& block) {
    const size_t size = block.size();
    for (size_t back = 1; back <= 3 && back <= size; ++back) {
        const auto byte = static_cast<unsigned char>(block[size - back]);
        if ((byte & 0xC0) == 0x80)
            continue;
        if (byte < 0xC0)
            return size;
        const size_t needed = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        // A block ending in E2 82 finds E2 two bytes back; three are needed, so both are left off.
        return needed > back ? size - back : size;
    }
    return size;
}

bool QSTextImportBytes::IsUTF8(std::string_view block) {
    const auto* data = reinterpret_cast<const uint8_t*>(block.data());
    const auto length = static_cast<int32_t>(block.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U8_NEXT(data, i, length, c);
        if (c <= 0)
            return false;
    }
    return true;
}
