// A platform page format carried as an opaque block of bytes in a document's binary stream.
// Nothing here looks inside the block; the object keeps the stream's layout the same whether or
// not a platform writes a format into it.
#pragma once

#include "core/streams/QSStreamObject.h"

#include <cstdint>
#include <memory>

class QSPageFormatState : public QSStreamObject {
public:
    static constexpr int32_t kFormatTag = 0xC7C7;

    // Holds no format.
    QSPageFormatState() = default;
    // Takes over the block of length bytes; the reference flag is 0.
    QSPageFormatState(int32_t tag, int32_t length, std::unique_ptr<uint8_t[]> data);
    // Copies own their block.
    QSPageFormatState(const QSPageFormatState& other);
    QSPageFormatState& operator=(const QSPageFormatState& other);
    ~QSPageFormatState() override = default;

    bool HasFormat() const { return mTag != 0; }
    int32_t GetTag() const { return mTag; }
    int32_t GetReferenceFlag() const { return mReferenceFlag; }
    int32_t GetLength() const { return mLength; }
    // Null without a block; otherwise GetLength bytes.
    const uint8_t* GetData() const { return mData.get(); }

    // The tag, then, for a carried format, the flag, the length and the block. A length the
    // remaining bytes cannot hold raises "Corrupted file" and keeps the block held before.
    void Read(QSIStream& stream) override;
    // Nothing unless the object carries a whole block.
    void Write(QSOStream& stream) const override;

private:
    int32_t mTag = 0;
    int32_t mReferenceFlag = 0;
    int32_t mLength = 0;
    std::unique_ptr<uint8_t[]> mData;
};
