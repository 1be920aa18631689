// Writes a file so that it is either wholly replaced or left as it was: the bytes go
// to a temporary file in the destination folder, which Commit syncs and renames over
// the target. Every writer of files goes through this object.
#pragma once

#include "core/base/QSException.h"
#include "core/files/QSFileSpec.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A file that must not be replaced: nobody may write it, this user may not, or it lies on a
// read-only mount. The message names the action and the path.
class QSReadOnlyFileException : public QSFileException {
public:
    QSReadOnlyFileException(std::string_view action, const std::string& path);
};

class QSAtomicFileWriter {
public:
    // Makes the temporary file, readable by this user alone until it takes the old file's
    // mode, owner and group, and removes the temporary files that killed saves of the same
    // target left behind. Raises QSReadOnlyFileException when the target is read-only (a rename
    // would replace it all the same) and QSFileException when the folder refuses the file.
    explicit QSAtomicFileWriter(const QSFileSpec& target);
    // Throws the temporary file away when Commit never succeeded.
    ~QSAtomicFileWriter();

    // The file that a writer of the target replaces: the target, or the file its symbolic link
    // points to, since saving through a link replaces what it points to, as the user expects.
    static QSFileSpec GetReplacedFile(const QSFileSpec& target);

    // An existing file that is not to be replaced: no write permission is left on it for
    // anyone, this user may not write it, or its file system is mounted read-only. False for a
    // file that does not exist.
    static bool IsReadOnly(const QSFileSpec& target);
    // The temporary files that killed saves of the target left beside it, which no live writer
    // holds any more; the next writer of the target removes them.
    static std::vector<QSFileSpec> FindAbandonedTemporaries(const QSFileSpec& target);

    QSAtomicFileWriter(const QSAtomicFileWriter&) = delete;
    QSAtomicFileWriter& operator=(const QSAtomicFileWriter&) = delete;

    // Raises QSDiskFullException when the disk is full and QSFileException for any other
    // failure; after a failure Commit refuses, so a partial file never replaces the target.
    void Write(const void* source, size_t count);
    void Seek(int64_t position);
    int64_t Tell() const;
    int64_t Size() const;
    void SetSize(int64_t size);

    // Syncs the file, renames it over the target and syncs the folder; only then has the
    // write succeeded. A failed sync is an error and the old file stays. The writer is
    // finished afterwards: every later operation raises.
    void Commit();
    bool IsCommitted() const { return mCommitted; }

    const QSFileSpec& GetTarget() const { return mTarget; }
    const std::string& GetTemporaryPath() const { return mTemporaryPath; }

private:
    bool HoldTemporaryFile();
    void ApplyTargetOwnership();
    // Raises when a failure or a commit finished the writer.
    void CheckUsable(std::string_view action) const;
    [[noreturn]] void Fail(std::string_view action, int error);

    QSFileSpec mTarget;
    std::string mTemporaryPath;
    int mFd = -1;
    bool mCommitted = false;
    bool mFailed = false;
};
