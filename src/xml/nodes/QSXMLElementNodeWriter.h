// Writes a script's element list as "ElementSettings" elements: each element's font, paragraph
// format, pagination and keys, and outline options.
#pragma once

class QSElement;
class QSElementList;
class QSXML;

class QSXMLElementNodeWriter {
public:
    // Both must outlive the writer.
    QSXMLElementNodeWriter(const QSElementList& elements, QSXML& xml)
        : mElements(elements), mXML(xml) {}

    // One "ElementSettings" child of the cursor's element per element, in list order.
    void Write();

private:
    void WriteFontSpec(const QSElement& element);
    // The file holds space before multiplied by the font size.
    void WriteParagraphSpec(const QSElement& element);
    void WriteBehavior(const QSElement& element);
    void WriteOutline(const QSElement& element);

    const QSElementList& mElements;
    QSXML& mXML;
};
