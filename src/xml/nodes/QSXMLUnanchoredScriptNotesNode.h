// Reads the "UnanchoredScriptNotes" element of older files: notes of the older form that stand
// at no place in the text. The program does not write it: those notes are saved as notes at the
// start of the text.
#pragma once

class QSSPText;
class QSXML;

class QSXMLUnanchoredScriptNotesNode {
public:
    // Both must outlive the node.
    QSXMLUnanchoredScriptNotesNode(QSXML& xml, QSSPText& text) : mXML(xml), mText(text) {}

    // Each "ScriptNote" child of the root's "UnanchoredScriptNotes", in document order.
    void Read();

private:
    QSXML& mXML;
    QSSPText& mText;
};
