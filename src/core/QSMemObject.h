// A growable in-memory byte buffer with a read/write position: the storage under
// clipboard data, preference records and every object serialised in memory.
#pragma once

#include <cstdint>
#include <memory>

class QSMemObject {
public:
    // Ad hoc buffers are made with (0, 256).
    QSMemObject(int initialSize, int growBy);
    virtual ~QSMemObject();

    QSMemObject(const QSMemObject&) = delete;
    QSMemObject& operator=(const QSMemObject&) = delete;

    virtual void Write(const void* source, int count);
    // Copies at most the bytes that remain; returns how many were copied. Bytes of
    // the destination beyond those keep their content.
    virtual int Read(void* destination, int count);
    virtual bool AtEnd() const;
    virtual int GetPosition() const;
    // Clamps to 0 ... length; returns the length.
    virtual int SetPosition(int position);
    virtual int GetLength() const;
    virtual void SetLength(int length);
    virtual void Truncate();
    virtual void Delete(int count);
    virtual void Insert(const void* source, int count);

    char* GetData() { return mData.get(); }
    const char* GetData() const { return mData.get(); }
    int GetCapacity() const { return mCapacity; }
    void EnsureCapacity(int size);

private:
    std::unique_ptr<char[]> mData;
    int32_t mCapacity;
    int32_t mLength = 0;
    int32_t mGrowBy;
    int32_t mPosition = 0;
};
