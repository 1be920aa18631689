/*
 * Reads a face's tables through a callback and accepts the face only when its licence bits allow
 * embedding and the lengths, counts and offsets agree. The order matters: the licence comes first,
 * then the tables of fixed layout, whose counts are needed to check the metrics and outlines. Any
 * failure yields null, so no half-read font gets out, and the getters can index the tables with
 * only a check of the glyph number. Optional tables that are missing or short leave defaults in
 * place.
 */
#include "platform/printing/pdf/QKTrueTypeFont.h"

#include "platform/printing/pdf/QKCompactFontFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// The least length accepted for each table. The fixed offsets read below stay within them: the
// last byte read is 51 in 'head', 35 in 'hhea', 5 in 'maxp' and 15 in 'post'.
constexpr size_t kHeadLength = 54;
constexpr size_t kHheaLength = 36;
constexpr size_t kMaxpLength = 6;
constexpr size_t kPostLength = 16;

// OS/2 fsType: a restricted licence forbids embedding unless a less restrictive bit is also set;
// bitmap-only embedding forbids embedding outlines.
constexpr quint16 kRestrictedLicence = 0x0002;
constexpr quint16 kPreviewAndPrint = 0x0004;
constexpr quint16 kEditable = 0x0008;
constexpr quint16 kNoSubsetting = 0x0100;
constexpr quint16 kBitmapOnly = 0x0200;

// A table too short to hold the licence bits counts as no ban.
bool ForbidsEmbedding(std::string_view os2) {
    if (os2.size() < 10)
        return false;
    const quint16 type = QKReadFontUInt16(os2, 8);
    if (type & kBitmapOnly)
        return true;
    // 0x0002 alone forbids embedding, while 0x0006 allows it because the preview and print bit is
    // also set.
    return (type & kRestrictedLicence) && !(type & (kPreviewAndPrint | kEditable));
}

// The name of id 6 in one platform's records: Windows' as UTF-16BE, Macintosh's as Roman bytes.
std::string PostScriptName(std::string_view table, quint16 platform) {
    if (table.size() < 6)
        return {};
    const size_t count = QKReadFontUInt16(table, 2);
    const size_t strings = QKReadFontUInt16(table, 4);
    // The header takes 6 bytes and each record 12, so this one check covers the reads of all
    // records in the loop.
    if (6 + count * 12 > table.size())
        return {};
    for (size_t i = 0; i < count; ++i) {
        const size_t record = 6 + i * 12;
        if (QKReadFontUInt16(table, record) != platform || QKReadFontUInt16(table, record + 6) != 6)
            continue;
        const size_t length = QKReadFontUInt16(table, record + 8);
        const size_t start = strings + QKReadFontUInt16(table, record + 10);
        // A record whose text lies outside the table is passed over, since a later one may still
        // be usable.
        if (start + length > table.size())
            continue;
        const size_t step = platform == 3 ? 2 : 1;
        std::u16string text;
        // An odd byte at the end of a UTF-16 name is ignored: 5 bytes give two units.
        for (size_t at = start; at + step <= start + length; at += step)
            text += char16_t(step == 2 ? QKReadFontUInt16(table, at) : quint8(table[at]));
        const std::string name = QKPostScriptName(text);
        if (!name.empty())
            return name;
    }
    return {};
}

} // namespace

std::unique_ptr<const QKTrueTypeFont> QKTrueTypeFont::Read(const TableReader& read) {
    std::unique_ptr<QKTrueTypeFont> font(new QKTrueTypeFont);
    if (!font->ReadTables(read))
        return nullptr;
    return font;
}

bool QKTrueTypeFont::ReadTables(const TableReader& read) {
    mOS2 = read("OS/2");
    if (ForbidsEmbedding(mOS2))
        return false;
    mForbidsSubsetting = mOS2.size() >= 10 && (QKReadFontUInt16(mOS2, 8) & kNoSubsetting);
    mHead = read("head");
    mHhea = read("hhea");
    mMaxp = read("maxp");
    if (mHead.size() < kHeadLength || mHhea.size() < kHheaLength || mMaxp.size() < kMaxpLength)
        return false;
    mUnitsPerEm = QKReadFontUInt16(mHead, 18);
    const qint16 locaFormat = QKReadFontInt16(mHead, 50);
    mGlyphCount = QKReadFontUInt16(mMaxp, 4);
    mHorizontalMetricCount = QKReadFontUInt16(mHhea, 34);
    // GetAdvance falls back on the last metric, so there must be at least one: with none, its
    // index would wrap around.
    if (mUnitsPerEm < 16 || mUnitsPerEm > 16384 || mGlyphCount == 0 ||
        mHorizontalMetricCount == 0 || mHorizontalMetricCount > mGlyphCount)
        return false;

    mHmtx = read("hmtx");
    if (mHmtx.size() < size_t(mHorizontalMetricCount) * 4)
        return false;
    // CFF outlines take the place of 'glyf' and 'loca'.
    mCff = read("CFF ");
    // Only one kind of outline is read. With CFF the glyph offsets stay empty, which GetGlyph
    // takes as having no 'glyf' data.
    if (mCff.empty()) {
        if (!ReadTrueTypeOutlines(read, locaFormat))
            return false;
    } else {
        if (!QKShowsGlyphsByIndex(mCff, mGlyphCount))
            return false;
        mCmap = read("cmap");
    }

    mXMin = QKReadFontInt16(mHead, 36);
    mYMin = QKReadFontInt16(mHead, 38);
    mXMax = QKReadFontInt16(mHead, 40);
    mYMax = QKReadFontInt16(mHead, 42);
    mAscent = QKReadFontInt16(mHhea, 4);
    mDescent = QKReadFontInt16(mHhea, 6);
    // The ascent stands in for the height of capitals unless 'OS/2' is of version 2 or later, long
    // enough to hold that field, and gives a positive value.
    mCapHeight = mAscent;
    if (mOS2.size() >= 6)
        mWeight = std::clamp<int>(QKReadFontUInt16(mOS2, 4), 100, 900);
    if (mOS2.size() >= 90 && QKReadFontUInt16(mOS2, 0) >= 2 && QKReadFontInt16(mOS2, 88) > 0)
        mCapHeight = QKReadFontInt16(mOS2, 88);

    mPost = read("post");
    if (mPost.size() >= kPostLength) {
        // The angle is a signed 16.16 number: 0xFFF40000 reads as -786432, which divided by 65536
        // is -12 degrees.
        mItalicAngle = double(qint32(QKReadFontUInt32(mPost, 4))) / 65536.0;
        mFixedPitch = QKReadFontUInt32(mPost, 12) != 0;
    }
    if (!mFixedPitch) {
        // A face whose glyphs all advance alike is fixed pitch though its 'post' does not say so.
        int pitch = 0;
        mFixedPitch = true;
        // Zero advances, as combining marks may have, are left out of the comparison: 600, 0, 600
        // is fixed pitch and 600, 0, 500 is not. A face with only zero advances counts as fixed
        // pitch.
        for (int i = 0; i < mHorizontalMetricCount && mFixedPitch; ++i) {
            const int advance = QKReadFontUInt16(mHmtx, size_t(i) * 4);
            if (advance != 0 && pitch != 0 && advance != pitch)
                mFixedPitch = false;
            if (advance != 0)
                pitch = advance;
        }
    }
    mName = read("name");
    ReadPostScriptName();
    return true;
}

bool QKTrueTypeFont::ReadTrueTypeOutlines(const TableReader& read, qint16 locaFormat) {
    if (locaFormat != 0 && locaFormat != 1)
        return false;
    // The offset format and 'glyf' must both be set before ReadOffsets, which uses them to decode
    // and to limit the offsets.
    mLongOffsets = locaFormat == 1;
    mGlyf = read("glyf");
    if (!ReadOffsets(read("loca")))
        return false;
    mCvt = read("cvt ");
    mFpgm = read("fpgm");
    mPrep = read("prep");
    return true;
}

bool QKTrueTypeFont::ReadOffsets(std::string_view loca) {
    const size_t entry = mLongOffsets ? 4 : 2;
    // One entry more than there are glyphs, because the last one marks where the last glyph ends.
    const size_t count = size_t(mGlyphCount) + 1;
    if (mGlyf.empty() || loca.size() < count * entry)
        return false;
    mOffsets.resize(count);
    quint32 previous = 0;
    for (size_t i = 0; i < count; ++i) {
        // Short offsets are stored halved: an entry of 0x0100 stands for byte 512.
        const quint32 offset = mLongOffsets ? QKReadFontUInt32(loca, i * 4)
                                            : quint32(QKReadFontUInt16(loca, i * 2)) * 2;
        // Equal neighbours are allowed and mean a glyph without outlines. As offsets never fall,
        // the length computed in GetGlyph cannot wrap.
        if (offset < previous || offset > mGlyf.size())
            return false;
        mOffsets[i] = previous = offset;
    }
    return true;
}

void QKTrueTypeFont::ReadPostScriptName() {
    // The Windows records are tried first, and the Macintosh ones only when those give no usable
    // name.
    mPostScriptName = PostScriptName(mName, 3);
    if (mPostScriptName.empty())
        mPostScriptName = PostScriptName(mName, 1);
}

int QKTrueTypeFont::GetAdvance(quint32 glyph) const {
    if (glyph >= quint32(mGlyphCount))
        return 0;
    // Glyphs past the last metric advance as the last one does.
    const quint32 metric = std::min(glyph, quint32(mHorizontalMetricCount - 1));
    // With 3 metrics, glyph 10 reads metric 2, at byte 8.
    return QKReadFontUInt16(mHmtx, size_t(metric) * 4);
}

std::string_view QKTrueTypeFont::GetGlyph(quint32 glyph) const {
    if (glyph >= quint32(mGlyphCount) || mOffsets.empty())
        return {};
    // The extra offset at the end makes the next entry valid for the last glyph too.
    return std::string_view(mGlyf).substr(mOffsets[glyph], mOffsets[glyph + 1] - mOffsets[glyph]);
}

std::string QKPostScriptName(std::u16string_view text) {
    // A PDF name is at most 127 bytes, the subset tag included.
    constexpr size_t kLongest = 100;
    std::string name;
    for (const char16_t c : text) {
        // Spaces, delimiters and characters outside ASCII are dropped, not replaced: "Foo Bar(1)"
        // gives "FooBar1", and a text with nothing else gives an empty name.
        if (c > ' ' && c < 0x7f &&
            std::string_view("[](){}<>/%").find(char(c)) == std::string_view::npos)
            name += char(c);
        if (name.size() == kLongest)
            break;
    }
    return name;
}
