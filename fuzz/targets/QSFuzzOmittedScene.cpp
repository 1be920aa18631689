// An omitted scene's data as its embed record keeps it: the common part of every object, then the
// hidden scene's text. What it reads writes the same bytes once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "support/script/SyntheticScript.h"

#include "script/embedded/QSEmbeddedOmittedScene.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <memory>

namespace {

constexpr const char* kTarget = "OmittedScene";

} // namespace

int QSFuzzOmittedScene(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzFramedObject(kTarget, data, size,
                              [] { return std::make_unique<QSEmbeddedOmittedScene>(); });
}

std::vector<QSFuzzSeed> QSFuzzOmittedSceneSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    // The first scene of a synthetic script, as omitting it keeps it.
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(2);
    QSSPText& text = *script->GetSPText();
    QSEmbeddedOmittedScene scene;
    const std::unique_ptr<QSRozavText> copy = text.GetScrapper().CopyRangeToNewText(
        QSRangeSpec(0, text.GetParagraphRange(text.GetParagraphRange(0).end).end), false);
    scene.SetText(*copy);
    return {
        {"scene-heading-and-action", QSFuzzWriteFramed(scene)},
        {"empty-scene", QSFuzzWriteFramed(QSEmbeddedOmittedScene())},
    };
}
