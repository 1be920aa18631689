// The eight attributes of a paragraph format as the document format stores them, on a
// "Paragraph" element or on the "ParagraphSpec" of an element's settings.
#pragma once

class QSParagraphDesc;
class QSXML;

// Works on the tree's current element. Reading sets only the fields whose attribute is there and
// well formed, through their setters, so a description read from a file carries exactly those;
// writing writes only the valid fields. Indents are points in the model and inches in the file.
// Space before is the integer as it stands: whether it counts points or lines is the caller's.
class QSXMLParagraphAttributes {
public:
    // The tree must outlive the object.
    explicit QSXMLParagraphAttributes(QSXML& xml) : mXML(xml) {}

    // In the order "Alignment", "Spacing", "SpaceBefore", "Leading", "LeftIndent",
    // "RightIndent", "FirstIndent", "StartsNewPage".
    void Read(QSParagraphDesc& desc) const;
    // The same order; a value that has no text in the file (an alignment code or a spacing
    // outside the named ones) is left out.
    void Write(const QSParagraphDesc& desc) const;

private:
    QSXML& mXML;
};
