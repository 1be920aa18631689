#include "core/bytestreams/QSMemObject.h"

#include "core/base/QSException.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {
// Sums of positions and counts are formed in 64 bits so that a huge count is
// refused instead of wrapping into a small one.
int32_t CheckedSize(int64_t size) {
    if (size > INT32_MAX)
        throw QSException("Memory object too large", 0);
    return static_cast<int32_t>(size);
}
} // namespace

QSMemObject::QSMemObject(int initialSize, int growBy)
    : mData(std::make_unique<char[]>(initialSize > 0 ? initialSize : 1)),
      mCapacity(initialSize > 0 ? initialSize : 1), mGrowBy(growBy) {}

QSMemObject::~QSMemObject() = default;

void QSMemObject::EnsureCapacity(int size) {
    if (mCapacity >= size)
        return;
    // Growth is by the grow-by step, but never by less than half the capacity:
    // a purely linear step copies quadratically many bytes once a buffer holds
    // megabytes (a whole script on the clipboard).
    int64_t capacity = std::max<int64_t>(
        {int64_t{mCapacity} + mGrowBy, size, mLength, int64_t{mCapacity} + mCapacity / 2});
    capacity = std::min<int64_t>(capacity, INT32_MAX);
    auto data = std::make_unique_for_overwrite<char[]>(static_cast<size_t>(capacity));
    if (mLength > 0)
        std::memcpy(data.get(), mData.get(), static_cast<size_t>(mLength));
    mData = std::move(data);
    mCapacity = static_cast<int32_t>(capacity);
}

void QSMemObject::GrowForWrite(int count) {
    EnsureCapacity(CheckedSize(int64_t{mPosition} + count));
}

int QSMemObject::SetPosition(int position) {
    mPosition = std::clamp(position, 0, mLength);
    return mLength;
}

void QSMemObject::SetLength(int length) {
    length = std::max(length, 0);
    EnsureCapacity(length);
    // Bytes gained are cleared so that a short read into them can never expose
    // what the heap held before.
    if (length > mLength)
        std::memset(mData.get() + mLength, 0, static_cast<size_t>(length - mLength));
    mLength = length;
    SetPosition(mPosition);
}

void QSMemObject::Truncate() {
    mLength = mPosition;
}

void QSMemObject::Delete(int count) {
    if (count < 1 || mPosition >= mLength)
        return;
    if (int64_t{mPosition} + count < mLength) {
        std::memmove(mData.get() + mPosition, mData.get() + mPosition + count,
                     static_cast<size_t>(mLength - mPosition - count));
        mLength -= count;
    } else {
        mLength = mPosition;
    }
}

void QSMemObject::Insert(const void* source, int count) {
    if (count <= 0)
        return;
    EnsureCapacity(CheckedSize(int64_t{mLength} + count));
    if (mPosition < mLength)
        std::memmove(mData.get() + mPosition + count, mData.get() + mPosition,
                     static_cast<size_t>(mLength - mPosition));
    std::memcpy(mData.get() + mPosition, source, static_cast<size_t>(count));
    mLength += count;
    mPosition += count;
}
