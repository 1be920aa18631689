#include "platform/printing/pdf/QKTrueTypeSubset.h"

#include "platform/printing/pdf/QKFontFile.h"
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
constexpr quint32 kTrueTypeVersion = 0x00010000;
constexpr size_t kHeadOffsetFormat = 50;
constexpr size_t kHheaMetricCount = 34;
constexpr size_t kMaxpGlyphCount = 4;

// Calls `component` with the glyph index of each component of a composite glyph; a simple or
// empty glyph has none. Stops at the end of the glyph's data.
template <typename Component> void ForEachComponent(std::string_view glyph, Component component) {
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

// 'glyf' with the kept glyphs' outlines, and its 'loca', short when the outlines allow.
struct Outlines {
    std::string mGlyf;
    std::string mLoca;
    bool mLongOffsets = false;
};

Outlines KeptOutlines(const QKTrueTypeFont& font, const std::vector<bool>& kept, size_t count) {
    Outlines outlines;
    size_t length = 0;
    for (size_t glyph = 0; glyph < count; ++glyph) {
        // Glyphs start at even offsets, so that short offsets (halved) can reach them.
        if (kept[glyph])
            length += (font.GetGlyph(quint32(glyph)).size() + 1) & ~size_t(1);
    }
    outlines.mGlyf.assign(length, '\0');
    outlines.mLongOffsets = length > 0x1fffe;
    const size_t entry = outlines.mLongOffsets ? 4 : 2;
    outlines.mLoca.assign((count + 1) * entry, '\0');
    size_t offset = 0;
    for (size_t glyph = 0; glyph <= count; ++glyph) {
        if (outlines.mLongOffsets)
            QKPutFontUInt32(outlines.mLoca, glyph * 4, quint32(offset));
        else
            QKPutFontUInt16(outlines.mLoca, glyph * 2, quint32(offset / 2));
        if (glyph < count && kept[glyph]) {
            const std::string_view data = font.GetGlyph(quint32(glyph));
            outlines.mGlyf.replace(offset, data.size(), data);
            offset += (data.size() + 1) & ~size_t(1);
        }
    }
    return outlines;
}

// The first `count` glyphs' 'hmtx', with the side bearings of those not kept zero: they mean
// nothing for a glyph without an outline, and zeros pack best.
std::string KeptMetrics(const QKTrueTypeFont& font, const std::vector<bool>& kept, size_t count,
                        size_t metrics) {
    const std::string& all = font.GetHorizontalMetrics();
    std::string hmtx = all.substr(0, metrics * 4 + (count - metrics) * 2);
    for (size_t glyph = 0; glyph < count; ++glyph) {
        const size_t bearing =
            glyph < metrics ? glyph * 4 + 2 : metrics * 4 + (glyph - metrics) * 2;
        if (!kept[glyph] && bearing + 2 <= hmtx.size())
            QKPutFontUInt16(hmtx, bearing, 0);
    }
    return hmtx;
}

} // namespace

std::vector<bool> QKGlyphsKept(const QKTrueTypeFont& font, const std::vector<quint8>& drawn) {
    const size_t count = size_t(font.GetGlyphCount());
    if (font.ForbidsSubsetting())
        return std::vector<bool>(count, true);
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
    // The glyphs after the last one kept are left out: no code shows them.
    size_t count = std::min(kept.size(), size_t(font.GetGlyphCount()));
    while (count > 1 && !kept[count - 1])
        --count;
    count = std::max<size_t>(count, 1);
    std::vector<bool> keep(kept.begin(),
                           kept.begin() + std::ptrdiff_t(std::min(count, kept.size())));
    keep.resize(count, false);
    const size_t metrics = std::min(size_t(font.GetHorizontalMetricCount()), count);

    const Outlines outlines = KeptOutlines(font, keep, count);
    const std::string hmtx = KeptMetrics(font, keep, count, metrics);
    std::string head = font.GetHead();
    QKPutFontUInt16(head, kHeadOffsetFormat, outlines.mLongOffsets ? 1 : 0);
    std::string hhea = font.GetHorizontalHeader();
    QKPutFontUInt16(hhea, kHheaMetricCount, quint32(metrics));
    std::string maxp = font.GetMaximumProfile();
    QKPutFontUInt16(maxp, kMaxpGlyphCount, quint32(count));

    // In the order of their tags, as the table directory must be.
    const std::array<QKFontTable, 9> all = {{
        {"cvt ", font.GetControlValues()},
        {"fpgm", font.GetFontProgram()},
        {"glyf", outlines.mGlyf},
        {"head", head},
        {"hhea", hhea},
        {"hmtx", hmtx},
        {"loca", outlines.mLoca},
        {"maxp", maxp},
        {"prep", font.GetControlValueProgram()},
    }};
    std::vector<QKFontTable> tables;
    for (const QKFontTable& table : all) {
        if (!table.mData.empty())
            tables.push_back(table);
    }
    return QKFontFile(kTrueTypeVersion, tables);
}
