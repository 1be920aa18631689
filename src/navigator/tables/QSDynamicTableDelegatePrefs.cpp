/*
 * Keeps a table's sort column and direction in one of two stores and reads them back. The user
 * variant writes two preference entries whose names start with whatever the subclass returns from
 * GetKeyPrefix, so tables share a sort exactly when they share a prefix. The XML variant passes
 * mTable to the script it is handed, and both ignore or tolerate a null script.
 */
#include "navigator/tables/QSDynamicTableDelegatePrefs.h"

#include "core/prefs/QSPreference.h"
#include "script/document/QSScript.h"

void QSDynamicTableDelegateUserPrefs::SaveSort(QSScript*, const std::string& column,
                                               bool ascending) {
    QSPreference preferences;
    preferences.SetString(GetKeyPrefix() + ".Sort.by", column);
    preferences.SetBool(GetKeyPrefix() + ".Sort.order", ascending);
}

std::string QSDynamicTableDelegateUserPrefs::GetSortColumn(QSScript*) const {
    std::string column;
    QSPreference().GetString(GetKeyPrefix() + ".Sort.by", column);
    return column;
}

bool QSDynamicTableDelegateUserPrefs::GetSortAscending(QSScript*) const {
    // A table with no stored order gets this initial value, since GetBool is given nothing else to
    // fall back on.
    bool ascending = true;
    QSPreference().GetBool(GetKeyPrefix() + ".Sort.order", ascending);
    return ascending;
}

// With the prefix "ScriptNoteDynamic", column "Title" gives "ScriptNoteDynamic.Title.width".
std::string QSDynamicTableDelegateUserPrefs::GetWidthKey(const std::string& column) const {
    return GetKeyPrefix() + "." + column + ".width";
}

std::string QSDynamicTableDelegateUserPrefs::GetPositionKey(const std::string& column) const {
    return GetKeyPrefix() + "." + column + ".position";
}

void QSDynamicTableDelegateXMLPrefs::SaveSort(QSScript* script, const std::string& column,
                                              bool ascending) {
    if (script == nullptr)
        return;
    script->SetTableSortColumn(mTable, column);
    script->SetTableSortOrder(mTable, ascending);
}

std::string QSDynamicTableDelegateXMLPrefs::GetSortColumn(QSScript* script) const {
    return script != nullptr ? script->GetTableSortColumn(mTable) : std::string();
}

bool QSDynamicTableDelegateXMLPrefs::GetSortAscending(QSScript* script) const {
    // The null test comes first and short-circuits, so a missing script answers true without being
    // dereferenced.
    return script == nullptr || script->GetTableSortOrder(mTable);
}
