// Reads and writes the "Watermarking" element of script and text documents: a paged text's
// watermark with its opacity, position, dynamic content, distribution names and image.
#pragma once

class QSWatermark;
class QSXML;

class QSXMLWatermarkNode {
public:
    // Both must outlive the node; the cursor is on the root element.
    QSXMLWatermarkNode(QSXML& xml, QSWatermark& watermark) : mXML(xml), mWatermark(watermark) {}

    // Adds "Watermarking" below the cursor's element.
    void Write();
    // Reads the cursor's "Watermarking" child when it has one; what it lacks keeps its value.
    // The cursor ends where it began.
    void Read();

    // Whether the cursor's "Watermarking" child is of this form: it carries one of the
    // attributes or children this node reads. An element of another form is kept as the file
    // held it rather than read.
    static bool IsOwnForm(QSXML& xml);

private:
    void WriteAttributes();
    void WriteContent();
    void WriteDistribution();
    void WriteImage();
    void ReadAttributes();
    void ReadContent();
    void ReadDistribution();
    void ReadImage();

    QSXML& mXML;
    QSWatermark& mWatermark;
};
