// Read-only bytes behind the byte-stream interface, and not a memory object: a stream over them
// takes the checked path that a file takes.
#pragma once

#include "core/bytestreams/QSStreamIMP.h"

#include <string>

class QSFuzzByteIMP final : public QSStreamIMP {
public:
    explicit QSFuzzByteIMP(const std::string& bytes) : mBytes(bytes) {}

    int Tell() const override { return mPosition; }
    void Seek(int position) override;
    int Size() const override { return static_cast<int>(mBytes.size()); }
    int Read(void* destination, int count) override;
    // A reader never writes to its input; one that does is a finding.
    void SetSize(int size) override;
    void Write(const void* source, int count) override;

private:
    const std::string& mBytes;
    int mPosition = 0;
};
