// Buffered access to one file, for reading, for writing a new file or for appending. Small
// transfers are served from one 10240-byte window, so the typed values of the data streams and
// the length patches of framed objects cost no file operation each.
//
// A file opened for writing replaces its target only when its owner says it is complete, by
// Commit or Close; a stream destroyed before that, by an early return or an exception alike,
// throws its new content away and leaves the old file as it was.
#pragma once

#include "core/files/QSFile.h"

#include <climits>
#include <memory>
#include <string_view>

class QSFileStreamImp;

class QSFileStream {
public:
    static constexpr int kReadMode = 0;
    // A new file, which replaces the old one when it is committed.
    static constexpr int kWriteMode = 1;
    // The file itself, written in place after the bytes it holds; nothing is replaced.
    static constexpr int kAppendMode = 2;
    static constexpr int kBufferSize = 10240;

    // Opens the file through the stream factory; a failure is kept for GetOpenError.
    QSFileStream(const QSFile& file, int mode);
    // A written file that was never committed is thrown away. A file read or appended to is
    // closed after its pending window is written; failures cannot be reported here, so owners
    // that must know call Close.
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
    // Writes the window to the file. A written file stays where it is until it is committed;
    // a file appended to is synced to the disk.
    void Flush();
    // Puts the written file in place of the old one and closes the stream; raises when any
    // step fails, and the old file then stays. Only a stream opened for writing commits.
    void Commit();
    // Closes the stream; a written file is committed. Every later operation raises.
    void Close();
    int GetOpenError() const { return mOpenError; }
    std::shared_ptr<QSFile> GetFile() const;

private:
    bool IsWriting() const { return mMode != kReadMode; }
    void FlushWriteBuffer();
    void DiscardReadBuffer();
    // Raises when the stream never opened or was closed.
    void CheckOpen(std::string_view action) const;
    [[noreturn]] void Fail(std::string_view action, int error) const;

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
    bool mClosed = false;
};
