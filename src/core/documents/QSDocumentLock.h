// Tells other running copies of the program that a script is open here: a small lock file
// beside the script names this process and host while the document is open.
#pragma once

#include "core/files/QSFileSpec.h"
#include "core/files/QSFileStamp.h"

#include <string>

// The lock file of "Pilot.qsx" is ".Pilot.qsx.lock" in the same folder. A lock whose process has
// ended (a program that was killed) is stale and counts as no lock.
class QSDocumentLock {
public:
    QSDocumentLock() = default;
    // Removes the lock file when it is still the one this lock wrote.
    ~QSDocumentLock();
    QSDocumentLock(const QSDocumentLock&) = delete;
    QSDocumentLock& operator=(const QSDocumentLock&) = delete;

    // Marks the file open in this process, giving up a lock on another file first. A live lock
    // of another process is left as it is, and so is a folder that takes no new files: the
    // mark is a courtesy to other copies, and opening never fails for it.
    void Take(const QSFileSpec& file);
    void Release();
    bool IsHeld() const { return mHeld; }

    // Who else has the file open: "process 123" on this host, "process 123 on host" on another
    // one; empty when no other running program holds a lock on it.
    static std::string OtherHolder(const QSFileSpec& file);
    static QSFileSpec LockFileOf(const QSFileSpec& file);

private:
    QSFileSpec mLockFile;
    QSFileStamp mWritten;
    bool mHeld = false;
};
