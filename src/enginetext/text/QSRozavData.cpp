#include "enginetext/text/QSRozavData.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"

QSRozavData::QSRozavData()
    : mTextColor(QSColor::Black()), mInvisiblesColor(0x8888, 0x8888, 0x8888) {}

void QSRozavData::Read(QSIStream& stream) {
    mTextColor.ReadFromStream(stream);
    mInvisiblesColor.ReadFromStream(stream);
    stream.ReadBool(mWrapToSurface).ReadBool(mCentrePage).ReadInt32(mLineHeightAdjustment);
    stream.ReadObject(mSpellCheckData);
    stream.ReadBool(mReserved);
}

void QSRozavData::Write(QSOStream& stream) const {
    mTextColor.WriteToStream(stream);
    mInvisiblesColor.WriteToStream(stream);
    stream.WriteBool(mWrapToSurface).WriteBool(mCentrePage).WriteInt32(mLineHeightAdjustment);
    stream.WriteObject(mSpellCheckData);
    stream.WriteBool(mReserved);
}
