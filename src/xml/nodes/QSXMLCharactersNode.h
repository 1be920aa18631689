// Reads and writes the "Characters" element: the columns of the navigator's character table,
// the character traits and the Characters pane's chart options; without the element, the
// default columns and their traits.
#pragma once

class QSScript;
class QSXML;

class QSXMLCharactersNode {
public:
    static constexpr const char* kTable = "NavDynCharacters";
    static constexpr const char* kChartIdentifier = "InclusivityAnalysis";

    // Both must outlive the node.
    QSXMLCharactersNode(QSXML& xml, QSScript& script) : mXML(xml), mScript(script) {}

    // The cursor ends where it began.
    void Read();
    // Another script's columns and traits added to this one's; its chart options are left.
    void ReadForMerge();
    // Adds the element below the cursor's element.
    void Write();
    // The twelve columns, sorted by "Character", and a trait for each trait column.
    void SetDefaultColumns();

private:
    QSXML& mXML;
    QSScript& mScript;
};
