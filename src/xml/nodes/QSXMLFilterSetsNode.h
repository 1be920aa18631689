// Reads and writes the "FilterSets" of a "ChartOptions" element: the filter sets a script's
// manager of one identifier remembers, with the one it used last marked "Default".
#pragma once

#include <string>

class QSScript;
class QSXML;

class QSXMLFilterSetsNode {
public:
    // Both must outlive the node.
    QSXMLFilterSetsNode(QSXML& xml, QSScript& script) : mXML(xml), mScript(script) {}

    // With the cursor on "ChartOptions": the sets of its "FilterSets" children go into the
    // script's manager of the identifier, made when missing; without "FilterSets", nothing. Sets
    // without "Default" go in first, in reverse file order, then the "Default" ones in file order,
    // so that the last of those (or else the file's first set) ends current. Repeated filters and
    // empty sets are dropped.
    void Read(const std::string& identifier);
    // Nothing without a manager of the identifier.
    void Write(const std::string& identifier);

    // How deep "Filter" elements nest before the rest of a chain is left out.
    static constexpr int kMaxDepth = 8;

private:
    QSXML& mXML;
    QSScript& mScript;
};
