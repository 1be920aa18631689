// Loads the string tables once and answers the text of a string-table identifier.
#pragma once

#include "core/base/QSAbstractSingleton.h"
#include "core/strings/QSStringResList.h"
#include "core/strings/QSStringResourceID.h"

#include <boost/core/noncopyable.hpp>

#include <memory>
#include <string>
#include <vector>

class QSDirectory;
class QSFile;

class QSStringResourceMgr : boost::noncopyable {
public:
    // A manager without tables; the holder's default is the one that holds the bundle's tables.
    QSStringResourceMgr() = default;
    // Loads every table file of the folder, in the order the folder lists them.
    explicit QSStringResourceMgr(const QSDirectory& resources) { LoadTables(resources); }
    virtual ~QSStringResourceMgr() = default;

    // The process's manager, held by QSAbstractSingleton<QSStringResourceMgr>: built on first
    // use from the bundle's resources, on the main thread.
    static QSStringResourceMgr& The();
    // The "Resources" folder of the bundle's data folder, or no folder without a directory
    // factory or a data folder.
    static QSDirectory GetBundleResources();

    // The decoded text of the entry, or the empty string when no table has it.
    static std::string GetString(const QSStringResourceID& id);
    static std::string GetText(const QSStringResourceID& id) { return GetString(id); }

    // The first loaded table of the identifier's name that is long enough supplies the entry,
    // so a later table of the same name can supply entries that an earlier one lacks.
    std::string FindString(const QSStringResourceID& id) const;

    // Backslash escapes: \\, \n, \r and \t; any other escaped character, and a backslash at
    // the end, are dropped.
    static std::string DecodeEscapes(const std::string& entry);

    // A missing or unreadable folder loads nothing, and the tables loaded before a failure are
    // kept: look-ups then give empty texts, and nothing is reported.
    void LoadTables(const QSDirectory& resources);
    // Appends the file's table, with the entries read before any failure.
    void LoadTable(const QSFile& file);
    // Adds a table after those already loaded.
    void AppendTable(std::unique_ptr<QSStringResList> table);

private:
    std::vector<std::unique_ptr<QSStringResList>> mLists;
};

// The default manager loads the bundle's tables.
template <> struct QSSingletonCreator<QSStringResourceMgr> {
    static std::unique_ptr<QSStringResourceMgr> Create();
};
