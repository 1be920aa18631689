// Reads and writes the "TableColumnSettings" elements that the navigator's tables keep their
// columns, sort column and sort order in; the elements of the scene navigator's preferences and
// of the characters embed them.
#pragma once

#include "script/document/QSTableColumnSetting.h"

#include <string>
#include <vector>

class QSScript;
class QSXML;

// One "Column" child per column, its title as text with "Width" and, when it has one,
// "UserType". Reading skips columns without a title, and a column whose user type and title
// (letter case aside) an earlier one has: the first wins.
class QSXMLTableColumnSettingsNode {
public:
    // Both must outlive the node.
    QSXMLTableColumnSettingsNode(QSXML& xml, QSScript& script) : mXML(xml), mScript(script) {}

    // Every "TableColumnSettings" child of the cursor's element, in document order. An element
    // without "TableIdentifier" is passed over.
    void ReadAll();
    // Adds one "TableColumnSettings" child for the table below the cursor's element.
    void WriteTable(const std::string& table);
    // As ReadAll, but only adds the columns a table lacks, after its own, and leaves its sort
    // settings: for combining another script's settings with this one's.
    void MergeAll();

    // How a column's title is compared with the earlier ones' to find a repeat.
    enum class TitleMatch { kIgnoringCase, kExactly };
    // Adds the "Column" children of the cursor's element to the columns, passing over those
    // without a title and the repeats of one already there (same user type, title by the
    // match); false when there is no "Column" child. The cursor stays.
    static bool ReadColumnElements(QSXML& xml, std::vector<QSTableColumnSetting>& columns,
                                   TitleMatch match);

private:
    // With the cursor on a "TableColumnSettings" element.
    void ReadTable();
    void MergeTable();
    // False, and the current table's identifier left, for an element without one.
    bool ReadIdentifier();
    // The element's columns added to the list by the rule above; the table's columns become
    // the list, unless the element has no "Column" child.
    void ReadColumns(std::vector<QSTableColumnSetting> columns);

    QSXML& mXML;
    QSScript& mScript;
    std::string mTable;
};
