#include "core/bytestreams/QSFileStream.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStreamImp.h"
#include "core/bytestreams/QSStreamFactory.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

QSFileStream::QSFileStream(const QSFile& file, int mode) : mMode(mode) {
    mImp = QSAbstractSingleton<QSStreamFactory>::The().CreateFileStreamImp(file);
    mOpenError = mImp->Open(mode);
    if (mOpenError != 0)
        return;
    mPosition = mImp->Tell();
    mSize = mImp->Size();
    if (IsWriting())
        mWriteBuffer = std::make_unique<char[]>(kBufferSize);
    else
        mReadBuffer = std::make_unique<char[]>(kBufferSize);
}

QSFileStream::~QSFileStream() {
    // A written file that was never committed goes with its implementation, which throws the
    // new content away.
    if (mOpenError != 0 || mClosed || mMode == kWriteMode)
        return;
    try {
        Close();
    } catch (...) {
        // A destructor must not throw; owners that must know whether the bytes reached the
        // file call Close.
    }
}

std::shared_ptr<QSFile> QSFileStream::GetFile() const {
    return mImp->GetFile();
}

void QSFileStream::Fail(std::string_view action, int error) const {
    QSThrowFileError(action, mImp->GetFile()->GetSpec().GetPath(), error);
}

void QSFileStream::CheckOpen(std::string_view action) const {
    if (mOpenError != 0)
        Fail("open", mOpenError);
    if (mClosed)
        Fail(action, EBADF);
}

void QSFileStream::Write(const void* source, int count) {
    CheckOpen("write");
    if (!IsWriting())
        Fail("write", EBADF);
    if (count <= 0)
        return;
    if (int64_t{mPosition} + count > INT32_MAX)
        Fail("write", EFBIG);
    const bool fitsWindow = mWriteStart <= mPosition && mPosition + count <= mWriteEnd;
    if (fitsWindow) {
        std::memcpy(mWriteBuffer.get() + (mPosition - mWriteStart), source,
                    static_cast<size_t>(count));
        mWriteUsed = std::max(mWriteUsed, mPosition - mWriteStart + count);
    } else {
        FlushWriteBuffer();
        if (count >= kBufferSize) {
            mImp->Write(source, count);
        } else {
            // The platform file stands at the window's start while the window exists.
            mWriteStart = mPosition;
            // Near the largest offset the window ends at that offset.
            mWriteEnd =
                static_cast<int>(std::min<int64_t>(int64_t{mPosition} + kBufferSize, INT32_MAX));
            std::memcpy(mWriteBuffer.get(), source, static_cast<size_t>(count));
            mWriteUsed = count;
        }
    }
    mPosition += count;
    mSize = std::max(mSize, mPosition);
}

void QSFileStream::FlushWriteBuffer() {
    if (!IsWriting() || mWriteEnd == 0)
        return;
    const int start = mWriteStart;
    const int used = mWriteUsed;
    mWriteStart = INT_MAX;
    mWriteEnd = 0;
    mWriteUsed = 0;
    mImp->Write(mWriteBuffer.get(), used);
    // A seek back inside the window leaves the logical position before its end.
    if (mPosition != start + used)
        mImp->Seek(mPosition);
}

int QSFileStream::Read(void* destination, int count) {
    CheckOpen("read");
    if (IsWriting())
        Fail("read", EBADF);
    if (count <= 0)
        return 0;
    char* bytes = static_cast<char*>(destination);
    if (mReadStart <= mPosition && int64_t{mPosition} + count <= mReadEnd) {
        std::memcpy(bytes, mReadBuffer.get() + (mPosition - mReadStart),
                    static_cast<size_t>(count));
        mPosition += count;
        return count;
    }
    DiscardReadBuffer();
    int got;
    if (count >= kBufferSize) {
        got = mImp->Read(bytes, count);
    } else {
        const int chunk = std::min(mSize - mPosition, kBufferSize);
        if (chunk <= 0)
            return 0;
        // The window holds only what the file gave, so a read past the end copies no
        // stale bytes.
        const int filled = mImp->Read(mReadBuffer.get(), chunk);
        mReadStart = mPosition;
        mReadEnd = mPosition + filled;
        got = std::min(count, filled);
        std::memcpy(bytes, mReadBuffer.get(), static_cast<size_t>(std::max(got, 0)));
    }
    mPosition += got;
    return got;
}

void QSFileStream::DiscardReadBuffer() {
    if (mMode != kReadMode || mReadEnd == 0)
        return;
    mReadStart = INT_MAX;
    mReadEnd = 0;
    mImp->Seek(mPosition);
}

void QSFileStream::Seek(int position) {
    CheckOpen("seek in");
    if (IsWriting()) {
        if (mWriteStart <= position && position <= mWriteStart + mWriteUsed) {
            mPosition = position;
            return;
        }
        FlushWriteBuffer();
    } else {
        if (mReadStart <= position && position <= mReadEnd) {
            mPosition = position;
            return;
        }
        DiscardReadBuffer();
    }
    mImp->Seek(position);
    mPosition = position;
}

void QSFileStream::SetSize(int size) {
    CheckOpen("resize");
    if (size < mSize) {
        DiscardReadBuffer();
        FlushWriteBuffer();
        mImp->SetSize(size);
    }
    mSize = size;
}

void QSFileStream::Flush() {
    CheckOpen("flush");
    FlushWriteBuffer();
    mImp->Flush();
}

void QSFileStream::Commit() {
    CheckOpen("commit");
    if (mMode != kWriteMode)
        Fail("commit", EBADF);
    Close();
}

void QSFileStream::Close() {
    CheckOpen("close");
    // Closed before anything can fail: a failed commit is never retried, and what it left is
    // thrown away with the implementation.
    mClosed = true;
    FlushWriteBuffer();
    mImp->Close();
}
