/*
 * Serves reads and appends from a file descriptor, and new files from an atomic writer. Open picks
 * one of the two by mode; the calls that work with both test mWriter first and otherwise use mFd.
 * Open reports failure by its return value, while failed system calls in the later operations
 * raise through Fail. Close gives up the descriptor or writer before finishing with it, so the
 * object counts as closed even when Close raises.
 */
#include "core/bytestreams/QSPosixFileStreamImp.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSWriteAll.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QSPosixFileStreamImp::QSPosixFileStreamImp(const QSFile& file) : QSFileStreamImp(file) {}

QSPosixFileStreamImp::~QSPosixFileStreamImp() {
    if (mFd >= 0)
        ::close(mFd);
}

// Callers pass errno by value, so it is captured before building the path can change it.
void QSPosixFileStreamImp::Fail(std::string_view action, int error) const {
    QSThrowFileError(action, GetFile()->GetSpec().GetPath(), error);
}

// Either a descriptor or a writer counts as open; having neither raises EBADF.
void QSPosixFileStreamImp::CheckOpen(std::string_view action) const {
    if (mFd < 0 && !mWriter)
        Fail(action, EBADF);
}

int QSPosixFileStreamImp::Open(int mode) {
    const std::string path = GetFile()->GetSpec().GetPath();
    mMode = mode;
    switch (mode) {
    case QSFileStream::kWriteMode:
        try {
            mWriter = std::make_unique<QSAtomicFileWriter>(GetFile()->GetSpec());
        } catch (const QSException& e) {
            // Zero would tell the caller that the file was opened, so an exception with code 0 is
            // reported as ENOSPC.
            return e.GetCode() != 0 ? e.GetCode() : ENOSPC;
        }
        return 0;
    case QSFileStream::kReadMode:
        mFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        break;
    case QSFileStream::kAppendMode:
        // O_APPEND: every write lands at the end, even after another process wrote there.
        mFd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        break;
    default:
        return EINVAL;
    }
    if (mFd < 0)
        return errno;
    struct stat status;
    // Kept in a variable because the ::close below may overwrite errno.
    int error = 0;
    if (::fstat(mFd, &status) != 0)
        error = errno;
    else if (S_ISDIR(status.st_mode))
        error = EISDIR;
    // An appended file starts at its end, where its first write lands.
    else if (mode == QSFileStream::kAppendMode && ::lseek(mFd, 0, SEEK_END) < 0)
        error = errno;
    if (error != 0) {
        ::close(mFd);
        // Without this reset the destructor would close the same descriptor number again.
        mFd = -1;
    }
    return error;
}

void QSPosixFileStreamImp::Close() {
    if (mWriter) {
        // A failed commit destroys the writer all the same, which removes the temporary file.
        const auto writer = std::move(mWriter);
        writer->Commit();
        return;
    }
    CheckOpen("close");
    const int fd = mFd;
    // Cleared before closing, so that if Fail raises, the destructor does not close a number that
    // may already belong to another file.
    mFd = -1;
    // A failed close of a written file can mean its last bytes never arrived.
    if (::close(fd) != 0 && mMode == QSFileStream::kAppendMode && errno != EINTR)
        Fail("close", errno);
}

void QSPosixFileStreamImp::Write(const void* source, int count) {
    if (count <= 0)
        return;
    if (mWriter) {
        mWriter->Write(source, static_cast<size_t>(count));
        return;
    }
    if (mFd < 0 || mMode != QSFileStream::kAppendMode)
        Fail("write", EBADF);
    if (const int error = QSWriteAll(mFd, source, static_cast<size_t>(count)); error != 0)
        Fail("write", error);
}

int QSPosixFileStreamImp::Read(void* destination, int count) {
    if (mFd < 0 || mMode != QSFileStream::kReadMode)
        Fail("read", EBADF);
    char* bytes = static_cast<char*>(destination);
    int total = 0;
    // One ::read may deliver less than asked: for a count of 10, 6 bytes and then 4 take two
    // rounds and return 10.
    while (total < count) {
        const ssize_t got = ::read(mFd, bytes + total, static_cast<size_t>(count - total));
        if (got < 0) {
            // A signal interrupted the call before it read anything, so the same request is
            // repeated.
            if (errno == EINTR)
                continue;
            Fail("read", errno);
        }
        // End of file: the bytes gathered so far are returned, possibly 0.
        if (got == 0)
            break;
        total += static_cast<int>(got);
    }
    return total;
}

int QSPosixFileStreamImp::Tell() {
    CheckOpen("read the position of");
    const int64_t position = mWriter ? mWriter->Tell() : ::lseek(mFd, 0, SEEK_CUR);
    if (position < 0)
        Fail("read the position of", errno);
    // Stream offsets are 32-bit; a larger file cannot be addressed by them.
    if (position > INT_MAX)
        Fail("address", EFBIG);
    return static_cast<int>(position);
}

void QSPosixFileStreamImp::Seek(int position) {
    CheckOpen("seek in");
    if (mWriter) {
        mWriter->Seek(position);
        return;
    }
    // When appending, this moves only the offset that Tell reports; O_APPEND still puts the next
    // write at the end.
    if (::lseek(mFd, position, SEEK_SET) < 0)
        Fail("seek in", errno);
}

int QSPosixFileStreamImp::Size() {
    CheckOpen("read the size of");
    int64_t size = 0;
    if (mWriter) {
        size = mWriter->Size();
    } else {
        struct stat status;
        if (::fstat(mFd, &status) != 0)
            Fail("read the size of", errno);
        size = status.st_size;
    }
    if (size > INT_MAX)
        Fail("address", EFBIG);
    return static_cast<int>(size);
}

void QSPosixFileStreamImp::SetSize(int size) {
    if (mWriter) {
        mWriter->SetSize(size);
        return;
    }
    if (mFd < 0 || mMode != QSFileStream::kAppendMode)
        Fail("resize", EBADF);
    // ftruncate leaves the offset alone, but the next write still lands at the new end because of
    // O_APPEND.
    if (::ftruncate(mFd, size) != 0)
        Fail("resize", errno);
}

void QSPosixFileStreamImp::Flush() {
    // With a writer this check passes and nothing more happens, since only append mode syncs here.
    CheckOpen("flush");
    // A failed sync is never retried: the kernel may already have dropped the pages.
    if (mMode == QSFileStream::kAppendMode && ::fsync(mFd) != 0)
        Fail("sync", errno);
}
