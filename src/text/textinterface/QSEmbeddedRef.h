// An object embedded in a text as one character of two units: a dual dialogue, an omitted
// scene, an image and the other objects a style run may hold. This is the object's own part:
// its kind, size, baseline and the caller's value; the engine texts tie it to their records.
#pragma once

#include "core/geometry/QSGenericDimension.h"
#include "core/streams/QSStreamObject.h"

#include <cstdint>

class QSEmbeddedRef : public QSStreamObject {
public:
    static constexpr int kNone = 0;
    static constexpr int kDualDialogue = 3;
    static constexpr int kOmittedScene = 4;
    static constexpr int kEmbeddedData = 5;
    // A scene's summary carried in the text while a binary stream is written or read.
    static constexpr int kSceneSummary = 7;
    // Searches for this kind take an object of any kind.
    static constexpr int kAnyKind = 9;

    QSEmbeddedRef() = default;
    explicit QSEmbeddedRef(int kind) : mKind(kind) {}
    QSEmbeddedRef(const QSEmbeddedRef&) = default;
    QSEmbeddedRef& operator=(const QSEmbeddedRef&) = default;

    virtual int GetKind() const { return mKind; }
    bool IsEmpty() const { return GetKind() == kNone; }
    QSGenericDimension<int> GetSize() const { return mSize; }
    void SetSize(const QSGenericDimension<int>& size) { mSize = size; }
    // The distance from the object's top down to the baseline it stands on.
    int GetBaseline() const { return mBaseline; }
    void SetBaseline(int baseline) { mBaseline = baseline; }
    // The caller's value, kept with the object in the text.
    int32_t GetUserData() const { return mUserData; }
    void SetUserData(int32_t value) { mUserData = value; }

    // The kind first, so that a reader learns what object follows; derived objects write their
    // own data after this part.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

protected:
    void SetKind(int kind) { mKind = kind; }

private:
    int mKind = kNone;
    QSGenericDimension<int> mSize;
    int mBaseline = 0;
    int32_t mUserData = 0;
};
