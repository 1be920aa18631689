#include "core/files/QSAtomicFileWriter.h"

#include "core/base/QSException.h"
#include "core/base/QSScopedAction.h"
#include "core/files/QSDirectory.h"
#include "core/files/QSWriteAll.h"
#include "core/textstreams/QSLogStream.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
constexpr char kSuffixLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kSuffixLength = 8;

std::string RandomSuffix() {
    // A plain static: the random source of the suffixes, one per thread, which no test needs to
    // see.
    static thread_local std::mt19937 generator{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, sizeof(kSuffixLetters) - 2);
    std::string suffix(kSuffixLength, 'x');
    for (char& c : suffix)
        c = kSuffixLetters[pick(generator)];
    return suffix;
}

// Every temporary name of a target starts with this. The target's name is shortened to leave
// room for the dot, ".tmp-" and the suffix: a target of the longest name must still get one.
std::string TemporaryPrefix(const QSFileSpec& target) {
    // Named first: GCC 12 warns falsely (-Wrestrict) on a literal plus a temporary string.
    const std::string name = target.GetName().substr(0, NAME_MAX - 14);
    return "." + name + ".tmp-";
}

bool IsTemporaryName(std::string_view name, const std::string& prefix) {
    return name.size() == prefix.size() + kSuffixLength && name.starts_with(prefix) &&
           name.find_first_not_of(kSuffixLetters, prefix.size()) == std::string::npos;
}

std::string FolderOf(const QSFileSpec& spec) {
    const std::string folder = spec.GetDirectory().GetSpec().GetPath();
    return folder.empty() ? std::string(".") : folder;
}

// True while the path still names the open file and not one put there since.
bool PathNamesFile(const std::string& path, int fd) {
    struct stat opened;
    struct stat named;
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// The mode of a new file: 0666 narrowed by the umask. Linux reports the umask without
// changing it; umask() would change it for every thread while it is read.
mode_t NewFileMode() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.starts_with("Umask:"))
            return 0666 & ~static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return 0600;
}

// A save killed half-way leaves its temporary file behind. Every live writer holds a lock on
// its own, so a lock that can be taken means that no writer fills the file any more. The file
// is handed to the action while the lock is held.
template <typename Action> void WithAbandoned(const std::string& path, Action action) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &status) == 0 &&
        S_ISREG(status.st_mode) && PathNamesFile(path, fd))
        action(path);
    ::close(fd);
}

// Each temporary file of the prefix in the folder but the one of this writer. The names are
// matched as the folder lists them, and only a match is made a path: a save into a folder of
// thousands of files (the downloads, /tmp) reads every name of it. The folder is read whole
// before the action sees any file, so that a removal never meets the listing.
template <typename Action>
void ForEachTemporary(const std::string& folder, const std::string& prefix,
                      const std::string& ownPath, Action action) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    std::vector<std::string> paths;
    {
        const QSScopedAction closes([listing] { ::closedir(listing); });
        while (const dirent* entry = ::readdir(listing)) {
            if (!IsTemporaryName(entry->d_name, prefix))
                continue;
            std::string path = folder + "/" + entry->d_name;
            if (path != ownPath)
                paths.push_back(std::move(path));
        }
    }
    for (const std::string& path : paths)
        action(path);
}

// Clean-up is a courtesy of the next save: whatever it cannot do, it leaves.
void RemoveAbandonedTemporaries(const std::string& folder, const std::string& prefix,
                                const std::string& ownPath) {
    ForEachTemporary(folder, prefix, ownPath, [](const std::string& path) {
        WithAbandoned(path, [](const std::string& abandoned) { ::unlink(abandoned.c_str()); });
    });
}

void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        QSThrowFileError("open", folder, errno);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0)
        QSThrowFileError("sync", folder, error);
}
} // namespace

QSReadOnlyFileException::QSReadOnlyFileException(std::string_view action, const std::string& path)
    : QSFileException("cannot " + std::string(action) + " '" + path + "': the file is read-only",
                      EACCES) {}

QSFileSpec QSAtomicFileWriter::GetReplacedFile(const QSFileSpec& target) {
    std::error_code error;
    const std::filesystem::path path(target.GetPath());
    if (!std::filesystem::is_symlink(path, error))
        return target;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, error);
    return error ? target : QSFileSpec(resolved);
}

bool QSAtomicFileWriter::IsReadOnly(const QSFileSpec& target) {
    const std::string path = GetReplacedFile(target).GetPath();
    struct stat status;
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    // Permission bits do not bind the superuser, but a file nobody may write is still meant to
    // stay as it is.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return true;
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0)
        return false;
    return errno == EACCES || errno == EROFS || errno == EPERM;
}

std::vector<QSFileSpec> QSAtomicFileWriter::FindAbandonedTemporaries(const QSFileSpec& target) {
    const QSFileSpec replaced = GetReplacedFile(target);
    std::vector<QSFileSpec> found;
    ForEachTemporary(FolderOf(replaced), TemporaryPrefix(replaced), std::string(),
                     [&found](const std::string& path) {
                         WithAbandoned(path, [&found](const std::string& abandoned) {
                             found.emplace_back(abandoned);
                         });
                     });
    return found;
}

QSAtomicFileWriter::QSAtomicFileWriter(const QSFileSpec& target)
    : mTarget(GetReplacedFile(target)) {
    if (IsReadOnly(mTarget))
        throw QSReadOnlyFileException("replace", mTarget.GetPath());
    const std::string folder = FolderOf(mTarget);
    const std::string prefix = TemporaryPrefix(mTarget);
    for (int attempt = 0; attempt < 100 && mFd < 0; ++attempt) {
        mTemporaryPath = folder + "/" + prefix + RandomSuffix();
        // Readable by this user alone until it has the old file's mode, so that the new
        // content of a private document is never open to others, not even for a moment.
        mFd = ::open(mTemporaryPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (mFd < 0) {
            if (errno != EEXIST)
                QSThrowFileError("create", mTemporaryPath, errno);
        } else if (!HoldTemporaryFile()) {
            ::close(mFd);
            mFd = -1;
        }
    }
    if (mFd < 0)
        QSThrowFileError("create", mTemporaryPath, EEXIST);
    ApplyTargetOwnership();
    RemoveAbandonedTemporaries(folder, prefix, mTemporaryPath);
}

QSAtomicFileWriter::~QSAtomicFileWriter() {
    if (mFd >= 0)
        ::close(mFd);
    if (!mCommitted)
        ::unlink(mTemporaryPath.c_str());
}

bool QSAtomicFileWriter::HoldTemporaryFile() {
    // Held until the writer closes the file, so that the clean-up of other saves leaves it.
    if (::flock(mFd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            return true; // no locks on this file system: no clean-up there can take one either
        // Another save's clean-up took the new file for an abandoned one.
        ::unlink(mTemporaryPath.c_str());
        return false;
    }
    // False when a clean-up locked and removed the file before this writer could lock it.
    return PathNamesFile(mTemporaryPath, mFd);
}

void QSAtomicFileWriter::ApplyTargetOwnership() {
    // A replaced file keeps its permissions, owner and group; a new one gets those of any new
    // file.
    struct stat existing;
    const bool replaces = ::stat(mTarget.GetPath().c_str(), &existing) == 0;
    const mode_t mode = replaces ? existing.st_mode & 07777 : NewFileMode();
    // Only a process that may give the file away (the superuser, or an owner changing to one of
    // its own groups) changes them; anyone else's save is theirs, as a new file would be. The
    // owner goes first: changing it can clear the set-id bits, which the mode then puts back.
    if (replaces && ::fchown(mFd, existing.st_uid, existing.st_gid) != 0)
        (void)::fchown(mFd, static_cast<uid_t>(-1), existing.st_gid);
    // The file can only stay narrower than asked, never wider, so a file system that refuses
    // modes (FAT, some network shares) still saves; the log says why the mode was lost.
    if (mode != 0600 && ::fchmod(mFd, mode) != 0) {
        const int error = errno;
        const std::string path = mTarget.GetPath();
        QSLog("'" + path +
              "' is saved readable by its owner alone: " + std::system_category().message(error));
    }
}

void QSAtomicFileWriter::CheckUsable(std::string_view action) const {
    const std::string path = mTarget.GetPath();
    if (mFailed)
        throw QSFileException("cannot " + std::string(action) + " '" + path +
                              "' after a failed write or sync");
    if (mCommitted)
        throw QSFileException("cannot " + std::string(action) + " '" + path +
                              "' after it was put in place");
}

void QSAtomicFileWriter::Fail(std::string_view action, int error) {
    mFailed = true;
    QSThrowFileError(action, mTarget.GetPath(), error);
}

void QSAtomicFileWriter::Write(const void* source, size_t count) {
    CheckUsable("write");
    if (const int error = QSWriteAll(mFd, source, count); error != 0)
        Fail("write", error);
}

void QSAtomicFileWriter::Seek(int64_t position) {
    CheckUsable("seek in");
    if (::lseek(mFd, position, SEEK_SET) < 0)
        Fail("seek in", errno);
}

int64_t QSAtomicFileWriter::Tell() const {
    CheckUsable("read the position of");
    const off_t position = ::lseek(mFd, 0, SEEK_CUR);
    if (position < 0)
        QSThrowFileError("read the position of", mTarget.GetPath(), errno);
    return position;
}

int64_t QSAtomicFileWriter::Size() const {
    CheckUsable("read the size of");
    struct stat status;
    if (::fstat(mFd, &status) != 0)
        QSThrowFileError("read the size of", mTarget.GetPath(), errno);
    return status.st_size;
}

void QSAtomicFileWriter::SetSize(int64_t size) {
    CheckUsable("resize");
    if (::ftruncate(mFd, size) != 0)
        Fail("resize", errno);
}

void QSAtomicFileWriter::Commit() {
    CheckUsable("replace");
    // A failed sync is never retried: the kernel may already have dropped the pages.
    if (::fsync(mFd) != 0)
        Fail("sync", errno);
    if (::rename(mTemporaryPath.c_str(), mTarget.GetPath().c_str()) != 0)
        Fail("replace", errno);
    mCommitted = true;
    ::close(mFd);
    mFd = -1;
    // The new file is in place but not yet durable until its folder is synced.
    QSScopedAction markFailed([this] { mFailed = true; });
    SyncFolder(FolderOf(mTarget));
    markFailed.Cancel();
}
