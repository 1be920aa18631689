// Names one entry of a string table: the table's name and the entry's position in it.
#pragma once

#include <string>

class QSStringResourceID {
public:
    // Takes the next index of the table: the identifiers of one table are numbered 0, 1, 2, ...
    // in the order in which they are made. Define all identifiers of a table in one source file,
    // in the order of the table file's entries, so that the numbering cannot depend on the order
    // in which units are initialised.
    explicit QSStringResourceID(std::string table);
    QSStringResourceID(std::string table, int index) : mTable(std::move(table)), mIndex(index) {}

    const std::string& GetTable() const { return mTable; }
    int GetIndex() const { return mIndex; }

    bool operator==(const QSStringResourceID&) const = default;

private:
    std::string mTable;
    int mIndex;
};
