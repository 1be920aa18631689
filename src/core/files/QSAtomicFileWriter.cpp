#include "core/files/QSAtomicFileWriter.h"

#include "core/base/QSException.h"
#include "core/files/QSDirectory.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {
std::string RandomSuffix() {
    static thread_local std::mt19937 generator{std::random_device{}()};
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::uniform_int_distribution<size_t> pick(0, sizeof(kLetters) - 2);
    std::string suffix(8, 'x');
    for (char& c : suffix)
        c = kLetters[pick(generator)];
    return suffix;
}

// The code is the system's error number, as callers of the file family expect; a full
// disk is its own kind with code 0.
[[noreturn]] void Throw(int error) {
    if (error == ENOSPC || error == EDQUOT)
        throw QSDiskFullException(0);
    throw QSFileException(error);
}

std::string FolderOf(const QSFileSpec& spec) {
    const std::string folder = spec.GetDirectory().GetSpec().GetPath();
    return folder.empty() ? std::string(".") : folder;
}

// Saving through a symbolic link replaces the file it points to, as the user expects,
// rather than the link itself.
QSFileSpec FollowLinks(const QSFileSpec& target) {
    std::error_code error;
    const std::filesystem::path path(target.GetPath());
    if (!std::filesystem::is_symlink(path, error))
        return target;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? target : QSFileSpec(resolved);
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        Throw(errno);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0)
        Throw(error);
}
} // namespace

QSAtomicFileWriter::QSAtomicFileWriter(const QSFileSpec& target) : mTarget(FollowLinks(target)) {
    // The temporary name repeats the target's, shortened to leave room for the dot, ".tmp-"
    // and the suffix: a target of the longest name must still get one.
    const std::string name = mTarget.GetName().substr(0, NAME_MAX - 14);
    const std::string prefix = FolderOf(mTarget) + "/." + name + ".tmp-";
    for (int attempt = 0; attempt < 100 && mFd < 0; ++attempt) {
        mTemporaryPath = prefix + RandomSuffix();
        // The mode is narrowed by the umask as for any new file.
        mFd = ::open(mTemporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (mFd < 0 && errno != EEXIST)
            Throw(errno);
    }
    if (mFd < 0)
        Throw(EEXIST);
    // A replaced file keeps its permissions.
    struct stat existing;
    if (::stat(mTarget.GetPath().c_str(), &existing) == 0)
        ::fchmod(mFd, existing.st_mode & 07777);
}

QSAtomicFileWriter::~QSAtomicFileWriter() {
    if (mFd >= 0)
        ::close(mFd);
    if (!mCommitted)
        ::unlink(mTemporaryPath.c_str());
}

void QSAtomicFileWriter::Fail(int error) {
    mFailed = true;
    Throw(error);
}

void QSAtomicFileWriter::Write(const void* source, size_t count) {
    if (mFailed)
        throw QSFileException("Writing " + mTarget.GetPath() + " after a failure");
    const char* bytes = static_cast<const char*>(source);
    while (count > 0) {
        const ssize_t written = ::write(mFd, bytes, count);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
}

void QSAtomicFileWriter::Seek(int64_t position) {
    if (::lseek(mFd, position, SEEK_SET) < 0)
        Fail(errno);
}

int64_t QSAtomicFileWriter::Tell() const {
    const off_t position = ::lseek(mFd, 0, SEEK_CUR);
    if (position < 0)
        Throw(errno);
    return position;
}

int64_t QSAtomicFileWriter::Size() const {
    struct stat status;
    if (::fstat(mFd, &status) != 0)
        Throw(errno);
    return status.st_size;
}

void QSAtomicFileWriter::SetSize(int64_t size) {
    if (::ftruncate(mFd, size) != 0)
        Fail(errno);
}

void QSAtomicFileWriter::Commit() {
    if (mFailed)
        throw QSFileException("Not replacing " + mTarget.GetPath() +
                              " after a failed write or sync");
    // A failed sync is never retried: the kernel may already have dropped the pages.
    if (::fsync(mFd) != 0)
        Fail(errno);
    if (mCommitted)
        return;
    if (::rename(mTemporaryPath.c_str(), mTarget.GetPath().c_str()) != 0)
        Fail(errno);
    mCommitted = true;
    // The new file is in place but not yet durable: a later Commit must not report success.
    try {
        SyncFolder(FolderOf(mTarget));
    } catch (...) {
        mFailed = true;
        throw;
    }
}
