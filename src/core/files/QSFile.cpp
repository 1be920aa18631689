/*
 * Copies, moves and dates the file that the object's spec names. A move is tried as a rename first
 * and falls back to a copy and an unlink when the target lies on another file system. Copies
 * stream through QSAtomicFileWriter, and the QSException raised by a failed read is turned into a
 * plain false, so callers have to check the results.
 */
#include "core/files/QSFile.h"

#include "core/base/QSException.h"
#include "core/files/QSAtomicFileWriter.h"
#include "core/files/QSDirectory.h"

#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {
// A bare name such as "a.txt" has an empty parent path, which is no directory, so targets without
// a folder part are refused.
bool FolderExists(const QSFileSpec& spec) {
    std::error_code error;
    return std::filesystem::is_directory(spec.GetDirectory().GetSpec().GetFilesystemPath(), error);
}

// Closes the descriptor however the copy ends.
struct ScopedDescriptor {
    int mFd;
    ~ScopedDescriptor() {
        if (mFd >= 0)
            ::close(mFd);
    }
};

void CopyBytes(int from, const std::string& fromPath, QSAtomicFileWriter& to) {
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(from, buffer, sizeof buffer);
        if (count == 0)
            return;
        if (count < 0) {
            // A signal interrupted the call before any byte was read, so reading again loses
            // nothing.
            if (errno == EINTR)
                continue;
            QSThrowFileError("read", fromPath, errno);
        }
        // A read may fill only part of the buffer, so just the bytes received are passed on.
        to.Write(buffer, static_cast<size_t>(count));
    }
}

std::string FormatUTC(double millisecondsSinceEpoch, const std::string& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    // The fixed locale keeps month names and digits the same whatever the user's language is.
    icu::SimpleDateFormat format(icu::UnicodeString::fromUTF8(pattern), icu::Locale("en_US_POSIX"),
                                 status);
    if (U_FAILURE(status))
        return {};
    // The formatter takes ownership of the zone. Without this step it would use the machine's
    // local time zone.
    format.adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    icu::UnicodeString text;
    format.format(millisecondsSinceEpoch, text);
    std::string utf8;
    text.toUTF8String(utf8);
    return utf8;
}
} // namespace

QSDirectory QSFile::GetDirectory() const {
    return GetSpec().GetDirectory();
}

bool QSFile::CopyTo(const QSFileSpec& target, bool replace) const {
    if (target.IsEmpty() || !FolderExists(target))
        return false;
    std::error_code error;
    const auto targetStatus = std::filesystem::status(target.GetFilesystemPath(), error);
    if (std::filesystem::is_directory(targetStatus) ||
        (std::filesystem::exists(targetStatus) && !replace))
        return false;
    // The source is opened before the writer is made, so an unreadable source ends the copy before
    // anything is begun at the target.
    const ScopedDescriptor source{::open(GetSpec().GetPath().c_str(), O_RDONLY | O_CLOEXEC)};
    if (source.mFd < 0)
        return false;
    try {
        QSAtomicFileWriter writer(target);
        CopyBytes(source.mFd, GetSpec().GetPath(), writer);
        // Reached only after the source has been read to its end; an exception in CopyBytes skips
        // it.
        writer.Commit();
        return true;
    } catch (const QSException&) {
        // The writer has thrown its temporary file away; the target is as it was.
        return false;
    }
}

int QSFile::MoveTo(const QSFileSpec& target, int options) {
    if (target.IsEmpty() || !FolderExists(target))
        return kDirectoryNotFound;
    const bool replace = (options & kReplaceExisting) != 0;
    const std::string from = GetSpec().GetPath();
    const std::string to = target.GetPath();
    // RENAME_NOREPLACE makes the kernel check for an existing target and rename in one step, so no
    // file can appear in between.
    int result = replace
                     ? ::rename(from.c_str(), to.c_str())
                     : ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
    if (result != 0 && errno == EINVAL && !replace) {
        // A file system that cannot refuse a replacement in the kernel.
        if (target.Exists())
            return EEXIST;
        // The result is stored, not returned, so that an EXDEV from this second attempt also
        // reaches the copy below.
        result = ::rename(from.c_str(), to.c_str());
    }
    if (result != 0) {
        // Saved at once, because the calls that follow may change errno.
        const int error = errno;
        if (error != EXDEV)
            return error;
        // Another file system: copy, then remove the original only once the copy is in place.
        if (!replace && target.Exists())
            return EEXIST;
        // CopyTo gives no reason for a failure, so the EXDEV that led here is what the caller
        // gets.
        if (!CopyTo(target, replace))
            return EXDEV;
        if (::unlink(from.c_str()) != 0)
            return errno;
    }
    // Only a completed move gets here; after an error the object still names the old path.
    SetSpec(target);
    return 0;
}

std::string QSFile::GetModificationDate() const {
    return GetModificationDate("yyyy-MM-dd HH:mm:ss");
}

std::string QSFile::GetModificationDate(const std::string& pattern) const {
    struct stat status;
    if (GetSpec().IsEmpty() || ::stat(GetSpec().GetPath().c_str(), &status) != 0)
        return {};
    // ICU counts time in milliseconds: 12 s and 345678901 ns give 12000 + 345 = 12345, the rest
    // being dropped.
    const double milliseconds = static_cast<double>(status.st_mtim.tv_sec) * 1000.0 +
                                static_cast<double>(status.st_mtim.tv_nsec / 1000000);
    return FormatUTC(milliseconds, pattern.empty() ? "MM-dd-yyyy" : pattern);
}
