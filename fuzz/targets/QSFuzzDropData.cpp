// The data of a drop, a map from pasteboard type to bytes, dropped into a scratch script text:
// the first byte of the input picks the drop's place (in 256ths of the text), the map follows in
// the stream's form. A drop reads outside data of every type it knows and must neither throw nor
// answer a range outside the text.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "support/core/WrittenMemory.h"
#include "support/script/SyntheticScript.h"

#include "core/base/QSException.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "script/text/QSSPText.h"
#include "text/ranges/QSRangeConstants.h"

#include <memory>
#include <string>

using qs::test::WrittenMemory;

namespace {

constexpr const char* kTarget = "DropData";
// Enough paragraphs for a scene with a speech and the start of the next.
constexpr int kScratchParagraphs = 7;
const QSFourCharCode kTagsType(std::string("com.quillstone.scrap.rozav.tags"));

void Drop(const std::string& input) {
    if (input.empty())
        return;
    QSMemObject memory(0, 256);
    QSFuzzFill(memory, input.substr(1));
    QSDragDataMap data;
    QSIStream(&memory).ReadMemObjectMap(data);

    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kScratchParagraphs);
    QSSPText& text = *script->GetSPText();
    const int offset = static_cast<int>(static_cast<unsigned char>(input[0]) *
                                        int64_t{text.GetTextLength()} / 255);
    QSGenericRange<int> dropped;
    try {
        dropped = text.DropText(data, offset);
    } catch (const QSException& failure) {
        throw QSFuzzMismatch(kTarget, std::string("a drop threw: ") + failure.what());
    }
    QSFuzzRequire(dropped.start >= 0 && dropped.start <= dropped.end &&
                      dropped.end <= text.GetTextLength(),
                  kTarget, "a drop answered a range outside the text");
}

std::string Seed(unsigned char place, const QSDragDataMap& data) {
    QSMemObject memory(0, 256);
    {
        QSOStream stream(&memory);
        stream.WriteMemObjectMap(data);
    }
    return std::string(1, static_cast<char>(place)) + QSFuzzBytesOf(memory);
}

} // namespace

int QSFuzzDropData(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzRun(kTarget, data, size, Drop);
}

std::vector<QSFuzzSeed> QSFuzzDropDataSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    const std::unique_ptr<QSScript> source = qs::bench::BuildScript(kScratchParagraphs);
    const std::unique_ptr<QSRozavScrapText> scrap =
        source->GetSPText()->GetScrapper().MakeScrap(QSRangeSpec(0, 60), false);
    // Seeds name a fixed identity, so that writing them again makes the same files.
    scrap->SetUUID(QSUUIDTools::FromString("5c1e0b7a-3f4d-4e21-9a6b-0c8d2e7f1a34"));

    QSDragDataMap scriptText;
    scriptText[kQSRozavScrapClipboardType.ToString()] = qs::test::ObjectMemory(*scrap);
    scriptText[kTagsType.ToString()] = WrittenMemory([](QSOStream& s) { s.WriteInt32(0); });
    QSDragDataMap plain;
    plain[kQSPlainTextClipboardType.ToString()] =
        WrittenMemory([](QSOStream& s) { s.WriteString("She waits.\rThe phone rings."); });
    QSDragDataMap box;
    box[kQSItemBoxClipboardType.ToString()] = WrittenMemory([](QSOStream& s) {
        s.WriteUUIDList({QSUUIDTools::FromString("a0b1c2d3-e4f5-4a6b-8c7d-9e0f1a2b3c4d")});
    });
    QSDragDataMap files;
    files[kQSFileListClipboardType.ToString()] = WrittenMemory([](QSOStream& s) {
        s.WriteString("/tmp/one.png");
        s.WriteString("/tmp/two.jpg");
    });
    files[kQSPlainTextClipboardType.ToString()] =
        WrittenMemory([](QSOStream& s) { s.WriteString("after the pictures"); });
    return {
        {"script-text-with-tags", Seed(128, scriptText)},
        {"plain-text-at-the-start", Seed(0, plain)},
        {"item-box", Seed(200, box)},
        {"image-files-then-text", Seed(255, files)},
    };
}
