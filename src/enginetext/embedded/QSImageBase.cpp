/*
 * Guards the shared data of an image record with one mutex, taken anew in each accessor. Getters
 * hand out copies or shared pointers, so what a caller got stays valid after another thread
 * replaces it.
 */
#include "enginetext/embedded/QSImageBase.h"

#include "text/textinterface/QSEmbeddedRef.h"

int QSImageBase::GetType() const {
    return QSEmbeddedRef::kEmbeddedData;
}

std::string QSImageBase::GetPath() const {
    const std::lock_guard<std::mutex> guard(mLock);
    return mPath;
}

void QSImageBase::SetPath(const std::string& path) {
    const std::lock_guard<std::mutex> guard(mLock);
    mPath = path;
}

std::string QSImageBase::GetBytes() const {
    const std::lock_guard<std::mutex> guard(mLock);
    return mBytes;
}

void QSImageBase::SetBytes(std::string bytes) {
    const std::lock_guard<std::mutex> guard(mLock);
    // Bytes, picture and stored form change under one lock, so no reader finds the new bytes
    // beside the old picture.
    mBytes = std::move(bytes);
    mDecoded.reset();
    mStoredForm.reset();
}

std::shared_ptr<const QSDecodedImage> QSImageBase::GetDecoded() const {
    const std::lock_guard<std::mutex> guard(mLock);
    return mDecoded;
}

std::shared_ptr<const QSImageBase::StoredForm> QSImageBase::GetStoredForm() const {
    const std::lock_guard<std::mutex> guard(mLock);
    return mStoredForm;
}

void QSImageBase::KeepStoredForm(StoredForm form) {
    // Allocated before the lock is taken, which keeps the locked part down to a pointer move.
    auto kept = std::make_shared<const StoredForm>(std::move(form));
    const std::lock_guard<std::mutex> guard(mLock);
    mStoredForm = std::move(kept);
}

void QSImageBase::SetDecoded(std::shared_ptr<const QSDecodedImage> decoded) {
    const std::lock_guard<std::mutex> guard(mLock);
    mDecoded = std::move(decoded);
}
