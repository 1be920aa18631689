// The alternates of a script as its text's data keeps them: a count, then each identifier with
// its text as a framed object. What is read writes the same bytes once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"

#include "enginetext/text/QSRozavText.h"
#include "script/text/QSAltManager.h"
#include "text/ranges/QSRangeConstants.h"

#include <memory>
#include <string>

namespace {

constexpr const char* kTarget = "Alternates";

std::shared_ptr<QSRozavText> AltText(const std::string& characters) {
    auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, false);
    text->InsertText(characters, qs::textinterface::range::DOCUMENT, false, false);
    return text;
}

} // namespace

int QSFuzzAlternates(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzFramedObject(kTarget, data, size, [] { return std::make_unique<QSAltManager>(); });
}

std::vector<QSFuzzSeed> QSFuzzAlternatesSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    QSAltManager several;
    several.SetAlt(1, AltText("Eggs again."));
    several.SetAlt(7, AltText("Toast,\rthen eggs."));
    several.SetAlt(QSAltManager::kMaxId, AltText(""));
    return {
        {"no-alternates", QSFuzzWriteFramed(QSAltManager())},
        {"three-alternates", QSFuzzWriteFramed(several)},
    };
}
