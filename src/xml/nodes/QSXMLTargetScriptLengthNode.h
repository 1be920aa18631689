// Reads and writes the "TargetScriptLength" element: the script's target length in pages, as
// the element's text.
#pragma once

class QSScript;
class QSXML;

class QSXMLTargetScriptLengthNode {
public:
    // Both must outlive the node.
    QSXMLTargetScriptLengthNode(QSXML& xml, QSScript& script) : mXML(xml), mScript(script) {}

    // Adds the element below the cursor's element.
    void Write();
    // A positive number in the cursor's child sets the length; anything else, or no element,
    // leaves it. The cursor ends where it began.
    void Read();

private:
    QSXML& mXML;
    QSScript& mScript;
};
