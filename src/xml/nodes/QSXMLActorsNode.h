// Reads and writes the "Actors" element: one "Actor" per actor of the script text, with its
// name, both voices by their shown names, its speed and its pitch.
#pragma once

class QSSPText;
class QSXML;

class QSXMLActorsNode {
public:
    // Both must outlive the node.
    QSXMLActorsNode(QSXML& xml, QSSPText& text) : mXML(xml), mText(text) {}

    // Adds the element below the cursor's element, also for an empty list.
    void Write();
    // Without the element the actors stay as they are; with it, the list becomes what it holds,
    // less actors without a name or with the name of one before. The cursor ends where it
    // began.
    void Read();

private:
    QSXML& mXML;
    QSSPText& mText;
};
