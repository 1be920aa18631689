// Reads and writes the "ScriptNotes" element: one "ScriptNote" per note of a script text, first
// the notes anchored in the text in run order, then those kept in the columns of dual
// dialogues, with their place in the columns as "Subrange".
#pragma once

class QSSPText;
class QSXML;

class QSXMLScriptNoteNode {
public:
    // Both must outlive the node.
    QSXMLScriptNoteNode(QSXML& xml, QSSPText& text) : mXML(xml), mText(text) {}

    void Write();
    // Adds the notes of the cursor's "ScriptNotes" child to the text's notes, keeping their
    // identifiers where they are usable and unique; ranges are kept inside the text.
    void Read();

private:
    QSXML& mXML;
    QSSPText& mText;
};
