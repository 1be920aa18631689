/*
 * Builds a font file in one string from tables the caller holds as views, which must stay valid
 * until the string is returned. A first pass over the tables finds the offsets, so that the
 * directory can be written ahead of the data it points to. The adjustment in 'head' is patched
 * last, since it depends on the sum of the whole file. The program of a CFF face goes through the
 * same assembly, with the tables the face has.
 */
#include "platform/printing/pdf/QKFontFile.h"

#include "platform/printing/pdf/QKTrueTypeFont.h"

#include <array>

namespace {

constexpr quint32 kOpenTypeVersion = 0x4F54544F; // "OTTO"
constexpr quint32 kChecksumMagic = 0xB1B0AFBA;
constexpr size_t kHeadChecksumAdjustment = 8;

void AppendUInt16(std::string& out, quint32 value) {
    out += char((value >> 8) & 0xff);
    out += char(value & 0xff);
}

void AppendUInt32(std::string& out, quint32 value) {
    AppendUInt16(out, value >> 16);
    AppendUInt16(out, value & 0xffff);
}

// The sum of the data as big-endian 32-bit numbers, padded with zeros.
quint32 Checksum(std::string_view data) {
    quint32 sum = 0;
    size_t at = 0;
    for (; at + 4 <= data.size(); at += 4)
        sum += QKReadFontUInt32(data, at);
    // One to three bytes left over fill the high end of the last number: 12 34 counts as
    // 0x12340000.
    if (at < data.size()) {
        quint32 last = 0;
        for (size_t i = 0; i < 4; ++i)
            last = (last << 8) | (at + i < data.size() ? quint8(data[at + i]) : 0u);
        sum += last;
    }
    return sum;
}

} // namespace

std::string QKFontFile(quint32 version, const std::vector<QKFontTable>& tables) {
    quint32 power = 1;
    quint32 exponent = 0;
    // Finds the largest power of two not above the number of tables, for the directory's search
    // fields: 9 tables give 8 and 3, so the fields are 128, 3 and 16.
    while (power * 2 <= tables.size()) {
        power *= 2;
        ++exponent;
    }
    std::string out;
    AppendUInt32(out, version);
    AppendUInt16(out, quint32(tables.size()));
    AppendUInt16(out, power * 16);
    AppendUInt16(out, exponent);
    AppendUInt16(out, quint32(tables.size()) * 16 - power * 16);

    // The header takes 12 bytes and each directory entry 16: with 9 tables the first one starts at
    // 156. No table can start at 0, so a zero in head means that there is no adjustment to patch.
    size_t start = 12 + tables.size() * 16;
    size_t head = 0;
    for (const QKFontTable& table : tables) {
        if (table.mTag == "head" && table.mData.size() >= kHeadChecksumAdjustment + 4)
            head = start;
        // Rounds up to a multiple of four: 54 bytes take 56.
        start += (table.mData.size() + 3) & ~size_t(3);
    }
    out.reserve(start);
    start = 12 + tables.size() * 16;
    for (const QKFontTable& table : tables) {
        out += table.mTag;
        // The checksum of 'head' is taken with its adjustment zero.
        quint32 checksum = Checksum(table.mData);
        // Sums wrap at 32 bits and the adjustment lies on a four-byte boundary, so subtracting it
        // equals summing with zero there.
        if (head == start)
            checksum -= QKReadFontUInt32(table.mData, kHeadChecksumAdjustment);
        AppendUInt32(out, checksum);
        AppendUInt32(out, quint32(start));
        // The length leaves the padding out.
        AppendUInt32(out, quint32(table.mData.size()));
        start += (table.mData.size() + 3) & ~size_t(3);
    }
    for (const QKFontTable& table : tables) {
        out += table.mData;
        // The outer remainder keeps a table of aligned length from gaining four zeros.
        out.append((4 - table.mData.size() % 4) % 4, '\0');
    }
    if (head) {
        // The table's old adjustment was copied in with its data and must be cleared before the
        // sum is taken. With the new one in place the whole file sums to the magic number.
        QKPutFontUInt32(out, head + kHeadChecksumAdjustment, 0);
        QKPutFontUInt32(out, head + kHeadChecksumAdjustment, kChecksumMagic - Checksum(out));
    }
    return out;
}

std::string QKOpenTypeProgram(const QKTrueTypeFont& font) {
    // In the order of their tags, capitals first, as the table directory must be.
    const std::array<QKFontTable, 9> all = {{
        {"CFF ", font.GetCompactFontFormat()},
        {"OS/2", font.GetWindowsMetrics()},
        {"cmap", font.GetCharacterMap()},
        {"head", font.GetHead()},
        {"hhea", font.GetHorizontalHeader()},
        {"hmtx", font.GetHorizontalMetrics()},
        {"maxp", font.GetMaximumProfile()},
        {"name", font.GetNames()},
        {"post", font.GetPostScriptTable()},
    }};
    std::vector<QKFontTable> tables;
    for (const QKFontTable& table : all) {
        if (!table.mData.empty())
            tables.push_back(table);
    }
    return QKFontFile(kOpenTypeVersion, tables);
}
