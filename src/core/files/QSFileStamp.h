// What a document remembers of the file it read or wrote, to tell later whether another program
// has replaced or changed that file since.
#pragma once

#include "core/files/QSFileSpec.h"

#include <cstdint>

// The file's identity (device and inode), size and modification time. A save through a
// temporary file gives the file a new inode, so a copy put in place by another program differs
// even when its size and time happen to match.
class QSFileStamp {
public:
    // The stamp of no file.
    QSFileStamp() = default;
    // The stamp of the file as it is now, followed through links; that of no file when it is
    // missing or cannot be examined.
    static QSFileStamp Of(const QSFileSpec& file);

    bool IsOfFile() const { return mExists; }
    int64_t GetModificationNanoseconds() const { return mModified; }

    bool operator==(const QSFileStamp&) const = default;

private:
    bool mExists = false;
    uint64_t mDevice = 0;
    uint64_t mInode = 0;
    int64_t mSize = 0;
    int64_t mModified = 0;
};
