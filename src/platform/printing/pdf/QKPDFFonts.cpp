/*
 * Collects the faces that pages draw with and embeds them once drawing is over. A raw font is
 * looked up first among those already met, then by the identity of its face, so that all sizes of
 * a face share one font object. Each use marks the glyphs drawn and records the text they stand
 * for. Those marks later decide the subset, its tag and the widths listed, so writing must wait
 * until the last glyph is marked. Pages can refer to a font earlier, since its name and object
 * number are fixed when the face is first met.
 */
#include "platform/printing/pdf/QKPDFFonts.h"

#include "platform/printing/pdf/QKFontFile.h"
#include "platform/printing/pdf/QKPDFObjects.h"
#include "platform/printing/pdf/QKPDFToUnicode.h"
#include "platform/printing/pdf/QKTrueTypeFont.h"
#include "platform/printing/pdf/QKTrueTypeFromOutlines.h"
#include "platform/printing/pdf/QKTrueTypeSubset.h"

#include <cmath>

namespace {

// Bits of a glyph's mark. The text bit is set only on a glyph already marked as drawn, so a mark
// other than zero means drawn.
constexpr quint8 kDrawn = 1;
constexpr quint8 kHasText = 2;

// The descriptor's flags.
constexpr int kFixedPitch = 1;
// Set for every face, because the codes shown are glyph indexes and not characters of a standard
// Latin set.
constexpr int kSymbolic = 4;
constexpr int kItalic = 64;

// Widths are written with three decimals; what a page positions glyphs by must be the same.
double RoundWidth(double width) {
    return std::round(width * 1000.0) / 1000.0;
}

// Six capitals that tell this subset of the face from others of it.
std::string SubsetTag(const std::vector<quint8>& marks, const std::string& name) {
    // The hash takes in nothing but the name and the indexes drawn, so the same glyphs of the same
    // face give the same tag each time.
    quint64 hash = 0xcbf29ce484222325ull;
    const auto mix = [&](quint64 value) {
        hash ^= value;
        hash *= 0x100000001b3ull;
    };
    for (const char c : name)
        mix(quint8(c));
    for (size_t glyph = 0; glyph < marks.size(); ++glyph) {
        if (marks[glyph])
            mix(glyph);
    }
    // The hash's lowest digits in base 26, lowest first: a hash of 27 would give BBAAAA.
    std::string tag(6, 'A');
    for (char& c : tag) {
        c = char('A' + hash % 26);
        hash /= 26;
    }
    return tag;
}

void AppendEntry(std::string& out, std::string_view key, double value) {
    out += ' ';
    out += key;
    out += ' ';
    QKAppendPDFNumber(out, value);
}

} // namespace

// The scale and the marks read the font through the member, as the parameter has been moved from
// by then; the member must therefore stay declared before them.
QKPDFFonts::Face::Face(std::string name, int object, Identity identity,
                       std::unique_ptr<const QKTrueTypeFont> font, QRawFont outlines)
    : mName(std::move(name)), mObject(object), mIdentity(std::move(identity)),
      mFont(std::move(font)), mOutlines(std::move(outlines)),
      mWidthScale(1000.0 / mFont->GetUnitsPerEm()), mMarks(size_t(mFont->GetGlyphCount()), 0) {
    // Every glyph a page shows asks for its width, which the page's text positions follow.
    mWidths.reserve(mMarks.size());
    // With 2048 units per em an advance of 1229 is 600.09765625 thousandths, kept as 600.098.
    for (size_t glyph = 0; glyph < mMarks.size(); ++glyph)
        mWidths.push_back(RoundWidth(mFont->GetAdvance(quint32(glyph)) * mWidthScale));
}

QKPDFFonts::Face::~Face() = default;

// Records the glyphs as drawn and, where it can, gives each one its text. Without offsets the
// glyphs are marked as drawn only; a later run with offsets can still supply the text.
void QKPDFFonts::Face::Mark(std::span<const quint32> glyphs, QStringView text,
                            std::span<const int> offsets) {
    // Offsets past the glyphs drawn (the rest of a run not drawn) still end their texts.
    const bool known = offsets.size() >= glyphs.size();
    const int length = int(text.size());
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const quint32 glyph = glyphs[i];
        // An index past the face's glyphs has no slot in the marks; its width is given as 0.
        if (glyph >= mMarks.size())
            continue;
        quint8& marks = mMarks[glyph];
        marks |= kDrawn;
        // A glyph that has its text keeps it, which also spares the scan of the offsets below for
        // glyphs that come again and again.
        if (!known || (marks & kHasText))
            continue;
        const int start = offsets[i];
        // An offset outside the text would make the slice below invalid.
        if (start < 0 || start >= length)
            continue;
        // The text runs up to the next offset of the run, whichever way the glyphs go; of the
        // glyphs that draw one character together, the first stands for it, so that the text is
        // read once.
        int end = length;
        bool follows = false;
        // For "office" drawn as four glyphs with offsets 0, 1, 4 and 5, the second glyph ends at
        // 4, the smallest offset greater than its own, and stands for "ffi". All the offsets are
        // searched, not just the later ones, because in right-to-left runs they fall.
        for (size_t j = 0; j < offsets.size() && !follows; ++j) {
            follows = j < i && offsets[j] == start;
            if (offsets[j] > start)
                end = std::min(end, offsets[j]);
        }
        // The glyph stays without the text bit, so it can still get a text from a run where it is
        // the first at its offset.
        if (follows)
            continue;
        const QStringView part = text.sliced(start, end - start);
        // The text is copied, since the view belongs to the caller and the map is read only when
        // the font is written.
        mTexts.emplace(
            quint16(glyph),
            std::u16string(reinterpret_cast<const char16_t*>(part.utf16()), size_t(part.size())));
        marks |= kHasText;
    }
}

// The choice made when the face was first met, read back from whether there are outlines. The
// name's tag, the font subtype, the descriptor's key and the program written all follow it and
// must agree.
bool QKPDFFonts::Face::EmbedsWholeCFF() const {
    return mFont->HasCFFOutlines() && !mOutlines.isValid();
}

// The tag depends on the marks, so the name is final only when no more glyphs will be drawn. The
// family, then a fixed word, stand in for a missing PostScript name.
std::string QKPDFFonts::Face::GetBaseFont() const {
    std::string name = mFont->GetPostScriptName();
    if (name.empty())
        name = QKPostScriptName(mIdentity.mFamily.toStdU16String());
    if (name.empty())
        name = "Font";
    // A tag names a subset: a face embedded whole has none.
    if (mFont->ForbidsSubsetting() || EmbedsWholeCFF())
        return name;
    return SubsetTag(mMarks, name) + '+' + name;
}

// Suppose glyphs 3, 4 and 9 are 600, 610 and 250 wide and glyphs 5 to 8 are 500. The result is
// then /DW 500 /W [3 [600 610] 9 [250]], with a leading space so that it can follow another entry.
std::string QKPDFFonts::Face::GetWidths() const {
    // The most common width of the glyphs drawn is the default, to the nearest whole number as
    // the default must be; the others are listed, in runs of consecutive glyphs.
    std::map<double, int> counts;
    for (size_t glyph = 0; glyph < mMarks.size(); ++glyph) {
        if (mMarks[glyph])
            ++counts[GetWidth(quint32(glyph))];
    }
    double common = 0;
    int most = 0;
    for (const auto& [width, count] : counts) {
        // The map goes from narrow to wide and the comparison is strict, so a tie goes to the
        // narrowest width. With no glyph drawn the default is 0 and nothing is listed.
        if (count > most) {
            common = width;
            most = count;
        }
    }
    // When the most common width is 500.4 the default becomes 500, and the glyphs of 500.4 are
    // then listed with their exact width.
    common = std::round(common);
    std::string widths;
    AppendEntry(widths, "/DW", common);
    bool listed = false;
    size_t next = 0;
    for (size_t glyph = 0; glyph < mMarks.size(); ++glyph) {
        if (!mMarks[glyph])
            continue;
        const double width = GetWidth(quint32(glyph));
        // Leaving a glyph out does not move the expected next index, so the next one listed opens
        // a new run.
        if (width == common)
            continue;
        if (!listed) {
            widths += " /W [";
        } else if (glyph != next) {
            widths += "] ";
        }
        if (!listed || glyph != next) {
            widths += std::to_string(glyph);
            widths += " [";
        } else {
            widths += ' ';
        }
        QKAppendPDFNumber(widths, width);
        listed = true;
        next = glyph + 1;
    }
    if (listed)
        widths += "]]";
    return widths;
}

// Lengths are scaled to thousandths of the em, while the angle is passed on as it is. The stem
// width is an estimate: a weight of 400 gives 96 and one of 700 gives 169.
std::string QKPDFFonts::Face::GetDescriptor(const std::string& baseFont, int program) const {
    const QKTrueTypeFont& font = *mFont;
    int flags = kSymbolic;
    if (font.IsFixedPitch())
        flags |= kFixedPitch;
    if (font.GetItalicAngle() != 0)
        flags |= kItalic;
    std::string descriptor = "<< /Type /FontDescriptor /FontName " + baseFont + " /Flags " +
                             std::to_string(flags) + " /FontBBox [";
    QKAppendPDFNumber(descriptor, font.GetXMin() * mWidthScale);
    descriptor += ' ';
    QKAppendPDFNumber(descriptor, font.GetYMin() * mWidthScale);
    descriptor += ' ';
    QKAppendPDFNumber(descriptor, font.GetXMax() * mWidthScale);
    descriptor += ' ';
    QKAppendPDFNumber(descriptor, font.GetYMax() * mWidthScale);
    descriptor += ']';
    AppendEntry(descriptor, "/ItalicAngle", font.GetItalicAngle());
    AppendEntry(descriptor, "/Ascent", font.GetAscent() * mWidthScale);
    AppendEntry(descriptor, "/Descent", font.GetDescent() * mWidthScale);
    AppendEntry(descriptor, "/CapHeight", font.GetCapHeight() * mWidthScale);
    // Faces do not give their stems' width: it follows from the weight.
    AppendEntry(descriptor, "/StemV", std::round(10 + 220 * (font.GetWeight() - 50) / 900.0));
    descriptor += EmbedsWholeCFF() ? " /FontFile3 " : " /FontFile2 ";
    descriptor += QKPDFObjects::Reference(program) + " >>";
    return descriptor;
}

void QKPDFFonts::Face::Write(QKPDFObjects& objects) const {
    const int descendant = objects.Reserve();
    const int descriptor = objects.Reserve();
    const int program = objects.Reserve();
    // Object numbers start at 1, so 0 can mean that no glyph has a text and no map is written.
    const int toUnicode = mTexts.empty() ? 0 : objects.Reserve();
    // Holds the name already escaped and with its slash. All three dictionaries take this one
    // string, so they cannot disagree on it.
    std::string baseFont;
    QKAppendPDFName(baseFont, GetBaseFont());

    std::string type0 = "<< /Type /Font /Subtype /Type0 /BaseFont " + baseFont +
                        " /Encoding /Identity-H /DescendantFonts [" +
                        QKPDFObjects::Reference(descendant) + "]";
    if (toUnicode)
        type0 += " /ToUnicode " + QKPDFObjects::Reference(toUnicode);
    type0 += " >>";
    objects.Write(mObject, type0);
    // CIDs are glyph indexes: a CFF program shows its glyphs by index (its charset, when it is
    // CID-keyed, was checked to say the same), a TrueType one is told so.
    const bool cff = EmbedsWholeCFF();
    objects.Write(descendant,
                  std::string("<< /Type /Font /Subtype ") +
                      (cff ? "/CIDFontType0" : "/CIDFontType2") + " /BaseFont " + baseFont +
                      " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                      " /FontDescriptor " +
                      QKPDFObjects::Reference(descriptor) + GetWidths() +
                      (cff ? " >>" : " /CIDToGIDMap /Identity >>"));
    objects.Write(descriptor, GetDescriptor(baseFont, program));
    if (cff) {
        objects.WriteStream(program, "/Subtype /OpenType", QKOpenTypeProgram(*mFont));
    } else {
        const std::string subset = mOutlines.isValid()
                                       ? QKTrueTypeFromOutlines(*mFont, mOutlines, mMarks)
                                       : QKTrueTypeSubset(*mFont, QKGlyphsKept(*mFont, mMarks));
        // The length entry counts the bytes of the font program itself, before any packing of the
        // stream.
        objects.WriteStream(program, "/Length1 " + std::to_string(subset.size()), subset);
    }
    if (toUnicode)
        objects.WriteStream(toUnicode, {}, QKPDFToUnicodeCMap(mTexts));
}

QKPDFFonts::QKPDFFonts(QKPDFObjects& objects, size_t largestWholeCFF)
    : mObjects(objects), mLargestWholeCFF(largestWholeCFF) {}

QKPDFFonts::~QKPDFFonts() = default;

// The pointer stays good for as long as this object lives, since faces are held one by one on the
// heap and are not removed.
const QKPDFFonts::Face* QKPDFFonts::Use(const QRawFont& font, std::span<const quint32> glyphs,
                                        QStringView text, std::span<const int> offsets) {
    Face* face = Find(font);
    if (face)
        face->Mark(glyphs, text, offsets);
    return face;
}

QKPDFFonts::Face* QKPDFFonts::Find(const QRawFont& font) {
    // QRawFont's == compares the font engines: one per face and size.
    if (mLastSeen < mSeen.size() && mSeen[mLastSeen].first == font)
        return mSeen[mLastSeen].second;
    for (size_t i = 0; i < mSeen.size(); ++i) {
        if (mSeen[i].first == font) {
            mLastSeen = i;
            return mSeen[i].second;
        }
    }
    // A null result is remembered as well, so a face that cannot be embedded has its tables read
    // only once for each raw font.
    Face* face = FindFace(font);
    mLastSeen = mSeen.size();
    mSeen.emplace_back(font, face);
    return face;
}

QKPDFFonts::Face* QKPDFFonts::FindFace(const QRawFont& font) {
    if (!font.isValid())
        return nullptr;
    // The size is left out on purpose: raw fonts of 10 and 12 pixels compare unequal but must end
    // up at one face.
    Face::Identity identity{font.familyName(), font.styleName(), font.weight(), int(font.style()),
                            font.fontTable("head")};
    for (const std::unique_ptr<Face>& face : mFaces) {
        if (face->mIdentity == identity)
            return face.get();
    }
    std::unique_ptr<const QKTrueTypeFont> program = QKTrueTypeFont::Read([&](std::string_view tag) {
        const QByteArray table = font.fontTable(std::string(tag).c_str());
        return std::string(table.constData(), size_t(table.size()));
    });
    if (!program)
        return nullptr;
    QRawFont outlines;
    // A licence that forbids subsets keeps the program whole whatever its size, as a program made
    // from the drawn glyphs' outlines would be a subset.
    if (program->HasCFFOutlines() && !program->ForbidsSubsetting() &&
        program->GetCompactFontFormat().size() > mLargestWholeCFF) {
        outlines = font;
        // At this size one pixel is one font unit, so the outlines come out in the units that the
        // font's tables use.
        outlines.setPixelSize(program->GetUnitsPerEm());
    }
    std::string name = "F";
    // Faces are only ever added, so the count gives each a name of its own.
    name += std::to_string(mFaces.size() + 1);
    // The constructor is private, which std::make_unique could not reach. The number reserved here
    // obliges the document to write the fonts before it finishes its objects.
    mFaces.push_back(
        std::unique_ptr<Face>(new Face(std::move(name), mObjects.Reserve(), std::move(identity),
                                       std::move(program), std::move(outlines))));
    return mFaces.back().get();
}

void QKPDFFonts::Write() {
    // The counter moves on only after a face is written, and a further call takes up just the
    // faces added since; writing one twice would raise an exception.
    for (; mWritten < mFaces.size(); ++mWritten)
        mFaces[mWritten]->Write(mObjects);
}
