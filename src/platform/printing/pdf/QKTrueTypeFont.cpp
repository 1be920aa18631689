#include "platform/printing/pdf/QKTrueTypeFont.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kHeadLength = 54;
constexpr size_t kHheaLength = 36;
constexpr size_t kMaxpLength = 6;
constexpr size_t kPostLength = 16;

// OS/2 fsType: a restricted licence forbids embedding unless a less restrictive bit is also set;
// bitmap-only embedding forbids embedding outlines.
constexpr quint16 kRestrictedLicence = 0x0002;
constexpr quint16 kPreviewAndPrint = 0x0004;
constexpr quint16 kEditable = 0x0008;
constexpr quint16 kBitmapOnly = 0x0200;

bool ForbidsEmbedding(std::string_view os2) {
    if (os2.size() < 10)
        return false;
    const quint16 type = QKReadFontUInt16(os2, 8);
    if (type & kBitmapOnly)
        return true;
    return (type & kRestrictedLicence) && !(type & (kPreviewAndPrint | kEditable));
}

// A PostScript name keeps printable ASCII other than PDF's delimiters.
bool IsPostScriptNameCharacter(unsigned c) {
    if (c <= ' ' || c >= 0x7f)
        return false;
    return std::string_view("[](){}<>/%").find(char(c)) == std::string_view::npos;
}

// The name of id 6 in one platform's records: Windows' as UTF-16BE, Macintosh's as Roman bytes.
std::string PostScriptName(std::string_view table, quint16 platform) {
    if (table.size() < 6)
        return {};
    const size_t count = QKReadFontUInt16(table, 2);
    const size_t strings = QKReadFontUInt16(table, 4);
    if (6 + count * 12 > table.size())
        return {};
    for (size_t i = 0; i < count; ++i) {
        const size_t record = 6 + i * 12;
        if (QKReadFontUInt16(table, record) != platform || QKReadFontUInt16(table, record + 6) != 6)
            continue;
        const size_t length = QKReadFontUInt16(table, record + 8);
        const size_t start = strings + QKReadFontUInt16(table, record + 10);
        if (start + length > table.size())
            continue;
        const size_t step = platform == 3 ? 2 : 1;
        std::string name;
        for (size_t at = start; at + step <= start + length; at += step) {
            const unsigned c = step == 2 ? QKReadFontUInt16(table, at) : quint8(table[at]);
            if (IsPostScriptNameCharacter(c))
                name += char(c);
        }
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
    const std::string os2 = read("OS/2");
    if (ForbidsEmbedding(os2))
        return false;
    mHead = read("head");
    mHhea = read("hhea");
    mMaxp = read("maxp");
    if (mHead.size() < kHeadLength || mHhea.size() < kHheaLength || mMaxp.size() < kMaxpLength)
        return false;
    mUnitsPerEm = QKReadFontUInt16(mHead, 18);
    const qint16 locaFormat = QKReadFontInt16(mHead, 50);
    mGlyphCount = QKReadFontUInt16(mMaxp, 4);
    mHorizontalMetricCount = QKReadFontUInt16(mHhea, 34);
    if (mUnitsPerEm < 16 || mUnitsPerEm > 16384 || (locaFormat != 0 && locaFormat != 1) ||
        mGlyphCount == 0 || mHorizontalMetricCount == 0 || mHorizontalMetricCount > mGlyphCount)
        return false;
    mLongOffsets = locaFormat == 1;

    mHmtx = read("hmtx");
    if (mHmtx.size() < size_t(mHorizontalMetricCount) * 4)
        return false;
    // Faces drawn with CFF outlines have no 'glyf' or 'loca'.
    mGlyf = read("glyf");
    if (!ReadOffsets(read("loca")))
        return false;
    mCvt = read("cvt ");
    mFpgm = read("fpgm");
    mPrep = read("prep");

    mXMin = QKReadFontInt16(mHead, 36);
    mYMin = QKReadFontInt16(mHead, 38);
    mXMax = QKReadFontInt16(mHead, 40);
    mYMax = QKReadFontInt16(mHead, 42);
    mAscent = QKReadFontInt16(mHhea, 4);
    mDescent = QKReadFontInt16(mHhea, 6);
    mCapHeight = mAscent;
    if (os2.size() >= 6)
        mWeight = std::clamp<int>(QKReadFontUInt16(os2, 4), 100, 900);
    if (os2.size() >= 90 && QKReadFontUInt16(os2, 0) >= 2 && QKReadFontInt16(os2, 88) > 0)
        mCapHeight = QKReadFontInt16(os2, 88);

    const std::string post = read("post");
    if (post.size() >= kPostLength) {
        mItalicAngle = double(qint32(QKReadFontUInt32(post, 4))) / 65536.0;
        mFixedPitch = QKReadFontUInt32(post, 12) != 0;
    }
    if (!mFixedPitch) {
        // A face whose glyphs all advance alike is fixed pitch though its 'post' does not say so.
        int pitch = 0;
        mFixedPitch = true;
        for (int i = 0; i < mHorizontalMetricCount && mFixedPitch; ++i) {
            const int advance = QKReadFontUInt16(mHmtx, size_t(i) * 4);
            if (advance != 0 && pitch != 0 && advance != pitch)
                mFixedPitch = false;
            if (advance != 0)
                pitch = advance;
        }
    }
    ReadPostScriptName(read("name"));
    return true;
}

bool QKTrueTypeFont::ReadOffsets(std::string_view loca) {
    const size_t entry = mLongOffsets ? 4 : 2;
    const size_t count = size_t(mGlyphCount) + 1;
    if (mGlyf.empty() || loca.size() < count * entry)
        return false;
    mOffsets.resize(count);
    quint32 previous = 0;
    for (size_t i = 0; i < count; ++i) {
        const quint32 offset = mLongOffsets ? QKReadFontUInt32(loca, i * 4)
                                            : quint32(QKReadFontUInt16(loca, i * 2)) * 2;
        if (offset < previous || offset > mGlyf.size())
            return false;
        mOffsets[i] = previous = offset;
    }
    return true;
}

void QKTrueTypeFont::ReadPostScriptName(std::string_view name) {
    mPostScriptName = PostScriptName(name, 3);
    if (mPostScriptName.empty())
        mPostScriptName = PostScriptName(name, 1);
    // A PDF name is at most 127 bytes, the subset tag included.
    if (mPostScriptName.size() > 100)
        mPostScriptName.resize(100);
}

int QKTrueTypeFont::GetAdvance(quint32 glyph) const {
    if (glyph >= quint32(mGlyphCount))
        return 0;
    // Glyphs past the last metric advance as the last one does.
    const quint32 metric = std::min(glyph, quint32(mHorizontalMetricCount - 1));
    return QKReadFontUInt16(mHmtx, size_t(metric) * 4);
}

std::string_view QKTrueTypeFont::GetGlyph(quint32 glyph) const {
    if (glyph >= quint32(mGlyphCount))
        return {};
    return std::string_view(mGlyf).substr(mOffsets[glyph], mOffsets[glyph + 1] - mOffsets[glyph]);
}
