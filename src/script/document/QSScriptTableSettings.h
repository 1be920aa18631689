// How the writer set up each of the navigator's tables in a script: its columns, its sort
// column and its sort order, by table identifier.
#pragma once

#include "script/document/QSTableColumnSetting.h"

#include <map>
#include <string>
#include <vector>

// A table without settings has no columns, no sort column and sorts ascending. Identifiers that
// no table uses are kept all the same.
class QSScriptTableSettings {
public:
    std::vector<QSTableColumnSetting> GetColumns(const std::string& table) const;
    void SetColumns(const std::string& table, const std::vector<QSTableColumnSetting>& columns);
    std::string GetSortColumn(const std::string& table) const;
    void SetSortColumn(const std::string& table, const std::string& column);
    // True for ascending.
    bool GetSortOrder(const std::string& table) const;
    void SetSortOrder(const std::string& table, bool ascending);

private:
    struct Table {
        std::vector<QSTableColumnSetting> mColumns;
        std::string mSortColumn;
        bool mAscending = true;
    };

    // Null when the table has no settings.
    const Table* Find(const std::string& table) const;

    std::map<std::string, Table> mTables;
};
