#include "core/files/QSFileSpec.h"

#include "core/base/QSException.h"
#include "core/files/QSDirectory.h"

#include <cerrno>
#include <sys/stat.h>
#include <system_error>

namespace {
constexpr mode_t kAnyoneMayWrite = S_IWUSR | S_IWGRP | S_IWOTH;

mode_t ModeOf(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        QSThrowFileError("examine", path, errno);
    return status.st_mode & 07777;
}
} // namespace

QSFileSpec::QSFileSpec(const QSDirectory& directory, const std::string& name)
    : mPath(directory.GetSpec().GetFilesystemPath() / name) {}

bool QSFileSpec::Exists() const {
    if (mPath.empty())
        return false;
    std::error_code error;
    return std::filesystem::exists(mPath, error);
}

QSDirectory QSFileSpec::GetDirectory() const {
    return QSDirectory(QSFileSpec(mPath.parent_path()));
}

std::string QSFileSpec::GetName() const {
    return mPath.filename().string();
}

bool QSFileSpec::IsLocked() const {
    if (mPath.empty())
        return false;
    return (ModeOf(GetPath()) & kAnyoneMayWrite) == 0;
}

void QSFileSpec::SetLocked(bool locked) const {
    if (mPath.empty())
        return;
    const mode_t mode = ModeOf(GetPath());
    const mode_t changed = locked ? (mode & ~kAnyoneMayWrite) : (mode | S_IWUSR);
    if (::chmod(GetPath().c_str(), changed) != 0)
        QSThrowFileError(locked ? "lock" : "unlock", GetPath(), errno);
}
