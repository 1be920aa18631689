#include "script/tags/QSTagCategory.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "script/tags/QSTagStreamID.h"

#include <utility>

namespace {
enum Key : std::int32_t { kIDKey = 0, kNameKey = 1, kFontDescKey = 2 };
} // namespace

QSTagCategory::QSTagCategory() = default;

QSTagCategory::QSTagCategory(std::string name, const QSUUID& id, const QSFontDesc* fontDesc,
                             std::int32_t sortOrder)
    : mName(std::move(name)), mID(id), mSortOrder(sortOrder) {
    SetFontDesc(fontDesc);
}

QSTagCategory::QSTagCategory(const QSTagCategory& other)
    : QSStructuredStream(other), mName(other.mName), mID(other.mID), mSortOrder(other.mSortOrder) {
    SetFontDesc(other.mFontDesc.get());
}

QSTagCategory& QSTagCategory::operator=(const QSTagCategory& other) {
    if (this == &other)
        return *this;
    QSStructuredStream::operator=(other);
    mName = other.mName;
    mID = other.mID;
    mSortOrder = other.mSortOrder;
    SetFontDesc(other.mFontDesc.get());
    return *this;
}

QSTagCategory::~QSTagCategory() = default;

void QSTagCategory::SetFontDesc(const QSFontDesc* fontDesc) {
    mFontDesc = fontDesc ? std::make_unique<QSFontDesc>(*fontDesc) : nullptr;
}

std::vector<QSStructuredStream::ReadFunctor> QSTagCategory::GetReadFunctors() {
    return {
        {kIDKey, [this](QSIStream& stream) { mID = QSReadTagStreamID(stream); }},
        {kNameKey, [this](QSIStream& stream) { stream.ReadString(mName); }},
        {kFontDescKey,
         [this](QSIStream& stream) {
             if (!mFontDesc) {
                 QSFontDesc read;
                 stream.ReadObject(read);
                 mFontDesc = std::make_unique<QSFontDesc>(read);
             } else {
                 stream.ReadObject(*mFontDesc);
             }
         }},
    };
}

std::vector<QSStructuredStream::WriteFunctor> QSTagCategory::GetWriteFunctors() const {
    return {
        {kIDKey, [this](QSOStream& stream) { stream << mID; }},
        {kNameKey, [this](QSOStream& stream) { stream.WriteString(mName); }},
        {kFontDescKey,
         [this](QSOStream& stream) {
             if (mFontDesc)
                 stream.WriteObject(*mFontDesc);
         }},
    };
}
