/*
 * Keeps each table's columns, sort column and sort order in one map entry under the table's
 * identifier. Reading goes through Find and falls back to defaults without adding an entry. The
 * setters create the entry on first use, so setting one value leaves the other two at their
 * defaults.
 */
#include "script/document/QSScriptTableSettings.h"

const QSScriptTableSettings::Table* QSScriptTableSettings::Find(const std::string& table) const {
    const auto found = mTables.find(table);
    return found == mTables.end() ? nullptr : &found->second;
}

std::vector<QSTableColumnSetting>
QSScriptTableSettings::GetColumns(const std::string& table) const {
    const Table* settings = Find(table);
    return settings == nullptr ? std::vector<QSTableColumnSetting>() : settings->mColumns;
}

void QSScriptTableSettings::SetColumns(const std::string& table,
                                       const std::vector<QSTableColumnSetting>& columns) {
    mTables[table].mColumns = columns;
}

std::string QSScriptTableSettings::GetSortColumn(const std::string& table) const {
    const Table* settings = Find(table);
    return settings == nullptr ? std::string() : settings->mSortColumn;
}

void QSScriptTableSettings::SetSortColumn(const std::string& table, const std::string& column) {
    mTables[table].mSortColumn = column;
}

bool QSScriptTableSettings::GetSortOrder(const std::string& table) const {
    const Table* settings = Find(table);
    // A missing table counts as ascending, like mAscending in a new entry, so storing only columns
    // does not change the answer.
    return settings == nullptr || settings->mAscending;
}

void QSScriptTableSettings::SetSortOrder(const std::string& table, bool ascending) {
    mTables[table].mAscending = ascending;
}
