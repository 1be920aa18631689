#include "platform/printing/pdf/QKTrueTypeSubset.h"

#include "platform/printing/pdf/QKTrueTypeFont.h"

#include <array>
#include <string_view>

namespace {

// The flags of a component of a composite glyph.
constexpr quint16 kArgumentsAreWords = 0x0001;
constexpr quint16 kHasScale = 0x0008;
constexpr quint16 kMoreComponents = 0x0020;
constexpr quint16 kHasXYScale = 0x0040;
constexpr quint16 kHasTwoByTwo = 0x0080;

constexpr size_t kGlyphHeaderLength = 10;
constexpr quint32 kChecksumMagic = 0xB1B0AFBA;
constexpr size_t kHeadChecksumAdjustment = 8;

// Calls `component` with the glyph index of each component of a composite glyph; a simple or
// empty glyph has none. Stops at the end of the glyph's data.
template <typename Component>
void ForEachComponent(std::string_view glyph, Component component) {
    if (glyph.size() < kGlyphHeaderLength || QKReadFontInt16(glyph, 0) >= 0)
        return;
    size_t at = kGlyphHeaderLength;
    quint16 flags = kMoreComponents;
    while ((flags & kMoreComponents) && at + 4 <= glyph.size()) {
        flags = QKReadFontUInt16(glyph, at);
        component(QKReadFontUInt16(glyph, at + 2));
        at += 4 + ((flags & kArgumentsAreWords) ? 4 : 2);
        if (flags & kHasScale)
            at += 2;
        else if (flags & kHasXYScale)
            at += 4;
        else if (flags & kHasTwoByTwo)
            at += 8;
    }
}

void AppendUInt16(std::string& out, quint32 value) {
    out += char((value >> 8) & 0xff);
    out += char(value & 0xff);
}

void AppendUInt32(std::string& out, quint32 value) {
    AppendUInt16(out, value >> 16);
    AppendUInt16(out, value & 0xffff);
}

void PutUInt32(std::string& out, size_t at, quint32 value) {
    for (int i = 0; i < 4; ++i)
        out[at + size_t(i)] = char((value >> (24 - 8 * i)) & 0xff);
}

// The sum of the data as big-endian 32-bit numbers, padded with zeros.
quint32 Checksum(std::string_view data) {
    quint32 sum = 0;
    size_t at = 0;
    for (; at + 4 <= data.size(); at += 4)
        sum += QKReadFontUInt32(data, at);
    if (at < data.size()) {
        quint32 last = 0;
        for (size_t i = 0; i < 4; ++i)
            last = (last << 8) | (at + i < data.size() ? quint8(data[at + i]) : 0u);
        sum += last;
    }
    return sum;
}

struct Table {
    std::string_view mTag;
    std::string_view mData;
};

} // namespace

std::vector<bool> QKGlyphsKept(const QKTrueTypeFont& font, const std::vector<quint8>& drawn) {
    const size_t count = size_t(font.GetGlyphCount());
    std::vector<bool> kept(count, false);
    std::vector<quint32> pending;
    const auto keep = [&](quint32 glyph) {
        // Each glyph is kept once, so a composite that names itself or a cycle ends here.
        if (glyph < count && !kept[glyph]) {
            kept[glyph] = true;
            pending.push_back(glyph);
        }
    };
    keep(0);
    for (size_t glyph = 0; glyph < drawn.size() && glyph < count; ++glyph) {
        if (drawn[glyph])
            keep(quint32(glyph));
    }
    while (!pending.empty()) {
        const quint32 glyph = pending.back();
        pending.pop_back();
        ForEachComponent(font.GetGlyph(glyph), keep);
    }
    return kept;
}

std::string QKTrueTypeSubset(const QKTrueTypeFont& font, const std::vector<bool>& kept) {
    const size_t count = size_t(font.GetGlyphCount());
    const bool longOffsets = font.HasLongOffsets();
    std::string glyf;
    std::string loca;
    loca.reserve((count + 1) * (longOffsets ? 4 : 2));
    const auto appendOffset = [&](size_t offset) {
        if (longOffsets)
            AppendUInt32(loca, quint32(offset));
        else
            AppendUInt16(loca, quint32(offset / 2));
    };
    for (size_t glyph = 0; glyph < count; ++glyph) {
        appendOffset(glyf.size());
        if (glyph < kept.size() && kept[glyph]) {
            glyf += font.GetGlyph(quint32(glyph));
            // Short offsets count words; the face's own are even, but keep it so.
            if (glyf.size() % 2)
                glyf += '\0';
        }
    }
    appendOffset(glyf.size());

    std::string head = font.GetHead();
    PutUInt32(head, kHeadChecksumAdjustment, 0);

    // In the order of their tags, as the table directory must be.
    const std::array<Table, 9> all = {{
        {"cvt ", font.GetControlValues()},
        {"fpgm", font.GetFontProgram()},
        {"glyf", glyf},
        {"head", head},
        {"hhea", font.GetHorizontalHeader()},
        {"hmtx", font.GetHorizontalMetrics()},
        {"loca", loca},
        {"maxp", font.GetMaximumProfile()},
        {"prep", font.GetControlValueProgram()},
    }};
    std::vector<Table> tables;
    for (const Table& table : all) {
        if (!table.mData.empty())
            tables.push_back(table);
    }

    quint32 power = 1;
    quint32 exponent = 0;
    while (power * 2 <= tables.size()) {
        power *= 2;
        ++exponent;
    }
    std::string out;
    AppendUInt32(out, 0x00010000);
    AppendUInt16(out, quint32(tables.size()));
    AppendUInt16(out, power * 16);
    AppendUInt16(out, exponent);
    AppendUInt16(out, quint32(tables.size()) * 16 - power * 16);

    size_t offset = 12 + tables.size() * 16;
    size_t headOffset = 0;
    for (const Table& table : tables) {
        out += table.mTag;
        AppendUInt32(out, Checksum(table.mData));
        AppendUInt32(out, quint32(offset));
        AppendUInt32(out, quint32(table.mData.size()));
        if (table.mTag == "head")
            headOffset = offset;
        offset += (table.mData.size() + 3) & ~size_t(3);
    }
    out.reserve(offset);
    for (const Table& table : tables) {
        out += table.mData;
        out.append((4 - table.mData.size() % 4) % 4, '\0');
    }
    PutUInt32(out, headOffset + kHeadChecksumAdjustment, kChecksumMagic - Checksum(out));
    return out;
}
