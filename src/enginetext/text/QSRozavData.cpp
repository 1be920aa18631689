#include "enginetext/text/QSRozavData.h"

#include "core/streams/QSStreamFields.h"

namespace {

// The stored fields in stream order, for reading and for writing (Data is const to write).
template <typename Coder, typename Data> void CodeFields(const Coder& coder, Data& data) {
    coder.Color(data.mTextColor);
    coder.Color(data.mInvisiblesColor);
    coder.Bool(data.mWrapToSurface);
    coder.Bool(data.mCentrePage);
    coder.Int32(data.mLineHeightAdjustment);
    coder.Object(data.mSpellCheckData);
    coder.Bool(data.mReserved);
}

} // namespace

QSRozavData::QSRozavData()
    : mTextColor(QSColor::Black()), mInvisiblesColor(0x8888, 0x8888, 0x8888) {}

void QSRozavData::Read(QSIStream& stream) {
    CodeFields(QSStreamFieldReader(stream), *this);
}

void QSRozavData::Write(QSOStream& stream) const {
    CodeFields(QSStreamFieldWriter(stream), *this);
}
