// The byte-stream interface over a file stream that the caller keeps.
#pragma once

#include "core/bytestreams/QSStreamIMP.h"

class QSFileStream;

class QSFileStreamIMP : public QSStreamIMP {
public:
    explicit QSFileStreamIMP(QSFileStream* fileStream) : mFileStream(fileStream) {}

    int Tell() const override;
    // Seeking beyond the size is a fault of the caller and raises QSAssert.
    void Seek(int position) override;
    int Size() const override;
    void SetSize(int size) override;
    int Read(void* destination, int count) override;
    void Write(const void* source, int count) override;

private:
    QSFileStream* mFileStream; // not owned
};
