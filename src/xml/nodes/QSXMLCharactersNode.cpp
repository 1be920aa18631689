#include "xml/nodes/QSXMLCharactersNode.h"

#include "script/characters/QSTraitManager.h"
#include "script/document/QSScript.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/nodes/QSXMLCharacterTraitsDataNode.h"
#include "xml/nodes/QSXMLFilterSetsNode.h"
#include "xml/nodes/QSXMLTableColumnSettingsNode.h"

#include <vector>

namespace {

constexpr const char* kElement = "Characters";
constexpr const char* kChartOptions = "ChartOptions";

} // namespace

void QSXMLCharactersNode::SetDefaultColumns() {
    const std::string trait = QSTraitManager::kTraitColumnType;
    const std::vector<QSTableColumnSetting> columns = {
        {"Character", 150, ""},   {"Role", 50, trait},       {"Gender", 63, trait},
        {"Ethnicity", 70, trait}, {"Orientation", 83, trait}, {"Disability", 80, trait},
        {"Age", 50, trait},       {"Occupation", 85, trait},  {"Dialogues", 73, ""},
        {"Scenes", 60, ""},       {"Speaking Scenes", 111, ""}, {"Non-Speaking Scenes", 138, ""},
    };
    mScript.GetCharacterTraits().AddBuiltInTraits(columns);
    mScript.SetTableColumns(kTable, columns);
    mScript.SetTableSortColumn(kTable, "Character");
    mScript.SetTableSortOrder(kTable, true);
}

void QSXMLCharactersNode::Read() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid()) {
        SetDefaultColumns();
        return;
    }
    QSXMLTableColumnSettingsNode(mXML, mScript).ReadAll();
    QSXMLCharacterTraitsDataNode(mXML, mScript).Read();
    const QSXMLReadNode chartOptions(mXML, kChartOptions);
    if (chartOptions.IsValid())
        QSXMLFilterSetsNode(mXML, mScript).Read(kChartIdentifier);
}

void QSXMLCharactersNode::ReadForMerge() {
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid())
        return;
    QSXMLTableColumnSettingsNode(mXML, mScript).MergeAll();
    QSXMLCharacterTraitsDataNode(mXML, mScript).ReadForMerge();
}

void QSXMLCharactersNode::Write() {
    const QSXMLNewNode element(mXML, kElement);
    QSXMLTableColumnSettingsNode(mXML, mScript).WriteTable(kTable);
    QSXMLCharacterTraitsDataNode(mXML, mScript).Write();
    QSXMLNewNode chartOptions(mXML, kChartOptions);
    chartOptions.SetAttribute("Identifier", kChartIdentifier);
    QSXMLFilterSetsNode(mXML, mScript).Write(kChartIdentifier);
}
