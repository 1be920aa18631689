// Whole scenes from the clipboard or a drag: the scene scrap with the script scrap of each scene.
// What it reads writes the same bytes once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzScrapIdentifiers.h"
#include "support/script/SyntheticScript.h"

#include "core/streams/QSIStream.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/scrap/QSSceneCopyScrap.h"
#include "script/text/QSSPText.h"

#include <memory>
#include <string>

namespace {

constexpr const char* kTarget = "SceneCopyScrap";
// Seeds name a fixed source, so that writing them again makes the same files.
const std::string kSourceID = "7d3f9a2e-1b4c-4e8a-9f60-2a5b8c1d0e47";

// The framed scrap with the script text's fresh identity spelt as the fixed one, which has the
// same length, so that every frame stays whole.
std::string WriteWithFixedSource(const QSSceneCopyScrap& scrap, QSScript& script) {
    std::string bytes = QSFuzzWriteFramed(scrap);
    const std::string source = QSUUIDTools::ToString(script.GetSPText()->GetUUID());
    for (size_t at = bytes.find(source); at != std::string::npos; at = bytes.find(source, at))
        bytes.replace(at, source.size(), kSourceID);
    return bytes;
}

} // namespace

int QSFuzzSceneCopyScrap(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        return QSFuzzReadEveryWay<QSIStream>(kTarget, input, [&input](QSIStream& stream) {
            QSSceneCopyScrap scrap;
            stream.ReadObject(scrap);
            for (int n = 0; n < scrap.GetSceneCount(); ++n)
                QSFuzzSettleIdentifiers(scrap.GetSceneScrap(n), input);
            return QSFuzzWriteFramed(scrap);
        });
    });
}

std::vector<QSFuzzSeed> QSFuzzSceneCopyScrapSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(10);
    script->GetScene(1).SetTitle("The second scene");
    const QSSceneCopyScrap two(*script, {script->GetScene(1), script->GetScene(4)});
    const QSSceneCopyScrap last(*script, {script->GetScene(script->GetSceneCount() - 1)});
    const QSSceneCopyScrap empty;
    return {
        {"two-scenes", WriteWithFixedSource(two, *script)},
        {"last-scene", WriteWithFixedSource(last, *script)},
        {"empty", QSFuzzWriteFramed(empty)},
    };
}
