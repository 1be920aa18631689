#include "core/documents/QSDocumentLock.h"

#include "core/base/QSException.h"
#include "core/files/QSAtomicFileWriter.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

namespace {
// The lock's two lines: the process id and the host name.
struct LockOwner {
    long mProcess = 0;
    std::string mHost;
};

std::string ThisHost() {
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return std::string();
    return name;
}

// A lock file is two short lines; anything longer is no lock of this program's.
bool ReadOwner(const QSFileSpec& lockFile, LockOwner& owner) {
    std::ifstream in(lockFile.GetFilesystemPath(), std::ios::binary);
    char bytes[512];
    in.read(bytes, sizeof bytes);
    std::istringstream text(std::string(bytes, size_t(in.gcount())));
    std::string process;
    if (!std::getline(text, process) || !std::getline(text, owner.mHost))
        return false;
    if (process.empty() || process.size() > 10 ||
        process.find_first_not_of("0123456789") != std::string::npos)
        return false;
    owner.mProcess = std::stol(process);
    return owner.mProcess > 0;
}

bool IsOwnedByThisProcess(const LockOwner& owner) {
    return owner.mProcess == long(::getpid()) && owner.mHost == ThisHost();
}

// A process of another host cannot be asked: its lock counts as live.
bool IsLive(const LockOwner& owner) {
    if (owner.mHost != ThisHost())
        return true;
    return ::kill(pid_t(owner.mProcess), 0) == 0 || errno == EPERM;
}
} // namespace

QSDocumentLock::~QSDocumentLock() {
    Release();
}

QSFileSpec QSDocumentLock::LockFileOf(const QSFileSpec& file) {
    const QSFileSpec locked = QSAtomicFileWriter::GetReplacedFile(file);
    return QSFileSpec(locked.GetFilesystemPath().parent_path() /
                      ("." + locked.GetName() + ".lock"));
}

std::string QSDocumentLock::OtherHolder(const QSFileSpec& file) {
    LockOwner owner;
    if (file.IsEmpty() || !ReadOwner(LockFileOf(file), owner) || IsOwnedByThisProcess(owner) ||
        !IsLive(owner))
        return std::string();
    std::string holder = "process " + std::to_string(owner.mProcess);
    if (owner.mHost != ThisHost())
        holder += " on " + owner.mHost;
    return holder;
}

void QSDocumentLock::Take(const QSFileSpec& file) {
    const QSFileSpec lockFile = LockFileOf(file);
    if (mHeld && lockFile == mLockFile)
        return;
    Release();
    if (file.IsEmpty() || !OtherHolder(file).empty())
        return;
    std::ostringstream text;
    text << ::getpid() << '\n' << ThisHost() << '\n';
    try {
        QSAtomicFileWriter writer(lockFile);
        const std::string bytes = text.str();
        writer.Write(bytes.data(), bytes.size());
        writer.Commit();
    } catch (const QSException&) {
        return;
    }
    mLockFile = lockFile;
    mWritten = QSFileStamp::Of(lockFile);
    mHeld = true;
}

void QSDocumentLock::Release() {
    if (!mHeld)
        return;
    mHeld = false;
    // Only the lock file this lock wrote goes: another process may have taken over a lock it
    // found stale, and another document of this process (the same file reverted) may hold the
    // file's lock anew.
    if (QSFileStamp::Of(mLockFile) == mWritten) {
        std::error_code ignored;
        std::filesystem::remove(mLockFile.GetFilesystemPath(), ignored);
    }
}
