/*
 * Reads the whole folder in the constructor and sorts the result, so stepping only moves an index
 * over a stored list. Entries added or removed on disk later do not show up in a walk already
 * begun.
 */
#include "core/files/QSDirectoryIterator.h"

#include "core/base/QSException.h"
#include "core/files/QSDirectory.h"

#include <algorithm>
#include <system_error>

QSDirectoryIterator::QSDirectoryIterator(const QSDirectory& directory, int filter) {
    const auto& path = directory.GetSpec().GetFilesystemPath();
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error))
        throw QSPathNotFoundException("Folder not found: " + path.string());
    std::filesystem::directory_iterator it(path, error);
    // A read error part-way ends the loop and keeps the entries gathered so far.
    for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        const bool isDirectory = it->is_directory(typeError);
        // Links are followed, so a link to a folder counts as a folder. Both flags together (3)
        // leave nothing.
        if ((filter & kFilesOnly) && isDirectory)
            continue;
        if ((filter & kDirectoriesOnly) && !isDirectory)
            continue;
        mEntries.emplace_back(QSFileSpec(it->path()));
    }
    std::sort(mEntries.begin(), mEntries.end(), [](const QSFileSysObj& a, const QSFileSysObj& b) {
        return a.GetSpec().GetFilesystemPath() < b.GetSpec().GetFilesystemPath();
    });
}

bool QSDirectoryIterator::operator!=(const QSDirectoryIterator& other) const {
    // The end iterator has no entries and index 0, so ends are matched by AtEnd and not by index:
    // after three entries, index 3 still equals it. This also keeps the code below from indexing
    // past the list.
    if (AtEnd() || other.AtEnd())
        return AtEnd() != other.AtEnd();
    return mIndex != other.mIndex ||
           mEntries[mIndex].GetSpec() != other.mEntries[other.mIndex].GetSpec();
}

QSDirectoryIterator& QSDirectoryIterator::operator++() {
    if (!AtEnd())
        ++mIndex;
    return *this;
}
