#include "core/files/QSFileSysObj.h"

#include "core/files/QSFileKind.h"

#include <system_error>

bool QSFileSysObj::IsFile() const {
    std::error_code error;
    return std::filesystem::is_regular_file(mSpec.GetFilesystemPath(), error);
}

int QSFileSysObj::GetKind() const {
    std::string extension = mSpec.GetFilesystemPath().extension().string();
    if (!extension.empty())
        extension.erase(0, 1);
    return QSFileKind::FromExtension(extension);
}
