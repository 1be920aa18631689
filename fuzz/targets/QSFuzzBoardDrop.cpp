// What a drag drops on a board: the first byte of the input says whether the drag came from the
// board itself, the rest is the drop's map from pasteboard type to bytes in the stream's form
// (item-box drag data, script text or plain text; files are left out, since the drop would read
// them). The drop lands on a Ruru Rired of two beats: it may move them or add one beat made of
// the text, refuse the data only with a QSException, and never lose a beat.

#include "QSFuzzTargets.h"

#include "QSFuzzEnvironment.h"
#include "QSFuzzRoundTrip.h"
#include "support/core/WrittenMemory.h"
#include "support/script/SyntheticScript.h"

#include "board/clipboard/QSItemBoxDragData.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/lists/QSListItem.h"
#include "core/streams/QSIStream.h"
#include "core/streams/QSOStream.h"
#include "core/ui/QSClipboardImp.h"
#include "enginetext/scrap/QSRozavScrapText.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"

#include <list>
#include <memory>
#include <optional>
#include <string>

using qs::test::WrittenMemory;

namespace {

constexpr const char* kTarget = "BoardDrop";
const char* const kBeats[] = {"2b6e1f0a-9c3d-4e5f-8a7b-6c5d4e3f2a1b",
                              "8d7c6b5a-4f3e-4d2c-9b1a-0f9e8d7c6b5a"};

class FuzzRuru : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

void Drop(const std::string& input) {
    if (input.empty())
        return;
    QSMemObject memory(0, 256);
    QSFuzzFill(memory, input.substr(1));
    QSDragDataMap data;
    QSIStream(&memory).ReadMemObjectMap(data);
    data.erase(kQSFileListClipboardType.ToString());
    // The board view's check of item-box data from other programs: what it takes, it would
    // write again byte for byte.
    if (const auto box = data.find(kQSItemBoxClipboardType.ToString());
        box != data.end() && box->second) {
        const std::string bytes(box->second->GetData(), box->second->GetLength());
        if (const std::optional<std::list<QSUUID>> ids = QSItemBoxDragData::Read(bytes))
            QSFuzzRequire(QSItemBoxDragData::Write(*ids) == bytes, kTarget,
                          "taken item-box data reads back otherwise");
    }

    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(1);
    script->SetLoaded(true);
    script->GetDefaultSubscriberID(QSScript::kSelectionListType);
    const auto ruru = std::make_shared<FuzzRuru>();
    const QSUUID list = script->GetDefaultSubscriberID(0);
    script->AddBoard(1, ruru, &list);
    int x = 0;
    for (const char* id : kBeats) {
        const QSGenericRect<int> rect(x += 300, 100, 240, 100);
        ruru->CreateDefaultItem(script->CreateListItem(1, QSUUIDTools::FromString(id)), &rect);
    }
    const bool sameBoard = (static_cast<unsigned char>(input[0]) & 1) != 0;
    ruru->SetLastDragPoint({320, 120});
    ruru->DropData(data, {320, 120}, {700, 500}, sameBoard);
    for (const char* id : kBeats)
        QSFuzzRequire(ruru->FindItemEntry(QSUUIDTools::FromString(id)), kTarget,
                      "a drop lost a beat");
    QSFuzzRequire(ruru->GetItemCount() <= 3, kTarget, "a drop made more than one beat");
}

std::string Seed(bool sameBoard, const QSDragDataMap& data) {
    QSMemObject memory(0, 256);
    {
        QSOStream stream(&memory);
        stream.WriteMemObjectMap(data);
    }
    return std::string(1, sameBoard ? '\1' : '\0') + QSFuzzBytesOf(memory);
}

QSDragDataMap ItemBoxOf(std::vector<std::string> ids) {
    QSDragDataMap data;
    data[kQSItemBoxClipboardType.ToString()] = WrittenMemory([&ids](QSOStream& s) {
        s.WriteInt32(static_cast<int32_t>(ids.size()));
        for (const std::string& id : ids)
            s.WriteString(id);
    });
    return data;
}

// Item-box data whose count claims more identifiers than follow it.
QSDragDataMap ItemBoxCounting(int32_t count, std::vector<std::string> ids) {
    QSDragDataMap data;
    data[kQSItemBoxClipboardType.ToString()] = WrittenMemory([&](QSOStream& s) {
        s.WriteInt32(count);
        for (const std::string& id : ids)
            s.WriteString(id);
    });
    return data;
}

} // namespace

int QSFuzzBoardDrop(const uint8_t* data, size_t size) {
    QSFuzzEnvironment::EnsureEngineText();
    return QSFuzzRun(kTarget, data, size, Drop);
}

std::vector<QSFuzzSeed> QSFuzzBoardDropSeeds() {
    QSFuzzEnvironment::EnsureEngineText();
    const std::unique_ptr<QSScript> source = qs::bench::BuildScript(3);
    const std::unique_ptr<QSRozavScrapText> scrap =
        source->GetSPText()->GetScrapper().MakeScrap(QSRangeSpec(0, 40), false);
    // A fixed identity, so that writing the seeds again makes the same files.
    scrap->SetUUID(QSUUIDTools::FromString("e3f4a5b6-c7d8-4e9f-8a0b-1c2d3e4f5a6b"));
    QSDragDataMap scriptText;
    scriptText[kQSRozavScrapClipboardType.ToString()] = qs::test::ObjectMemory(*scrap);
    QSDragDataMap plain;
    plain[kQSPlainTextClipboardType.ToString()] =
        WrittenMemory([](QSOStream& s) { s.WriteString("She waits.\nThe phone rings."); });
    return {
        {"one-beat-moved", Seed(true, ItemBoxOf({kBeats[0]}))},
        {"two-beats-moved", Seed(true, ItemBoxOf({kBeats[0], kBeats[1]}))},
        {"beats-from-another-board", Seed(false, ItemBoxOf({kBeats[1], "not an identifier"}))},
        {"item-box-count-beyond-its-data", Seed(false, ItemBoxCounting(5, {kBeats[0]}))},
        {"script-text", Seed(false, scriptText)},
        {"plain-text-with-line-feeds", Seed(false, plain)},
    };
}
