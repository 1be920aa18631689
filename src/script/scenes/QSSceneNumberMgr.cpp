#include "script/scenes/QSSceneNumberMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/strings/QSDefaultFontNames.h"
#include "text/formats/QSFontMappingMgr.h"

#include <utility>

std::unique_ptr<QSSceneNumberMgr> QSSceneNumberMgr::Create(int32_t scheme, QSSPText* text) {
    auto manager = std::make_unique<QSSceneNumberMgr>();
    manager->SetText(text);
    manager->SetNumberScheme(scheme);
    return manager;
}

std::unique_ptr<QSSceneNumberMgr> QSSceneNumberMgr::Clone() const {
    return std::make_unique<QSSceneNumberMgr>(*this);
}

void QSSceneNumberMgr::Read(QSIStream& stream) {
    QSSceneNumberMgr read(*this);
    stream.ReadObject(read.mFontSpec);
    stream.ReadBool(read.mShowNumbersOnLeft);
    stream.ReadBool(read.mShowNumbersOnRight);
    stream.ReadInt32(read.mLeftLocation);
    stream.ReadInt32(read.mRightLocation);
    read.mFontSpec.SetName(
        QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(read.mFontSpec.GetName()));
    *this = std::move(read);
}

void QSSceneNumberMgr::Write(QSOStream& stream) const {
    stream.WriteObject(mFontSpec);
    stream.WriteBool(mShowNumbersOnLeft);
    stream.WriteBool(mShowNumbersOnRight);
    stream.WriteInt32(mLeftLocation);
    stream.WriteInt32(mRightLocation);
}

void QSSceneNumberMgr::SetFontSpec(const QSFontSpec& font, const QSFontTable& table) {
    mFontSpec = font;
    if (!table.Contains(font.GetName()))
        mFontSpec.SetName(QSDefaultFontNames::kScriptFont);
}
