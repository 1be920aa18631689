// The byte-stream interface over a memory object that the caller keeps.
#pragma once

#include "core/bytestreams/QSStreamIMP.h"

class QSMemObject;

class QSMemStreamIMP final : public QSStreamIMP {
public:
    explicit QSMemStreamIMP(QSMemObject* memObject) : mMemObject(memObject) {}

    int Tell() const override;
    void Seek(int position) override;
    int Size() const override;
    void SetSize(int size) override;
    int Read(void* destination, int count) override;
    void Write(const void* source, int count) override;

    QSMemObject* GetMemObject() const { return mMemObject; }

private:
    QSMemObject* mMemObject; // not owned
};
