// The attributes of a character format as the document format stores them: the font of a
// "Text" run and its tracked changes, or a whole font as a "FontSpec" element.
#pragma once

class QSFontDesc;
class QSFontSpec;
class QSXML;
struct QSXMLChangeTracking;

// Works on the tree's current element. Reading sets only the fields whose attribute is there and
// well formed, so the description carries exactly what the file gave; writing writes only the
// valid fields.
class QSXMLFontAttributes {
public:
    // The tree must outlive the object.
    explicit QSXMLFontAttributes(QSXML& xml) : mXML(xml) {}

    // "Font", "Size", "Style", "Color", "Background", "RevisionID", "AdornmentStyle" and
    // "TagNumber", in that order. A "Size" counts from 1 to 32767, the sizes a text keeps. A
    // "Style" that is there replaces every style bit, so its empty text makes the run plain; one
    // that names no known style sets nothing. A format with any attribute but no tag number has
    // tag 0, which is never written.
    void ReadAttributes(QSFontDesc& desc) const;
    // The tag number only when it is not 0; the style, when any style bit is valid, as every
    // bit of the font.
    void WriteAttributes(const QSFontDesc& desc) const;

    // "AdditionMarkupID" and "DeletionMarkupID" name entries of the writer markups; the kind of
    // the entry decides whether the run counts as inserted or deleted by the writer it names,
    // whichever attribute named it. Marks of writers the list does not hold are dropped.
    // Without change tracking nothing is read.
    void ReadTrackedChanges(QSFontDesc& desc, const QSXMLChangeTracking* tracking) const;
    // Adds one markup entry for each mark it writes. Nothing is written without change tracking,
    // nor when a writer number lies beyond the writer list.
    void WriteTrackedChanges(const QSFontDesc& desc, QSXMLChangeTracking* tracking) const;
    // The marks of a paragraph's break, which its "Paragraph" element carries: unlike a run's,
    // the attribute decides whether the break counts as inserted or deleted, whatever the kind
    // of the entry it names.
    void ReadBreakTrackedChanges(QSFontDesc& desc, const QSXMLChangeTracking* tracking) const;

    // Reads the font attributes of the current element's first "FontSpec" child, when it has
    // one; the cursor ends where it began.
    static void ReadFontSpec(QSXML& xml, QSFontDesc& desc);
    // Appends a "FontSpec" child with the font attributes.
    static void WriteFontSpec(QSXML& xml, const QSFontDesc& desc);
    // Sets each valid field but the tracked changes on the font. When any style bit is valid
    // the font's style becomes the valid bits of the description, the others off.
    static void ApplyFontDesc(QSFontSpec& font, const QSFontDesc& desc);

private:
    QSXML& mXML;
};
