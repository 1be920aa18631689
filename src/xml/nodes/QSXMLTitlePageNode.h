// Reads and writes the "TitlePage" element: a script's title page text with its header and
// footer and its view state.
#pragma once

class QSMultiPageText;
class QSXML;

class QSXMLTitlePageNode {
public:
    // Both must outlive the node.
    QSXMLTitlePageNode(QSXML& xml, QSMultiPageText& titlePage) : mXML(xml), mTitlePage(titlePage) {}

    // Adds "TitlePage" below the cursor's element with all three of its parts, also for an
    // empty title page.
    void Write();
    // Appends the paragraphs of the cursor's "TitlePage" child to the title page, whose header
    // and footer it replaces and whose view state it sets; without the child nothing changes.
    // The cursor ends where it began.
    void Read();

private:
    QSXML& mXML;
    QSMultiPageText& mTitlePage;
};
