/*
 * Keeps the tags table's sort column, sort order and columns, which the script holds under the one
 * table name kTable. Write stores the sort settings as attributes and the columns as child
 * elements. Read applies each part by itself, so a part that is absent leaves what the script has;
 * only when the whole element is absent are all three set to defaults.
 */
#include "xml/nodes/QSXMLTagsNavigatorPreferencesNode.h"

#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSScript.h"
#include "script/tags/QSTagsTableDefaults.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLReadNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kElement = "TagsNavigatorPreferences";
constexpr const char* kSortColumnAttribute = "SortColumn";
constexpr const char* kIsSortAscending = "IsSortAscending";
constexpr const char* kColumn = "Column";
constexpr const char* kWidth = "Width";
constexpr const char* kUserType = "UserType";

} // namespace

void QSXMLTagsNavigatorPreferencesNode::Write() {
    using namespace QSTagsTableDefaults;
    QSXMLNewNode element(mXML, kElement);
    element.SetAttribute(kSortColumnAttribute, mScript.GetTableSortColumn(kTable));
    element.SetAttribute(kIsSortAscending,
                         QSXMLUtils::BoolToText(mScript.GetTableSortOrder(kTable)));
    WriteColumns();
}

void QSXMLTagsNavigatorPreferencesNode::WriteColumns() {
    for (const QSTableColumnSetting& column :
         mScript.GetTableColumns(QSTagsTableDefaults::kTable)) {
        QSXMLNewNode element(mXML, kColumn);
        element.SetAttribute(kWidth, QSStringUtils::FromInt(column.mWidth));
        if (!column.mUserType.empty())
            element.SetAttribute(kUserType, column.mUserType);
        element.AddText(column.mTitle);
    }
}

void QSXMLTagsNavigatorPreferencesNode::Read() {
    using namespace QSTagsTableDefaults;
    const QSXMLReadNode element(mXML, kElement);
    if (!element.IsValid()) {
        mScript.SetTableSortColumn(kTable, QSTagsTableDefaults::kSortColumn);
        mScript.SetTableSortOrder(kTable, true);
        mScript.SetTableColumns(kTable, GetDefaultColumns());
        return;
    }
    // The test is for presence, not content: an attribute that is there but empty still sets the
    // sort column.
    if (mXML.HasAttribute(kSortColumnAttribute))
        mScript.SetTableSortColumn(kTable, mXML.GetAttribute(kSortColumnAttribute));
    // Only these two exact words count; "yes" or an empty text leaves the order as it is.
    if (const std::string ascending = mXML.GetAttribute(kIsSortAscending);
        ascending == "Yes" || ascending == "No")
        mScript.SetTableSortOrder(kTable, ascending == "Yes");
    ReadColumns();
}

void QSXMLTagsNavigatorPreferencesNode::ReadColumns() {
    // The cursor has not moved here, so there is no step back to the parent, and the script keeps
    // its columns.
    if (!mXML.MoveToChild(kColumn))
        return;
    std::vector<QSTableColumnSetting> columns;
    do {
        QSTableColumnSetting column(mXML.GetText(), 0, mXML.GetAttribute(kUserType));
        // In a do loop, continue goes to the condition, so a skipped column still moves the cursor
        // on to the next.
        if (column.mTitle.empty())
            continue;
        // A repeat of the same title and user type is one column.
        if (std::any_of(columns.begin(), columns.end(), [&](const QSTableColumnSetting& known) {
                // Letter case counts: "Name" and "name" stay two columns.
                return known.mTitle == column.mTitle && known.mUserType == column.mUserType;
            }))
            continue;
        column.mWidth = mXML.GetIntAttribute(kWidth);
        columns.push_back(std::move(column));
    } while (mXML.MoveToNextSibling(kColumn));
    mXML.MoveToParent();
    // Replaces the table's whole list, with an empty one if no child had a title.
    mScript.SetTableColumns(QSTagsTableDefaults::kTable, columns);
}
