// The part every scrap shares: which scrap class wrote it and the identity of the text it was
// taken from. Reading it first tells a paste which kind of scrap to make.
#pragma once

#include "core/base/QSFourCharCode.h"
#include "core/base/QSUUID.h"
#include "core/streams/QSStructuredStream.h"

#include <cstdint>

class QSRozavScrapBase : public QSStructuredStream {
public:
    // Scrap kinds: every engine-text scrap, the older scraps of stream version 11, and script
    // scraps.
    static constexpr int32_t kEngineTextScrap = 1;
    static constexpr int32_t kVersion11Scrap = 2;
    static constexpr int32_t kScriptScrap = 3;
    // The first stream version whose scraps carry the source identity.
    static constexpr int32_t kUUIDVersion = 12;

    QSRozavScrapBase();

    int32_t GetScrapKind() const { return mScrapKind; }
    void SetScrapKind(const QSFourCharCode& kind) { mScrapKind = kind.GetCode(); }
    const QSUUID& GetUUID() const { return mUUID; }
    void SetUUID(const QSUUID& id) { mUUID = id; }

    // The kind, which may set the stream's version for everything read after it, then the
    // identity from version 12 on.
    void Read(QSIStream& stream) override;
    void Write(QSOStream& stream) const override;

private:
    int32_t mScrapKind;
    QSUUID mUUID;
};
