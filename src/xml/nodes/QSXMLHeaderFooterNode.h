// Reads and writes the "HeaderAndFooter" element: a paged text's header and footer texts with
// their dynamic labels, whether each is drawn, on the first page too, and the first page's number.
#pragma once

class QSHeaderMgr;
class QSRozavText;
class QSXML;

class QSXMLHeaderFooterNode {
public:
    // Both must outlive the node.
    QSXMLHeaderFooterNode(QSHeaderMgr& manager, QSXML& xml) : mManager(manager), mXML(xml) {}

    // Adds "HeaderAndFooter" below the cursor's element.
    void Write();
    // Empties the header and footer, then reads the cursor's "HeaderAndFooter" child when it
    // has one. A flag that is not exactly "Yes" or "No" keeps its value; a "StartingPage" that
    // is missing or no number makes the first page number 1. The cursor ends where it began.
    void Read();

private:
    void WriteAttributes();
    void ReadAttributes();
    void ClearTexts();

    QSHeaderMgr& mManager;
    QSXML& mXML;
};
