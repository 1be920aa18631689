// Reads and writes the "TextState" element: the zoom, the selection and whether invisible
// characters show, kept for a text from one opening of its document to the next.
#pragma once

class QSTextInterface;
class QSXML;

class QSXMLTextStateNode {
public:
    // Both must outlive the node.
    QSXMLTextStateNode(QSXML& xml, QSTextInterface& text) : mXML(xml), mText(text) {}

    // Adds "TextState" below the cursor's element.
    void Write();
    // Reads the cursor's "TextState" child into the text; without one the text shows at 100 %
    // with the caret at its start and invisibles hidden. A selection that does not read puts
    // the caret at the start. The cursor ends where it began.
    void Read();

private:
    QSXML& mXML;
    QSTextInterface& mText;
};
