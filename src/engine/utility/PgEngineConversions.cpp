// Conversions between 8-bit and 16-bit text with byte-order marks.
#include "engine/utility/PgEngineUtility.h"

#include "core/streams/QSIStream.h"

#include <cstring>
#include <utility>

namespace {

constexpr uint16_t kSwappedMark = 0xFEFF; // read in host order: the text is byte-swapped
constexpr uint16_t kHostMark = 0xFFFE;

bool IsMark(uint16_t unit) {
    return unit == kSwappedMark || unit == kHostMark;
}

uint16_t Swapped(uint16_t unit) {
    // The cast drops the bits shifted above 16: 0x1234 gives 0x123412 before it and 0x3412 after.
    return uint16_t((unit << 8) | (unit >> 8));
}

int16_t CharacterSet(const rozav_rec* rec) {
    // Without a record, or with the created state set, the bytes are converted with no particular
    // encoding.
    if (!rec || (rec->state_flags & kPgStateCreated))
        return QSIStream::kNoEncoding;
    switch (rec->text_code & 0x0FFFFF00) {
    case 0x100:
        return QSIStream::kWindows1252;
    case 0:
        return QSIStream::kMacRoman;
    default:
        return QSIStream::kNoEncoding;
    }
}

} // namespace

int64_t PgEngineBytesToUnicode(const uint8_t* bytes, uint16_t* units, font_record*, int64_t length,
                               rozav_rec* rec, style_info*) {
    if (length <= 0)
        return 0;
    // Only an even number of bytes at an even address is considered as 16-bit text; anything else
    // goes through the character set.
    if (length % 2 == 0 && reinterpret_cast<uintptr_t>(bytes) % 2 == 0) {
        uint16_t first;
        std::memcpy(&first, bytes, sizeof first);
        if (IsMark(first)) {
            // The mark is copied along with the text and counted, so 6 bytes give 3 units, the
            // mark among them. The move allows the two buffers to overlap.
            std::memmove(units, bytes, size_t(length));
            return length / 2;
        }
    }
    PgEngineEightBitToUnicode(bytes, units, length, rec);
    return length;
}

void PgEngineEightBitToUnicode(const uint8_t* bytes, uint16_t* units, int64_t length,
                               const rozav_rec* rec) {
    // From the last byte down, so that the bytes and the units may share a buffer.
    const int16_t encoding = CharacterSet(rec);
    // In a shared buffer, unit 3 covers bytes 6 and 7, which have been read by then, while bytes 0
    // to 2 are still intact.
    for (int64_t i = length; i-- > 0;)
        units[i] = QSIStream::ConvertLegacyChar(bytes[i], encoding);
}

int64_t PgEngineUnicodeToBytes(const uint16_t* units, uint8_t* bytes, font_record*, int64_t length,
                               rozav_rec*, style_info*) {
    if (length <= 0)
        return 0;
    int64_t from = 0;
    bool high = false;
    if (IsMark(units[0])) {
        high = units[0] == kSwappedMark;
        from = 1;
    }
    int64_t written = 0;
    for (int64_t i = from; i < length; ++i)
        bytes[written++] = uint8_t(high ? units[i] >> 8 : units[i] & 0xFF);
    // A leading mark is not written, so 5 units that begin with one give 4 bytes.
    return written;
}

int64_t PgEngineNormaliseUnicode(uint16_t* units, int64_t count, bool force_swap) {
    if (count <= 0)
        return 0;
    bool swap = force_swap;
    if (IsMark(units[0])) {
        swap = swap || units[0] == kSwappedMark;
        // The text moves down over the mark and the vacated last unit is cleared: 4 units with a
        // mark leave 3 and a 0 behind them.
        std::memmove(units, units + 1, size_t(count - 1) * sizeof(uint16_t));
        units[count - 1] = 0;
        --count;
    }
    if (swap)
        for (int64_t i = 0; i < count; ++i)
            units[i] = Swapped(units[i]);
    return count;
}
