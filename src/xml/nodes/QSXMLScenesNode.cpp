/*
 * Restores navigator table settings from two file forms and writes the newer one. The v5 class
 * leaves the work inside its element to QSXMLTableColumnSettingsNode, while the v4 class reads the
 * sort attributes itself and files everything under kScenesTable.
 */
#include "xml/nodes/QSXMLScenesNode.h"

#include "script/document/QSScript.h"
#include "script/document/QSTableColumnSetting.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xml/nodes/QSXMLTableColumnSettingsNode.h"
#include "xmltree/QSXML.h"

#include <string>
#include <vector>

namespace qs::xml {

namespace v5::navigator {

bool ScenesNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return false;
    QSXMLTableColumnSettingsNode(mXML, mScript).ReadAll();
    return true;
}

void ScenesNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    QSXMLTableColumnSettingsNode(mXML, mScript).WriteTable(kScenesTable);
}

} // namespace v5::navigator

namespace v4::navigator {

bool ScenesNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return false;
    // Tests for presence, not content: an empty "SortColumn" is still applied, and only a missing
    // one keeps the script's sort column.
    if (mXML.HasAttribute("SortColumn"))
        mScript.SetTableSortColumn(kScenesTable, mXML.GetAttribute("SortColumn"));
    // A missing or unreadable order leaves the script's own in place.
    if (const std::string ascending = mXML.GetAttribute("IsSortAscending");
        QSXMLUtils::IsBoolText(ascending))
        mScript.SetTableSortOrder(kScenesTable, QSXMLUtils::BoolFromText(ascending, true));
    std::vector<QSTableColumnSetting> columns;
    QSXMLTableColumnSettingsNode::ReadColumnElements(
        mXML, columns, QSXMLTableColumnSettingsNode::TitleMatch::kExactly);
    mScript.SetTableColumns(kScenesTable, columns);
    return true;
}

} // namespace v4::navigator

} // namespace qs::xml
