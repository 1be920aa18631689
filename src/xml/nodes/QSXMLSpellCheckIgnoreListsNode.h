// Reads and writes the "SpellCheckIgnoreLists" element: the stretches of text and the words the
// writer told the spelling checker to ignore in the document's main text.
#pragma once

struct QSSpellCheckDocData;
class QSXML;

class QSXMLSpellCheckIgnoreListsNode {
public:
    // Both must outlive the node.
    QSXMLSpellCheckIgnoreListsNode(QSXML& xml, QSSpellCheckDocData& data)
        : mXML(xml), mData(data) {}

    // Adds the element, with its ranges and its words, below the cursor's element; nothing
    // when the data ignores nothing.
    void Write();
    // Without the element nothing changes; a list the element holds replaces the data's. A
    // range that does not start at 0 or later and end after its start is dropped. The cursor
    // ends where it began.
    void Read();

private:
    QSXML& mXML;
    QSSpellCheckDocData& mData;
};
