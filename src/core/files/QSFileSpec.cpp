#include "core/files/QSFileSpec.h"

#include "core/files/QSDirectory.h"

#include <system_error>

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
