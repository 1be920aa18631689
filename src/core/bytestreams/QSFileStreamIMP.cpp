/*
 * Forwards positioned byte access to a QSFileStream that must outlive this object, and drops seeks
 * and resizes that would change nothing.
 */
#include "core/bytestreams/QSFileStreamIMP.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSFileStream.h"

int QSFileStreamIMP::Tell() const {
    return mFileStream->Tell();
}

void QSFileStreamIMP::Seek(int position) {
    // The assertion names where this check has always been reported from.
    if (position > mFileStream->Size())
        throw QSAssert(20, "Core-Desktop/Common/Streams/QSFileStreamIMP");
    if (position != mFileStream->Tell())
        mFileStream->Seek(position);
}

int QSFileStreamIMP::Size() const {
    return mFileStream->Size();
}

void QSFileStreamIMP::SetSize(int size) {
    if (size != mFileStream->Size())
        mFileStream->SetSize(size);
}

int QSFileStreamIMP::Read(void* destination, int count) {
    return mFileStream->Read(destination, count);
}

void QSFileStreamIMP::Write(const void* source, int count) {
    mFileStream->Write(source, count);
}
