/*
 * Joins folder paths with names and carries out the disk work that belongs to a folder. Naming a
 * sub-folder or file just builds a spec, so it works for entries that do not exist yet; creation
 * and removal are separate calls. Failure takes two forms here: Create and the GetFile that takes
 * a kind raise an exception, while the rest answer false or the empty folder value, which callers
 * must test.
 */
#include "core/files/QSDirectory.h"

#include "core/base/QSException.h"
#include "core/files/QSFileKind.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

QSDirectory::QSDirectory(const QSDirectory& parent, const std::string& name) {
    std::error_code error;
    const auto& parentPath = parent.GetSpec().GetFilesystemPath();
    // When the parent is empty or is no folder, the assignment is skipped and the object stays the
    // empty value.
    if (!parentPath.empty() && std::filesystem::is_directory(parentPath, error))
        *this = QSDirectory(QSFileSpec(parentPath / name));
}

QSDirectory QSDirectory::GetSubdirectory(const std::string& name) const {
    return QSDirectory(QSFileSpec(*this, name));
}

QSFile QSDirectory::GetFile(const std::string& name) const {
    return QSFile(QSFileSpec(*this, name));
}

QSFile QSDirectory::GetFile(const std::string& name, int /*kind*/) const {
    QSFile file = GetFile(name);
    const std::string path = file.GetSpec().GetPath();
    // O_EXCL: an existing file is left exactly as it is.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // The file merely has to exist, so the descriptor is closed at once and the caller opens the
    // file again by its path.
    if (fd >= 0)
        ::close(fd);
    else if (errno != EEXIST)
        QSThrowFileError("create", path, errno);
    return file;
}

bool QSDirectory::DeleteFile(const std::string& name) const {
    // Only a name inside this folder: never a path that leads out of it.
    if (GetSpec().IsEmpty() || name.empty() || name == "." || name == ".." ||
        name.find('/') != std::string::npos)
        return false;
    std::error_code error;
    // With an error code, remove raises nothing: a missing entry and a refused removal, such as a
    // folder that still has contents, both come back as false.
    return std::filesystem::remove(QSFileSpec(*this, name).GetFilesystemPath(), error);
}

void QSDirectory::Create() const {
    std::error_code error;
    std::filesystem::create_directories(GetSpec().GetFilesystemPath(), error);
    if (error)
        QSThrowFileError("create the folder", GetSpec().GetPath(), error.value());
}

QSDirectory QSDirectory::CreateSubdirectory(const std::string& name) const {
    std::error_code error;
    if (GetSpec().IsEmpty() || !std::filesystem::is_directory(GetSpec().GetFilesystemPath(), error))
        return {};
    const QSDirectory subdirectory = GetSubdirectory(name);
    const std::string path = subdirectory.GetSpec().GetPath();
    // mkdir makes one level and reports a taken name as EEXIST. That counts as success only if a
    // folder holds the name, so two programs making the same folder at once both succeed.
    if (::mkdir(path.c_str(), 0777) != 0 &&
        !(errno == EEXIST && std::filesystem::is_directory(path, error)))
        return {};
    return subdirectory;
}

int QSDirectory::GetKind() const {
    return QSFileKind::kDirectory;
}
