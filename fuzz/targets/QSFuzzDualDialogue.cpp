// A dual dialogue's data as its embed record keeps it: the common part of every object, the
// layout version, both columns as script scraps and their CONT'D flags. What it reads writes the
// same bytes once read again.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "QSFuzzScrapIdentifiers.h"
#include "support/script/SyntheticScript.h"

#include "core/streams/QSIStream.h"
#include "script/embedded/QSEmbeddedDualDialogue.h"
#include "script/scrap/QSSPScrapText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSPositionSpec.h"

#include <memory>

namespace {

constexpr const char* kTarget = "DualDialogue";
// Seeds name a fixed source, so that writing them again makes the same files.
const QSUUID kSourceID = QSUUIDTools::FromString("3e9d2c41-7b0a-4f68-b5e2-1d4c6a8f0b97");

void SetSource(QSEmbeddedDualDialogue& dualDialogue, const QSUUID& id) {
    dualDialogue.VisitPartitions([&id](QSSPScrapText& column, QSRozavText&, int) {
        column.SetUUID(id);
        return false;
    });
}

} // namespace

int QSFuzzDualDialogue(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzCheckRoundTrip(kTarget, data, size, [](const std::string& input) {
        return QSFuzzReadEveryWay<QSIStream>(kTarget, input, [&input](QSIStream& stream) {
            QSEmbeddedDualDialogue dualDialogue(nullptr);
            stream.ReadObject(dualDialogue);
            dualDialogue.VisitPartitions([&input](QSSPScrapText& column, QSRozavText&, int) {
                QSFuzzSettleIdentifiers(column, input);
                return false;
            });
            return QSFuzzWriteFramed(dualDialogue);
        });
    });
}

std::vector<QSFuzzSeed> QSFuzzDualDialogueSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    // The first speech of a synthetic script beside the action after it, made a cue, with the
    // left cue continued.
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(5);
    QSSPText& text = *script->GetSPText();
    const int cue = text.GetParagraphRange(text.GetParagraphRange(0).end).end;
    const int action = text.GetParagraphRange(text.GetParagraphRange(cue).end).end;
    script->ApplyElementOfType(QSElement::kCharacter, QSRangeSpec(action, action));
    const int at = text.DualDialogues().InsertDualDialogue(QSPositionSpec(cue), false, 0, false);
    QSEmbeddedDualDialogue speeches(&text, text.Embedded().GetEmbedRecordAt(at));
    speeches.SetAutoContinued(QSEmbeddedDualDialogue::kLeft, true);
    SetSource(speeches, kSourceID);
    QSEmbeddedDualDialogue empty(nullptr);
    SetSource(empty, kSourceID);
    return {
        {"two-speeches", QSFuzzWriteFramed(speeches)},
        {"empty-columns", QSFuzzWriteFramed(empty)},
    };
}
