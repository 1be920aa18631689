/*
 * Forwards positioned byte access to a QSMemObject that must outlive this object.
 */
#include "core/bytestreams/QSMemStreamIMP.h"

#include "core/bytestreams/QSMemObject.h"

int QSMemStreamIMP::Tell() const {
    return mMemObject->GetPosition();
}

void QSMemStreamIMP::Seek(int position) {
    // Out-of-range positions are clamped, not refused: with 10 bytes held, 15 lands at 10.
    mMemObject->SetPosition(position);
}

int QSMemStreamIMP::Size() const {
    return mMemObject->GetLength();
}

void QSMemStreamIMP::SetSize(int size) {
    mMemObject->SetLength(size);
}

int QSMemStreamIMP::Read(void* destination, int count) {
    return mMemObject->Read(destination, count);
}

void QSMemStreamIMP::Write(const void* source, int count) {
    mMemObject->Write(source, count);
}
