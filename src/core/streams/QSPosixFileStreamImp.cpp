/*
 * Runs a file stream in one of two states chosen by Open: a read descriptor, or an atomic writer
 * that holds the output until it is committed. Position and size calls use whichever is present,
 * and a call whose side is missing raises EBADF. System call failures are thrown with their errno,
 * except in Open, which returns the code, with 0 for success.
 */
#include "core/streams/QSPosixFileStreamImp.h"

#include "core/base/QSException.h"
#include "core/files/QSAtomicFileWriter.h"

#include <cerrno>
#include <climits>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int CheckedOffset(int64_t offset) {
    // Stream offsets are 32-bit; a larger file cannot be addressed by them.
    if (offset > INT_MAX)
        throw QSFileException(EFBIG);
    return static_cast<int>(offset);
}
} // namespace

QSPosixFileStreamImp::QSPosixFileStreamImp(const QSFile& file) : QSFileStreamImp(file) {}

// A writer still held here is destroyed without a commit, so output is put in place only by Close
// or Flush.
QSPosixFileStreamImp::~QSPosixFileStreamImp() {
    if (mReadFd >= 0)
        ::close(mReadFd);
}

void QSPosixFileStreamImp::CheckOpen() const {
    if (mReadFd < 0 && !mWriter)
        throw QSFileException(EBADF);
}

int QSPosixFileStreamImp::Open(int mode) {
    const std::string path = GetFile()->GetSpec().GetPath();
    // Mode 1 writes; other modes read.
    if (mode == 1) {
        try {
            mWriter = std::make_unique<QSAtomicFileWriter>(GetFile()->GetSpec());
        } catch (const QSException& e) {
            // A code of 0 would tell the caller that opening succeeded, so ENOSPC takes its place.
            return e.GetCode() != 0 ? e.GetCode() : ENOSPC;
        }
        // Close compares against this count, so a file opened while an exception is already
        // unwinding can still be committed.
        mUncaughtAtOpen = std::uncaught_exceptions();
        return 0;
    }
    mReadFd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (mReadFd < 0)
        return errno;
    struct stat status;
    // Opening a directory read-only succeeds on POSIX, so it has to be turned away here.
    if (::fstat(mReadFd, &status) == 0 && S_ISDIR(status.st_mode)) {
        ::close(mReadFd);
        mReadFd = -1;
        return EISDIR;
    }
    return 0;
}

void QSPosixFileStreamImp::Close() {
    if (mReadFd >= 0) {
        ::close(mReadFd);
        mReadFd = -1;
    }
    if (!mWriter)
        return;
    // Taking the writer out first leaves the stream closed even if Commit throws, and a second
    // Close does nothing.
    auto writer = std::move(mWriter);
    if (std::uncaught_exceptions() > mUncaughtAtOpen)
        return; // the destroyed writer throws its temporary file away
    writer->Commit();
}

void QSPosixFileStreamImp::Write(const void* source, int count) {
    if (count <= 0)
        return;
    if (!mWriter)
        throw QSFileException(EBADF);
    mWriter->Write(source, static_cast<size_t>(count));
}

int QSPosixFileStreamImp::Read(void* destination, int count) {
    if (mReadFd < 0)
        throw QSFileException(EBADF);
    char* bytes = static_cast<char*>(destination);
    int total = 0;
    // One read call may return fewer bytes than asked for, so the loop goes on until the count is
    // met or the file ends. An interrupted call is repeated, and a short total means end of file.
    while (total < count) {
        const ssize_t got = ::read(mReadFd, bytes + total, static_cast<size_t>(count - total));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throw QSFileException(errno);
        }
        if (got == 0)
            break;
        total += static_cast<int>(got);
    }
    return total;
}

int QSPosixFileStreamImp::Tell() {
    CheckOpen();
    if (mWriter)
        return CheckedOffset(mWriter->Tell());
    // Moving by 0 from the current position changes nothing and returns the offset.
    const off_t position = ::lseek(mReadFd, 0, SEEK_CUR);
    if (position < 0)
        throw QSFileException(errno);
    return CheckedOffset(position);
}

void QSPosixFileStreamImp::Seek(int position) {
    CheckOpen();
    if (mWriter) {
        mWriter->Seek(position);
        return;
    }
    if (::lseek(mReadFd, position, SEEK_SET) < 0)
        throw QSFileException(errno);
}

int QSPosixFileStreamImp::Size() {
    CheckOpen();
    if (mWriter)
        return CheckedOffset(mWriter->Size());
    struct stat status;
    if (::fstat(mReadFd, &status) != 0)
        throw QSFileException(errno);
    return CheckedOffset(status.st_size);
}

void QSPosixFileStreamImp::SetSize(int size) {
    if (!mWriter)
        throw QSFileException(EBADF);
    mWriter->SetSize(size);
}

// In read mode there is nothing to flush, but the stream must be open.
void QSPosixFileStreamImp::Flush() {
    CheckOpen();
    if (mWriter)
        mWriter->Commit();
}
