/*
 * Moves the column lists and sort settings of named tables between the script and their XML
 * elements. ReadAll and MergeAll hand each element to ReadTable or MergeTable, which first put the
 * element's identifier in mTable, the name under which the script's settings are then changed.
 * Both go on to ReadColumns, with an empty list when reading and with the table's present columns
 * when merging, so one rule for repeats serves both. WriteTable goes the other way and takes the
 * table's name from its caller.
 */
#include "xml/nodes/QSXMLTableColumnSettingsNode.h"

#include "core/strings/QSStringUtils.h"
#include "core/strings/QSStringUtilsNumbers.h"
#include "script/document/QSScript.h"
#include "xml/base/QSXMLCollectionReader.h"
#include "xml/base/QSXMLNewNode.h"
#include "xml/base/QSXMLUtils.h"
#include "xmltree/QSXML.h"

#include <functional>
#include <set>
#include <utility>

namespace {

constexpr const char* kTableColumnSettings = "TableColumnSettings";
constexpr const char* kTableIdentifier = "TableIdentifier";
constexpr const char* kIsSortAscending = "IsSortAscending";
constexpr const char* kSortColumn = "SortColumn";
constexpr const char* kColumn = "Column";
constexpr const char* kWidth = "Width";
constexpr const char* kUserType = "UserType";

// Orders columns so that two are equivalent exactly when the later repeats the earlier: the
// same user type and the same title, by the match. A set of them finds a repeat without
// comparing every column of a long list with every other.
class ColumnOrder {
public:
    explicit ColumnOrder(QSXMLTableColumnSettingsNode::TitleMatch match) : mMatch(match) {}

    // The set needs a strict order but not a meaningful one: under kIgnoringCase "Zoo" comes
    // before "Name" because 3 letters are fewer than 4. With equal user types, "Name" and "NAME"
    // are equivalent there and two separate columns under kExactly. The width takes no part.
    bool operator()(const QSTableColumnSetting& a, const QSTableColumnSetting& b) const {
        if (a.mUserType != b.mUserType)
            return a.mUserType < b.mUserType;
        if (mMatch == QSXMLTableColumnSettingsNode::TitleMatch::kExactly)
            return a.mTitle < b.mTitle;
        // Titles of different lengths never match, whatever their letters.
        if (a.mTitle.size() != b.mTitle.size())
            return a.mTitle.size() < b.mTitle.size();
        return QSStringUtils::CompareNoCase(a.mTitle, b.mTitle) < 0;
    }

private:
    QSXMLTableColumnSettingsNode::TitleMatch mMatch;
};

// Hands each child of a name to a function, with the cursor on it.
class ChildReader : public QSXMLCollectionReader {
public:
    ChildReader(QSXML& xml, std::function<void()> read)
        : QSXMLCollectionReader(xml), mRead(std::move(read)) {}

protected:
    void ReadItem() override { mRead(); }

private:
    std::function<void()> mRead;
};

} // namespace

void QSXMLTableColumnSettingsNode::ReadAll() {
    ChildReader(mXML, [this] { ReadTable(); }).ReadCollection(kTableColumnSettings);
}

void QSXMLTableColumnSettingsNode::MergeAll() {
    ChildReader(mXML, [this] { MergeTable(); }).ReadCollection(kTableColumnSettings);
}

// Callers must stop on false, because mTable may still name the table of the element before. An
// attribute that is present but empty counts as an identifier.
bool QSXMLTableColumnSettingsNode::ReadIdentifier() {
    if (!mXML.HasAttribute(kTableIdentifier))
        return false;
    mTable = mXML.GetAttribute(kTableIdentifier);
    return true;
}

void QSXMLTableColumnSettingsNode::ReadTable() {
    if (!ReadIdentifier())
        return;
    // A sort column that is empty and an order that is no bool text leave the script's own
    // settings as they are.
    if (const std::string column = mXML.GetAttribute(kSortColumn); !column.empty())
        mScript.SetTableSortColumn(mTable, column);
    if (const std::string ascending = mXML.GetAttribute(kIsSortAscending);
        QSXMLUtils::IsBoolText(ascending))
        mScript.SetTableSortOrder(mTable, QSXMLUtils::BoolFromText(ascending, true));
    ReadColumns({});
}

void QSXMLTableColumnSettingsNode::MergeTable() {
    // The list is passed by value, so merging extends a copy and the script's columns change only
    // through SetTableColumns.
    if (ReadIdentifier())
        ReadColumns(mScript.GetTableColumns(mTable));
}

void QSXMLTableColumnSettingsNode::ReadColumns(std::vector<QSTableColumnSetting> columns) {
    if (ReadColumnElements(mXML, columns, TitleMatch::kIgnoringCase))
        mScript.SetTableColumns(mTable, columns);
}

bool QSXMLTableColumnSettingsNode::ReadColumnElements(QSXML& xml,
                                                      std::vector<QSTableColumnSetting>& columns,
                                                      TitleMatch match) {
    // Starting from the columns already there catches repeats of those as well as repeats within
    // the element. With "Name" in the list and the children "name", "Length" and "LENGTH",
    // kIgnoringCase adds only "Length".
    std::set<QSTableColumnSetting, ColumnOrder> known(columns.begin(), columns.end(),
                                                      ColumnOrder(match));
    return ChildReader(xml,
                       [&] {
                           QSTableColumnSetting column(xml.GetText(), 0,
                                                       xml.GetAttribute(kUserType));
                           if (column.mTitle.empty() || known.count(column) != 0)
                               return;
                           // Read only for a column that is kept: a repeat with another width does
                           // not change the first one's.
                           column.mWidth = xml.GetIntAttribute(kWidth);
                           // The set takes its copy before the next line moves the column away.
                           // The vector keeps the document order, which the set does not.
                           known.insert(column);
                           columns.push_back(std::move(column));
                       })
        .ReadCollection(kColumn);
}

void QSXMLTableColumnSettingsNode::WriteTable(const std::string& table) {
    mTable = table;
    QSXMLNewNode settings(mXML, kTableColumnSettings);
    settings.SetAttribute(kTableIdentifier, table);
    settings.SetAttribute(kIsSortAscending,
                          QSXMLUtils::BoolToText(mScript.GetTableSortOrder(table)));
    settings.SetAttribute(kSortColumn, mScript.GetTableSortColumn(table));
    for (const QSTableColumnSetting& column : mScript.GetTableColumns(table)) {
        QSXMLNewNode element(mXML, kColumn);
        element.SetAttribute(kWidth, QSStringUtils::FromInt(column.mWidth));
        if (!column.mUserType.empty())
            element.SetAttribute(kUserType, column.mUserType);
        element.AddText(column.mTitle);
    }
}
