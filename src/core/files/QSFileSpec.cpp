/*
 * Builds paths from text, URLs or a folder and a name, and reads or changes the write permission
 * of the file they name. Parsing and joining work on the text alone; the disk is consulted by
 * Exists and the lock methods. Paths are not resolved, so two specs are equal when their paths
 * are, even if different paths lead to the same file.
 */
#include "core/files/QSFileSpec.h"

#include "core/base/QSException.h"
#include "core/files/QSDirectory.h"
#include "core/strings/QSStringUtils.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <sys/stat.h>
#include <system_error>

namespace {
constexpr mode_t kAnyoneMayWrite = S_IWUSR | S_IWGRP | S_IWOTH;

// "%20" and its like decoded; an escape that is not two hex digits is kept as it is.
std::string DecodeEscapes(const std::string& text) {
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast matters because isxdigit is undefined for negative char values. Decoded text is
        // not scanned again: "%2520" becomes "%20", not a space.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(uint8_t(text[i + 1])) &&
            std::isxdigit(uint8_t(text[i + 2]))) {
            decoded += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// The mask drops the file-type bits, leaving the permission bits that chmod accepts.
mode_t ModeOf(const std::string& path) {
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        QSThrowFileError("examine", path, errno);
    return status.st_mode & 07777;
}
} // namespace

QSFileSpec::QSFileSpec(std::filesystem::path path) : mPath(std::move(path)) {
    // "/a/b/" has no file name and becomes "/a/b". The root "/" has no relative part, so the loop
    // leaves it alone.
    while (mPath.has_relative_path() && !mPath.has_filename())
        mPath = mPath.parent_path();
}

QSFileSpec QSFileSpec::FromPathOrURL(const std::string& text) {
    const std::string scheme = "file:";
    if (!QSStringUtils::EqualsNoCase(text.substr(0, scheme.size()), scheme))
        return QSFileSpec(text);
    std::string rest = text.substr(scheme.size());
    if (rest.rfind("//", 0) == 0) {
        const size_t pathStart = rest.find('/', 2);
        const std::string host = rest.substr(2, pathStart - 2);
        if (!host.empty() && !QSStringUtils::EqualsNoCase(host, "localhost"))
            return {};
        rest = pathStart == std::string::npos ? std::string() : rest.substr(pathStart);
    }
    // The query and fragment are cut off before decoding, so an escaped "%3F" or "%23" stays part
    // of the file name.
    rest = rest.substr(0, rest.find_first_of("?#"));
    if (rest.empty() || rest.front() != '/')
        return QSFileSpec(text);
    return QSFileSpec(DecodeEscapes(rest));
}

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
    // Unlocking does not restore the earlier mode: 0664 locks to 0444 and unlocks to 0644, without
    // the group's write permission.
    const mode_t changed = locked ? (mode & ~kAnyoneMayWrite) : (mode | S_IWUSR);
    if (::chmod(GetPath().c_str(), changed) != 0)
        QSThrowFileError(locked ? "lock" : "unlock", GetPath(), errno);
}
