// The file implementation over POSIX files. Reading and appending use the file itself;
// writing goes through an atomic writer, so a file opened for writing starts empty and
// replaces the old file only when it is closed.
#pragma once

#include "core/bytestreams/QSFileStreamImp.h"

#include <memory>
#include <string_view>

class QSAtomicFileWriter;

class QSPosixFileStreamImp : public QSFileStreamImp {
public:
    explicit QSPosixFileStreamImp(const QSFile& file);
    // A written file that was not closed is thrown away with its writer.
    ~QSPosixFileStreamImp() override;

    void Write(const void* source, int count) override;
    int Read(void* destination, int count) override;
    int Tell() override;
    void Seek(int position) override;
    int Size() override;
    void SetSize(int size) override;
    // The written bytes are already in the file: a new file waits for Close, and a file
    // appended to is synced here.
    void Flush() override;
    int Open(int mode) override;
    // Closes the file; a written one is first synced, renamed over the old one and its folder
    // synced.
    void Close() override;

private:
    [[noreturn]] void Fail(std::string_view action, int error) const;
    void CheckOpen(std::string_view action) const;

    int mMode = 0;
    // The file itself when reading or appending.
    int mFd = -1;
    std::unique_ptr<QSAtomicFileWriter> mWriter;
};
