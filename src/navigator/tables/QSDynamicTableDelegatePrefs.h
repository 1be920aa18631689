// Where a navigator table keeps its sort: in the user's preferences under keys formed from a
// prefix, or in the script under the table's identifier. The columns' own keys are the
// delegate's (QSDynamicTableDelegate::SaveUserColumns).
#pragma once

#include <string>

class QSScript;

class QSDynamicTableDelegatePrefs {
public:
    virtual ~QSDynamicTableDelegatePrefs() = default;

    virtual bool IsPerDocument() const = 0;
    virtual bool MarksDocumentModified() const = 0;
    virtual void SaveSort(QSScript* script, const std::string& column, bool ascending) = 0;
    // Empty when none is stored.
    virtual std::string GetSortColumn(QSScript* script) const = 0;
    // True when none is stored.
    virtual bool GetSortAscending(QSScript* script) const = 0;
};

// Keys: prefix + ".Sort.by", ".Sort.order", and prefix + "." + column + ".width" and
// ".position". The script is ignored.
class QSDynamicTableDelegateUserPrefs : public QSDynamicTableDelegatePrefs {
public:
    bool IsPerDocument() const override { return false; }
    bool MarksDocumentModified() const override { return false; }
    void SaveSort(QSScript* script, const std::string& column, bool ascending) override;
    std::string GetSortColumn(QSScript* script) const override;
    bool GetSortAscending(QSScript* script) const override;

    virtual std::string GetKeyPrefix() const = 0;
    std::string GetWidthKey(const std::string& column) const;
    std::string GetPositionKey(const std::string& column) const;
};

class QSDynamicTableDelegatePrefsScriptNotes : public QSDynamicTableDelegateUserPrefs {
public:
    std::string GetKeyPrefix() const override { return "ScriptNoteDynamic"; }
};

// The sort kept in the script's settings of one table; without a script nothing is stored and
// the answers are the defaults.
class QSDynamicTableDelegateXMLPrefs : public QSDynamicTableDelegatePrefs {
public:
    explicit QSDynamicTableDelegateXMLPrefs(std::string table) : mTable(std::move(table)) {}

    bool IsPerDocument() const override { return true; }
    bool MarksDocumentModified() const override { return true; }
    void SaveSort(QSScript* script, const std::string& column, bool ascending) override;
    std::string GetSortColumn(QSScript* script) const override;
    bool GetSortAscending(QSScript* script) const override;

    // The script's identifier of the table's settings.
    const std::string& GetTableKey() const { return mTable; }

private:
    std::string mTable;
};
