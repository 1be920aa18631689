// The base of every object that writes and reads itself through the data streams.
#pragma once

#include <cstdint>

class QSIStream;
class QSOStream;

class QSStreamObject {
public:
    static constexpr int32_t kNoStreamType = -1;
    static constexpr int32_t kCurrentStreamVersion = 12;

    QSStreamObject() = default;
    explicit QSStreamObject(int32_t streamType) : mStreamType(streamType) {}
    virtual ~QSStreamObject() = default;

    virtual void Read(QSIStream& stream) = 0;
    virtual void Write(QSOStream& stream) const = 0;

    // Usually a four-character code read as a big-endian number ("lCPY").
    int32_t GetStreamType() const { return mStreamType; }
    void SetStreamType(int32_t streamType) { mStreamType = streamType; }
    // Owners that keep an object's raw bytes record the version and legacy text encoding
    // of the stream they came from, to read them again the same way.
    int32_t GetStreamVersion() const { return mStreamVersion; }
    void SetStreamVersion(int32_t version) { mStreamVersion = version; }
    int16_t GetTextEncoding() const { return mTextEncoding; }
    void SetTextEncoding(int16_t encoding) { mTextEncoding = encoding; }

protected:
    QSStreamObject(const QSStreamObject&) = default;
    QSStreamObject& operator=(const QSStreamObject&) = default;

private:
    int32_t mStreamType = kNoStreamType;
    int32_t mStreamVersion = kCurrentStreamVersion;
    int16_t mTextEncoding = 0;
};

// An object with nothing to store.
class QSNullStreamObject : public QSStreamObject {
public:
    void Read(QSIStream&) override {}
    void Write(QSOStream&) const override {}
};
