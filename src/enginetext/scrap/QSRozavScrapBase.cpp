#include "enginetext/scrap/QSRozavScrapBase.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

#include <string>

QSRozavScrapBase::QSRozavScrapBase()
    : mScrapKind(QSFourCharCode(kEngineTextScrap).GetCode()), mUUID(QSUUIDTools::Nil()) {}

void QSRozavScrapBase::Read(QSIStream& stream) {
    stream.ReadInt32(mScrapKind);
    if (mScrapKind == kVersion11Scrap) {
        stream.SetVersion(11);
        // Held in memory, the scrap is written in the current form, identity included, which
        // only an engine-text scrap's kind reads back.
        mScrapKind = kEngineTextScrap;
    } else if (mScrapKind == kScriptScrap)
        stream.SetVersion(kUUIDVersion);
    SetStreamVersion(stream.GetVersion());
    if (stream.GetVersion() >= kUUIDVersion && stream.CanRead()) {
        std::string text;
        stream.ReadString(text);
        mUUID = QSUUIDTools::FromString(text);
    }
}

void QSRozavScrapBase::Write(QSOStream& stream) const {
    stream.WriteInt32(mScrapKind);
    stream.WriteString(QSUUIDTools::ToString(mUUID));
}
