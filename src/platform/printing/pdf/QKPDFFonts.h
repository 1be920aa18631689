// The fonts of a PDF document: each face its pages draw text with gets a resource name and an
// object, and the glyphs drawn with it are embedded, with the text they stand for, when the
// document ends.
#pragma once

#include <QByteArray>
#include <QRawFont>
#include <QString>
#include <QStringView>

#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class QKPDFObjects;
class QKTrueTypeFont;

class QKPDFFonts {
public:
    // A face as the pages refer to it. Glyphs are shown by their glyph index, two bytes big-endian
    // (Identity-H encoding, CIDs equal to the glyph indexes).
    class Face {
    public:
        ~Face();

        // "F1", "F2"...: the font's name in a page's resources.
        const std::string& GetName() const { return mName; }
        // The number of the font object (Type0), reserved when the face is first used.
        int GetObject() const { return mObject; }
        // The advance of the glyph in thousandths of the em, as the embedded widths say it.
        double GetWidth(quint32 glyph) const {
            return glyph < mWidths.size() ? mWidths[glyph] : 0;
        }

    private:
        friend class QKPDFFonts;

        // What tells one face from another whatever its size.
        struct Identity {
            QString mFamily;
            QString mStyle;
            int mWeight = 0;
            int mStyleKind = 0;
            // The 'head' table holds the face's checksum, version and dates.
            QByteArray mHead;
            bool operator==(const Identity&) const = default;
        };

        Face(std::string name, int object, Identity identity,
             std::unique_ptr<const QKTrueTypeFont> font, QRawFont outlines);
        void Mark(std::span<const quint32> glyphs, QStringView text, std::span<const int> offsets);
        void Write(QKPDFObjects& objects) const;
        // The face's own CFF program is embedded, not one made from its outlines.
        bool EmbedsWholeCFF() const;
        std::string GetBaseFont() const;
        // The entries /DW and /W of the descendant font.
        std::string GetWidths() const;
        std::string GetDescriptor(const std::string& baseFont, int program) const;

        std::string mName;
        int mObject;
        Identity mIdentity;
        std::unique_ptr<const QKTrueTypeFont> mFont;
        // For a face whose program is made from its outlines: the face at a pixel size of its
        // units per em; invalid otherwise.
        QRawFont mOutlines;
        double mWidthScale;
        // By glyph index: whether drawn, and whether its text is known.
        std::vector<quint8> mMarks;
        // By glyph index.
        std::vector<double> mWidths;
        std::map<quint16, std::u16string> mTexts;
    };

    // A face's CFF program larger than this is not embedded whole. A Latin face's is some tens of
    // kilobytes, which costs little and keeps its hints; but a face of Chinese, Japanese and Korean
    // characters holds some 15 megabytes, which a line of such text must not carry.
    static constexpr size_t kLargestWholeCFF = size_t(1) << 20;

    explicit QKPDFFonts(QKPDFObjects& objects, size_t largestWholeCFF = kLargestWholeCFF);
    ~QKPDFFonts();

    // The face the raw font draws with: the same for every size of one face. Marks the glyphs as
    // drawn; each stands for the text from its offset up to the next greater offset of the run
    // (the greatest, up to the end of the text), but for one that shares its offset with an
    // earlier glyph, which stands for none; `offsets` is empty when the text is not known, and
    // may go on past the glyphs drawn. The first text a glyph is marked with is kept. Null when
    // the face cannot be embedded (neither TrueType nor CFF outlines, a CID-keyed CFF whose CIDs
    // are not its glyph indexes, or a licence that forbids embedding): such glyphs are drawn as
    // outlines by the caller.
    const Face* Use(const QRawFont& font, std::span<const quint32> glyphs, QStringView text,
                    std::span<const int> offsets);

    // Writes every face used, once, when the document ends: the Type0 font, its CIDFontType2
    // with the widths of the glyphs drawn, the descriptor, the TrueType program holding only the
    // glyphs drawn (glyph indexes kept), and the ToUnicode map. A face of CFF outlines has a
    // CIDFontType0 instead, and its OpenType program is embedded whole; but when its CFF program
    // is larger than `largestWholeCFF` (and its licence allows subsets), a TrueType program made
    // from the outlines of the glyphs drawn takes its place, as for TrueType faces.
    void Write();

private:
    Face* Find(const QRawFont& font);
    Face* FindFace(const QRawFont& font);

    QKPDFObjects& mObjects;
    size_t mLargestWholeCFF;
    std::vector<std::unique_ptr<Face>> mFaces;
    // The faces written so far, from the first.
    size_t mWritten = 0;
    // Every raw font met and its face (null when it cannot be embedded); the last one met is
    // tried first, as runs of one font follow each other.
    std::vector<std::pair<QRawFont, Face*>> mSeen;
    size_t mLastSeen = 0;
};
