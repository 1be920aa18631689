// The byte-stream interface under the typed data streams: a memory object or a
// file seen as positioned bytes.
#pragma once

class QSStreamIMP {
public:
    virtual ~QSStreamIMP() = default;

    virtual int Tell() const = 0;
    virtual void Seek(int position) = 0;
    virtual int Size() const = 0;
    virtual void SetSize(int size) = 0;
    // Returns the number of bytes read, which is below count only at the end of the data.
    virtual int Read(void* destination, int count) = 0;
    virtual void Write(const void* source, int count) = 0;
};
