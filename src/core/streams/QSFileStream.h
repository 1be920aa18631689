// Buffered access to one file, for reading (mode 0) or writing (mode 1). Small
// transfers are served from one 10240-byte window, so the typed values of the data
// streams and the length patches of framed objects cost no file operation each.
#pragma once

#include "core/files/QSFile.h"

#include <climits>
#include <memory>

class QSFileStreamImp;

class QSFileStream {
public:
    static constexpr int kReadMode = 0;
    static constexpr int kWriteMode = 1;
    static constexpr int kBufferSize = 10240;

    // Opens the file through the stream factory; a failure is kept for GetOpenError.
    QSFileStream(const QSFile& file, int mode);
    // Writes a pending window and closes the file. Failures cannot be reported here:
    // owners that must know whether the bytes reached the disk call Flush first.
    virtual ~QSFileStream();

    QSFileStream(const QSFileStream&) = delete;
    QSFileStream& operator=(const QSFileStream&) = delete;

    virtual void Write(const void* source, int count);
    // Returns the number of bytes read, below count only at the end of the file.
    virtual int Read(void* destination, int count);
    virtual int Tell() const { return mPosition; }
    virtual void Seek(int position);
    virtual int Size() const { return mSize; }

    // A smaller size cuts the file; a larger one is only recorded and the file grows
    // when it is written.
    void SetSize(int size);
    void Flush();
    int GetOpenError() const { return mOpenError; }
    std::shared_ptr<QSFile> GetFile() const;

private:
    void FlushWriteBuffer();
    void DiscardReadBuffer();
    void CheckOpen(int mode) const;

    std::shared_ptr<QSFileStreamImp> mImp;
    int mMode;
    std::unique_ptr<char[]> mReadBuffer;
    std::unique_ptr<char[]> mWriteBuffer;
    int mReadStart = INT_MAX;
    int mReadEnd = 0;
    int mWriteStart = INT_MAX;
    int mWriteEnd = 0;
    int mWriteUsed = 0;
    int mPosition = 0;
    int mSize = 0;
    int mOpenError = 0;
};
