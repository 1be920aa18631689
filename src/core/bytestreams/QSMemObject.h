// A growable in-memory byte buffer with a read/write position: the storage under
// clipboard data, preference records and every object serialised in memory.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>

class QSMemObject final {
public:
    // Ad hoc buffers are made with (0, 256).
    QSMemObject(int initialSize, int growBy);
    virtual ~QSMemObject();

    QSMemObject(const QSMemObject&) = delete;
    QSMemObject& operator=(const QSMemObject&) = delete;

    // The transfers are inline: the data streams move every value through them.
    virtual void Write(const void* source, int count) {
        if (count <= 0)
            return;
        if (count > mCapacity - mPosition)
            GrowForWrite(count);
        std::memcpy(mData.get() + mPosition, source, static_cast<size_t>(count));
        mPosition += count;
        if (mPosition > mLength)
            mLength = mPosition;
    }
    // Copies at most the bytes that remain; returns how many were copied. Bytes of
    // the destination beyond those keep their content.
    virtual int Read(void* destination, int count) {
        const int available = count < mLength - mPosition ? count : mLength - mPosition;
        if (available <= 0)
            return 0;
        std::memcpy(destination, mData.get() + mPosition, static_cast<size_t>(available));
        mPosition += available;
        return available;
    }
    virtual bool AtEnd() const { return mPosition == mLength; }
    virtual int GetPosition() const { return mPosition; }
    // Clamps to 0 ... length; returns the length.
    virtual int SetPosition(int position);
    virtual int GetLength() const { return mLength; }
    virtual void SetLength(int length);
    virtual void Truncate();
    virtual void Delete(int count);
    virtual void Insert(const void* source, int count);

    char* GetData() { return mData.get(); }
    const char* GetData() const { return mData.get(); }
    int GetCapacity() const { return mCapacity; }
    void EnsureCapacity(int size);

private:
    void GrowForWrite(int count);

    std::unique_ptr<char[]> mData;
    int32_t mCapacity;
    int32_t mLength = 0;
    int32_t mGrowBy;
    int32_t mPosition = 0;
};
