// Reads and writes the "CastList" element: how the script's cast lists are sorted, and the
// writer's own order of the characters.
#pragma once

class QSScript;
class QSXML;

class QSXMLCastListNode {
public:
    // Both must outlive the node.
    QSXMLCastListNode(QSScript& script, QSXML& xml) : mScript(script), mXML(xml) {}

    // Adds the element below the cursor's element.
    void Write();
    // Sets the sort type (0 for an unknown word or no element) and the writer's order (empty
    // without one), whatever the type. The cursor ends where it began.
    void Read();

private:
    QSScript& mScript;
    QSXML& mXML;
};
