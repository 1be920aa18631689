// Reads and writes the "Cast" element: the narrator's actor with the elements not read aloud,
// and the actor of each character of the script's character list.
#pragma once

class QSSPText;
class QSXML;

class QSXMLSpeechCastNode {
public:
    // Both must outlive the node. Read after the actors and the character list.
    QSXMLSpeechCastNode(QSXML& xml, QSSPText& text) : mXML(xml), mText(text) {}

    // Adds the element below the cursor's element.
    void Write();
    // Gives every character the first actor, then what the element says; a member never adds a
    // character. The cursor ends where it began.
    void Read();

private:
    void WriteNarrator();
    void WriteMembers();
    void ResetCharacterActors();
    void ReadNarrator();
    void ReadMember();

    QSXML& mXML;
    QSSPText& mText;
};
