/*
 * Builds an omitted scene's text object either new, with a default font set on its text, or from
 * an embed record whose kind is checked first.
 */
#include "script/embedded/QSEmbeddedOmittedScene.h"

#include "core/prefs/QSColor.h"
#include "enginetext/text/QSRozavText.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSRangeConstants.h"

namespace range = qs::textinterface::range;

namespace {

constexpr int kFontSize = 12;

// Only an omitted scene's data is read as one.
mem_reference IfOmittedScene(mem_reference embed) {
    return QSRozavEmbeddedRef(embed).GetKind() == QSEmbeddedRef::kOmittedScene ? embed : nullptr;
}

} // namespace

QSEmbeddedOmittedScene::QSEmbeddedOmittedScene() : QSEmbeddedTextRef(kOmittedScene) {
    QSFontDesc font;
    font.SetName("Times");
    font.SetSize(kFontSize);
    font.SetTextColor(QSColor::Black());
    font.SetBackgroundColor(QSColor::White());
    GetText().SetFontSpec(font, range::DOCUMENT, false);
}

// The check sits in the initializer because the base takes the record before any body runs; no
// default font is applied on this path.
QSEmbeddedOmittedScene::QSEmbeddedOmittedScene(mem_reference embed)
    : QSEmbeddedTextRef(IfOmittedScene(embed)) {}
