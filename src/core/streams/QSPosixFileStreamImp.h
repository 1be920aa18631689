// The file implementation over POSIX files. Reading uses the file itself; writing
// goes through an atomic writer, so a file opened for writing starts empty and
// replaces the old file only when flushed or closed after a clean write.
#pragma once

#include "core/streams/QSFileStreamImp.h"

#include <memory>

class QSAtomicFileWriter;

class QSPosixFileStreamImp : public QSFileStreamImp {
public:
    explicit QSPosixFileStreamImp(const QSFile& file);
    ~QSPosixFileStreamImp() override;

    void Write(const void* source, int count) override;
    int Read(void* destination, int count) override;
    int Tell() override;
    void Seek(int position) override;
    int Size() override;
    void SetSize(int size) override;
    // In write mode the first flush puts the file in place (sync, rename, folder sync);
    // later flushes sync what was written since.
    void Flush() override;
    int Open(int mode) override;
    // Puts a written file in place unless a write failed or an exception is unwinding
    // through the owner; then the old file stays.
    void Close() override;

private:
    void CheckOpen() const;

    int mReadFd = -1;
    std::unique_ptr<QSAtomicFileWriter> mWriter;
    int mUncaughtAtOpen = 0;
};
