// Walks the entries of one folder, in name order so that every run sees the same order.
#pragma once

#include "core/files/QSFileSysObj.h"

#include <cstddef>
#include <vector>

class QSDirectory;

class QSDirectoryIterator {
public:
    // Filter flags; 0 yields every entry.
    static constexpr int kFilesOnly = 1;
    static constexpr int kDirectoriesOnly = 2;

    // Positioned on the first entry. A missing folder raises QSPathNotFoundException;
    // a folder that cannot be read yields no entries.
    QSDirectoryIterator(const QSDirectory& directory, int filter);

    static QSDirectoryIterator EndIterator() { return QSDirectoryIterator(); }

    bool operator!=(const QSDirectoryIterator& other) const;
    QSDirectoryIterator& operator++();
    const QSFileSysObj& operator*() const { return mEntries[mIndex]; }
    const QSFileSysObj* operator->() const { return &mEntries[mIndex]; }

private:
    QSDirectoryIterator() = default;
    bool AtEnd() const { return mIndex >= mEntries.size(); }

    std::vector<QSFileSysObj> mEntries;
    size_t mIndex = 0;
};
