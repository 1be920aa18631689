// Scraps read from the clipboard or a board item: the common part first, to learn the kind, then
// the whole engine-text scrap; and the script scrap with its keyed members. What they read writes
// the same bytes once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzScrapIdentifiers.h"
#include "support/script/SyntheticScript.h"

#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "enginetext/text/QSRozavText.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <memory>

namespace {

constexpr const char* kEngineTarget = "RozavScrapText";
constexpr const char* kScriptTarget = "SPScrapText";
// Seeds name fixed identities, so that writing them again makes the same files.
const QSUUID kSourceID = QSUUIDTools::FromString("5c1e0b7a-3f4d-4e21-9a6b-0c8d2e7f1a34");
const QSUUID kItemID = QSUUIDTools::FromString("a0b1c2d3-e4f5-4a6b-8c7d-9e0f1a2b3c4d");

} // namespace

int QSFuzzRozavScrapText(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzCheckRoundTrip(kEngineTarget, data, size, [](const std::string& input) {
        return QSFuzzReadEveryWay<QSIStream>(kEngineTarget, input, [&input](QSIStream& stream) {
            // As a paste from the clipboard reads it: the common part, then the whole scrap.
            QSRozavScrapBase base;
            stream.ReadObject(base);
            stream.Rewind();
            stream.SetVersion(QSStreamObject::kCurrentStreamVersion);
            QSRozavScrapText scrap;
            stream.ReadObject(scrap);
            if (!scrap.GetText())
                scrap.SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
            QSFuzzSettleIdentifiers(scrap, input);
            return QSFuzzWriteFramed(scrap);
        });
    });
}

int QSFuzzSPScrapText(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzCheckRoundTrip(kScriptTarget, data, size, [](const std::string& input) {
        return QSFuzzReadEveryWay<QSIStream>(kScriptTarget, input, [&input](QSIStream& stream) {
            QSSPScrapText scrap;
            stream.ReadObject(scrap);
            if (!scrap.GetText())
                scrap.SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
            QSFuzzSettleIdentifiers(scrap, input);
            return QSFuzzWriteFramed(scrap);
        });
    });
}

std::vector<QSFuzzSeed> QSFuzzRozavScrapTextSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    QSRozavText text(nullptr, nullptr, nullptr, true);
    text.InsertText("One line.\rAnd the next one", qs::textinterface::range::DOCUMENT, false,
                    false);
    QSRozavScrapText empty;
    empty.SetText(std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true));
    const std::unique_ptr<QSRozavScrapText> scrap =
        text.GetScrapper().MakeScrap(QSRangeSpec(0, 20), false);
    scrap->SetUUID(kSourceID);
    // The same scrap with the header of its text's selection block broken: the text is kept,
    // and what the scrap holds after its engine data is still read.
    std::string damaged = QSFuzzWriteFramed(*scrap);
    const size_t selection = damaged.find("000C000000");
    if (selection != std::string::npos)
        damaged[selection + 1] = 'x';
    return {
        {"two-paragraphs", QSFuzzWriteFramed(*scrap)},
        {"empty-text", QSFuzzWriteFramed(empty)},
        {"damaged-selection-block", damaged},
    };
}

std::vector<QSFuzzSeed> QSFuzzSPScrapTextSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    // Scenes of heading, action, cue and speech; the second cue and its speech are copied.
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(10);
    QSSPText& text = *script->GetSPText();
    const QSGenericRange<int> cue = text.GetParagraphRange(
        text.GetParagraphRange(text.GetParagraphRange(0).end).end);
    const std::unique_ptr<QSRozavScrapText> speech = text.GetScrapper().MakeScrap(
        QSRangeSpec(cue.start, text.GetParagraphRange(cue.end).end), false);
    auto* scriptScrap = static_cast<QSSPScrapText*>(speech.get());
    scriptScrap->SetUUID(kSourceID);
    scriptScrap->AddListItemLink(4, kItemID);
    QSRozavText alternate(nullptr, nullptr, nullptr, true);
    alternate.InsertText("Tell him nothing.", qs::textinterface::range::DOCUMENT, false, false);
    scriptScrap->AddAltText(3, alternate);
    const std::unique_ptr<QSRozavScrapText> whole =
        text.GetScrapper().MakeScrap(qs::textinterface::range::DOCUMENT, false);
    whole->SetUUID(kSourceID);
    return {
        {"speech-with-link-and-alternate", QSFuzzWriteFramed(*speech)},
        {"whole-script", QSFuzzWriteFramed(*whole)},
    };
}
