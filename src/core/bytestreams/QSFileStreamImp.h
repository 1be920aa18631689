// The platform's access to one file, under the buffered QSFileStream. The stream
// factory makes one per file stream. A file opened for writing is a new file that replaces
// the old one only in Close; destroying the implementation before that throws it away.
#pragma once

#include "core/files/QSFile.h"

#include <memory>

class QSFileStreamImp {
public:
    explicit QSFileStreamImp(const QSFile& file) : mFile(std::make_shared<QSFile>(file)) {}
    virtual ~QSFileStreamImp() = default;

    virtual void Write(const void* source, int count) = 0;
    // Returns the number of bytes read, below count only at the end of the file.
    virtual int Read(void* destination, int count) = 0;
    virtual int Tell() = 0;
    virtual void Seek(int position) = 0;
    virtual int Size() = 0;
    virtual void SetSize(int size) = 0;
    // Passes written bytes on to the file; a file appended to is synced to the disk.
    virtual void Flush() = 0;
    // Mode 0 reads, 1 writes a new file, 2 appends to the file in place. Returns 0 when the
    // file was opened, otherwise the platform's error code; never raises.
    virtual int Open(int mode) = 0;
    // A written file replaces the old one here; raises when that fails, and the old file stays.
    virtual void Close() = 0;

    std::shared_ptr<QSFile> GetFile() const { return mFile; }

private:
    std::shared_ptr<QSFile> mFile;
};
