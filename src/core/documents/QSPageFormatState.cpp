#include "core/documents/QSPageFormatState.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <algorithm>
#include <utility>

QSPageFormatState::QSPageFormatState(int32_t tag, int32_t length, std::unique_ptr<uint8_t[]> data)
    : mTag(tag), mLength(length), mData(length > 0 ? std::move(data) : nullptr) {}

QSPageFormatState::QSPageFormatState(const QSPageFormatState& other)
    : QSStreamObject(other),
      mTag(other.mTag),
      mReferenceFlag(other.mReferenceFlag),
      mLength(other.mLength) {
    if (other.mData && other.mLength > 0) {
        mData = std::make_unique<uint8_t[]>(static_cast<size_t>(other.mLength));
        std::copy_n(other.mData.get(), other.mLength, mData.get());
    }
}

QSPageFormatState& QSPageFormatState::operator=(const QSPageFormatState& other) {
    if (this != &other) {
        QSPageFormatState copy(other);
        QSStreamObject::operator=(other);
        mTag = copy.mTag;
        mReferenceFlag = copy.mReferenceFlag;
        mLength = copy.mLength;
        mData = std::move(copy.mData);
    }
    return *this;
}

void QSPageFormatState::Read(QSIStream& stream) {
    int32_t tag = 0;
    stream.ReadInt32(tag);
    if (tag != kFormatTag)
        return;
    int32_t flag = 0;
    int32_t length = 0;
    stream.ReadInt32(flag);
    stream.ReadInt32(length);
    if (flag != 0 || length == 0) {
        // A referred-to or empty format carries no bytes: the flag and length are kept as read,
        // and a block that no longer matches the length goes.
        mReferenceFlag = flag;
        if (length != mLength)
            mData.reset();
        mLength = length;
        return;
    }
    // Checked before anything is allocated or released: a negative length, or one past the
    // bytes that remain, leaves the object as it was.
    stream.CheckRemaining(length);
    auto data = std::make_unique<uint8_t[]>(static_cast<size_t>(length));
    stream.ReadBytes(data.get(), length);
    mReferenceFlag = flag;
    mLength = length;
    mData = std::move(data);
    mTag = kFormatTag;
}

void QSPageFormatState::Write(QSOStream& stream) const {
    if (mTag != kFormatTag || mReferenceFlag != 0 || mLength <= 0 || !mData)
        return;
    stream.WriteInt32(mTag);
    stream.WriteInt32(mReferenceFlag);
    stream.WriteInt32(mLength);
    stream.WriteBytes(mData.get(), mLength);
}
