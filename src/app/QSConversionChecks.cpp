#include "app/QSConversionChecks.h"

#include "core/base/QSException.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSFileKind.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
constexpr std::string_view kConvert = "convert";
constexpr std::string_view kWrite = "write";

[[noreturn]] void Refuse(std::string_view action, const std::string& path,
                         const std::string& cause) {
    throw QSFileException("cannot " + std::string(action) + " '" + path + "': " + cause);
}

// Follows links, as reading and writing do. A failure names the file the user gave.
struct stat StatusOf(std::string_view action, const std::string& path, const std::string& given) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        throw QSFileException(action, given, errno);
    return status;
}

// A folder and other files that are not regular files.
void CheckRegularFile(std::string_view action, const std::string& path, const struct stat& status) {
    if (S_ISDIR(status.st_mode))
        throw QSFileException(action, path, EISDIR);
    if (!S_ISREG(status.st_mode))
        Refuse(action, path, "not a regular file");
}

// By the extension of the name alone: a file named "qsx" has none.
bool IsConvertibleKind(const std::string& path) {
    const std::string extension = std::filesystem::path(path).extension().string();
    if (extension.empty())
        return false;
    const int kind = QSFileKind::FromExtension(extension.substr(1));
    return kind == QSFileKind::kXMLScript || kind == QSFileKind::kXMLTemplate;
}

std::string FolderWrittenIn(const std::string& destination) {
    const QSFileSpec replaced = QSAtomicFileWriter::GetReplacedFile(QSFileSpec(destination));
    const std::string folder = replaced.GetDirectory().GetSpec().GetPath();
    return folder.empty() ? std::string(".") : folder;
}
} // namespace

void QSCheckConversionSource(const std::string& source) {
    CheckRegularFile(kConvert, source, StatusOf(kConvert, source, source));
    // Opening is the one sure test of reading: permission bits, access lists and read-only
    // mounts all have their say.
    const int fd = ::open(source.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw QSFileException(kConvert, source, errno);
    ::close(fd);
    if (!IsConvertibleKind(source))
        Refuse(kConvert, source, "this build converts only .qsx scripts and .qsxt templates");
}

void QSCheckConversionDestination(const std::string& destination, const std::string& source) {
    struct stat status;
    if (::stat(destination.c_str(), &status) == 0) {
        CheckRegularFile(kWrite, destination, status);
        std::error_code error;
        if (std::filesystem::equivalent(source, destination, error))
            Refuse(kWrite, destination, "it is the script being converted");
    } else if (errno != ENOENT) {
        throw QSFileException(kWrite, destination, errno);
    }
    const std::string folder = FolderWrittenIn(destination);
    if (!S_ISDIR(StatusOf(kWrite, folder, destination).st_mode))
        throw QSFileException(kWrite, destination, ENOTDIR);
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0)
        throw QSFileException(kWrite, destination, errno);
    // In a folder that takes it, the rename of the PDF into place would replace it all the same.
    if (QSAtomicFileWriter::IsReadOnly(QSFileSpec(destination)))
        Refuse(kWrite, destination, "the file is read-only");
}
