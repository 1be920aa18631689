/*
 * Creates, copies and stores a script's scene-number settings. Create passes the default font
 * through SetFontSpec, then binds the text and the scheme. Read and Write both run through
 * CodeFields, so they share one field order.
 */
#include "script/text/QSSceneNumberMgr.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/streams/QSStreamFields.h"
#include "core/strings/QSDefaultFontNames.h"
#include "text/formats/QSFontMappingMgr.h"

#include <utility>

std::unique_ptr<QSSceneNumberMgr> QSSceneNumberMgr::Create(int32_t scheme, QSSPText* text) {
    auto manager = std::make_unique<QSSceneNumberMgr>();
    // Saved and read again, a font the table does not know would come back as the script font.
    manager->SetFontSpec(manager->GetFontSpec());
    manager->SetText(text);
    manager->SetNumberScheme(scheme);
    return manager;
}

std::unique_ptr<QSSceneNumberMgr> QSSceneNumberMgr::Clone() const {
    return std::make_unique<QSSceneNumberMgr>(*this);
}

// Self is const when writing and not when reading. The order of the calls is the stored format, so
// a changed order would misread saved data.
template <typename Coder, typename Self>
void QSSceneNumberMgr::CodeFields(const Coder& coder, Self& self) {
    coder.Object(self.mFontSpec);
    coder.Bool(self.mShowNumbersOnLeft);
    coder.Bool(self.mShowNumbersOnRight);
    coder.Int32(self.mLeftLocation);
    coder.Int32(self.mRightLocation);
}

void QSSceneNumberMgr::Read(QSIStream& stream) {
    // Starting from a copy of this manager keeps what the stream does not hold, such as the
    // scheme.
    QSSceneNumberMgr read(*this);
    CodeFields(QSStreamFieldReader(stream), read);
    read.mFontSpec.SetName(
        QSAbstractSingleton<QSFontMappingMgr>::The().GetMappedFontName(read.mFontSpec.GetName()));
    *this = std::move(read);
}

void QSSceneNumberMgr::Write(QSOStream& stream) const {
    CodeFields(QSStreamFieldWriter(stream), *this);
}

void QSSceneNumberMgr::SetFontSpec(const QSFontSpec& font, const QSFontTable& table) {
    mFontSpec = font;
    // Create passes the manager's own font, so `font` may be mFontSpec itself; its name is read
    // before it is replaced.
    if (!table.Contains(font.GetName()))
        mFontSpec.SetName(QSDefaultFontNames::kScriptFont);
}
