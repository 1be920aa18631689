// The tables of a TrueType or OpenType face that a PDF file embeds, read once and checked against
// their lengths, with the metrics and names the font's dictionaries give.
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QKTrueTypeFont {
public:
    // The table of the tag ("head", "cvt "...), empty when the face has none.
    using TableReader = std::function<std::string(std::string_view tag)>;

    // Null when the face has neither TrueType nor CFF outlines, its licence forbids embedding
    // them, or a table it needs is missing or does not hold together.
    [[nodiscard]] static std::unique_ptr<const QKTrueTypeFont> Read(const TableReader& read);

    int GetGlyphCount() const { return mGlyphCount; }
    // The outlines are in a 'CFF ' table, embedded whole, instead of 'glyf'.
    bool HasCFFOutlines() const { return !mCff.empty(); }
    // The licence lets the face be embedded whole only.
    bool ForbidsSubsetting() const { return mForbidsSubsetting; }
    // The glyphs 'hmtx' gives an advance of their own: those after advance as the last of them.
    int GetHorizontalMetricCount() const { return mHorizontalMetricCount; }
    int GetUnitsPerEm() const { return mUnitsPerEm; }
    // In font units.
    int GetAdvance(quint32 glyph) const;
    // The glyph's bytes in 'glyf': empty for a glyph without outlines or out of range, and for
    // every glyph of CFF outlines.
    std::string_view GetGlyph(quint32 glyph) const;

    // The PostScript name of the 'name' table, empty when it has none that PDF can name.
    const std::string& GetPostScriptName() const { return mPostScriptName; }
    bool IsFixedPitch() const { return mFixedPitch; }
    // In degrees, counter-clockwise from the vertical.
    double GetItalicAngle() const { return mItalicAngle; }
    // In font units: the bounding box of every glyph, the ascent above and descent below the
    // baseline (negative), and the height of capitals.
    int GetXMin() const { return mXMin; }
    int GetYMin() const { return mYMin; }
    int GetXMax() const { return mXMax; }
    int GetYMax() const { return mYMax; }
    int GetAscent() const { return mAscent; }
    int GetDescent() const { return mDescent; }
    int GetCapHeight() const { return mCapHeight; }
    // 100 (thin) to 900 (black); 400 when the face does not say.
    int GetWeight() const { return mWeight; }

    // The tables as read: 'head', 'hhea', 'hmtx', 'maxp', then 'glyf' and, when the face has
    // them, 'cvt ', 'fpgm' and 'prep' for TrueType outlines, or 'CFF ' and 'cmap'; and 'OS/2',
    // 'name' and 'post' when the face has them.
    const std::string& GetHead() const { return mHead; }
    const std::string& GetHorizontalHeader() const { return mHhea; }
    const std::string& GetHorizontalMetrics() const { return mHmtx; }
    const std::string& GetMaximumProfile() const { return mMaxp; }
    const std::string& GetGlyphData() const { return mGlyf; }
    const std::string& GetControlValues() const { return mCvt; }
    const std::string& GetFontProgram() const { return mFpgm; }
    const std::string& GetControlValueProgram() const { return mPrep; }
    const std::string& GetCompactFontFormat() const { return mCff; }
    const std::string& GetCharacterMap() const { return mCmap; }
    const std::string& GetWindowsMetrics() const { return mOS2; }
    const std::string& GetNames() const { return mName; }
    const std::string& GetPostScriptTable() const { return mPost; }

private:
    QKTrueTypeFont() = default;
    bool ReadTables(const TableReader& read);
    bool ReadTrueTypeOutlines(const TableReader& read, qint16 locaFormat);
    bool ReadOffsets(std::string_view loca);
    void ReadPostScriptName();

    std::string mHead, mHhea, mHmtx, mMaxp, mGlyf, mCvt, mFpgm, mPrep;
    std::string mCff, mCmap, mOS2, mName, mPost;
    // The start of each glyph in 'glyf' and the end of the last, checked to rise within it.
    std::vector<quint32> mOffsets;
    int mGlyphCount = 0;
    int mHorizontalMetricCount = 0;
    int mUnitsPerEm = 0;
    bool mLongOffsets = false;
    bool mFixedPitch = false;
    bool mForbidsSubsetting = false;
    double mItalicAngle = 0;
    int mXMin = 0, mYMin = 0, mXMax = 0, mYMax = 0;
    int mAscent = 0, mDescent = 0, mCapHeight = 0;
    int mWeight = 400;
    std::string mPostScriptName;
};

// The characters of the text that a PostScript name may hold (printable ASCII but PDF's
// delimiters), at most 100 of them, so that a subset's name stays within PDF's limit.
std::string QKPostScriptName(std::u16string_view text);

// Big-endian numbers in font data, read only where the caller checked the length.
inline quint16 QKReadFontUInt16(std::string_view data, size_t at) {
    return quint16((quint8(data[at]) << 8) | quint8(data[at + 1]));
}
inline qint16 QKReadFontInt16(std::string_view data, size_t at) {
    return qint16(QKReadFontUInt16(data, at));
}
inline quint32 QKReadFontUInt32(std::string_view data, size_t at) {
    return (quint32(QKReadFontUInt16(data, at)) << 16) | QKReadFontUInt16(data, at + 2);
}
