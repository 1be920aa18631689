// Reads and writes the "WindowState" element: the frame and the normal, maximized or minimized
// mode of a document's window, so that the document reopens in the window it was saved in.
#pragma once

class QSDocument;
class QSWindowState;
class QSXML;

class QSXMLWindowStateNode {
public:
    // The largest coordinate or size read from a file.
    static constexpr int kLargestCoordinate = 32767;

    // Both must outlive the node.
    QSXMLWindowStateNode(QSXML& xml, QSDocument& document) : mXML(xml), mDocument(document) {}

    // Adds "WindowState" below the cursor's element from the document's window.
    void Write();
    // Applies the cursor's "WindowState" child to the document's window when it has a positive
    // width and height; otherwise, or without the element, the window stays as it was made.
    // The cursor ends where it began.
    void Read();

private:
    QSXML& mXML;
    QSDocument& mDocument;
};
