/*
 * Fills a stamp from a single stat call; if that fails, the default stamp is returned, so two
 * missing files compare equal.
 */
#include "core/files/QSFileStamp.h"

#include <sys/stat.h>

QSFileStamp QSFileStamp::Of(const QSFileSpec& file) {
    QSFileStamp stamp;
    struct stat status;
    if (file.IsEmpty() || ::stat(file.GetPath().c_str(), &status) != 0)
        return stamp;
    stamp.mExists = true;
    stamp.mDevice = status.st_dev;
    stamp.mInode = status.st_ino;
    stamp.mSize = status.st_size;
    stamp.mModified = int64_t(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}
