// Reads and writes the "TagsNavigatorPreferences" element: the sort column, the sort direction
// and the columns of the navigator's tags table in the script.
#pragma once

class QSScript;
class QSXML;

class QSXMLTagsNavigatorPreferencesNode {
public:
    // The cursor on the root element; both must outlive the node.
    QSXMLTagsNavigatorPreferencesNode(QSXML& xml, QSScript& script) : mXML(xml), mScript(script) {}

    // Always written.
    void Write();
    // Without the element: sorted ascending by "Order", with the default columns. The cursor
    // ends where it began.
    void Read();

private:
    void WriteColumns();
    void ReadColumns();

    QSXML& mXML;
    QSScript& mScript;
};
