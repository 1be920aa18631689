/*
 * Asks the disk afresh on each call and keeps no answer, so results can change between calls.
 */
#include "core/files/QSFileSysObj.h"

#include "core/files/QSFileKind.h"

#include <system_error>
#include <unistd.h>

bool QSFileSysObj::IsFile() const {
    std::error_code error;
    return std::filesystem::is_regular_file(mSpec.GetFilesystemPath(), error);
}

bool QSFileSysObj::IsWritable() const {
    return !mSpec.IsEmpty() && ::access(mSpec.GetPath().c_str(), W_OK) == 0;
}

int QSFileSysObj::GetKind() const {
    std::error_code error;
    if (std::filesystem::is_directory(mSpec.GetFilesystemPath(), error))
        return QSFileKind::kDirectory;
    // A missing entry also gets here, so its kind comes from its name alone.
    return QSFileKind::FromFileName(mSpec.GetPath());
}
