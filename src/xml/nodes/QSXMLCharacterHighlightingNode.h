// Reads and writes the "CharacterHighlighting" element: which characters' speeches the script
// shows highlighted, and in which colour.
#pragma once

class QSSPText;
class QSXML;

class QSXMLCharacterHighlightingNode {
public:
    // Both must outlive the node.
    QSXMLCharacterHighlightingNode(QSXML& xml, QSSPText& text) : mXML(xml), mText(text) {}

    // One "Character" per speaking character of the script's cast list, in its order; a
    // speaker without an entry is written, and registered, off in the default colour.
    void Write();
    // Replaces the text's list with the element's entries, leaving out empty names and names
    // read already; a bad colour reads as the default one. Without the element the list stays.
    // The cursor ends where it began.
    void Read();

private:
    QSXML& mXML;
    QSSPText& mText;
};
