// A board of 500 cards on a script: a lasso drawn across all of them in 100 steps, each step
// toggling the cards it reaches and telling the other boards of the selection. A Ruru Rired of
// 500 cards and 200 links between them: its "DisplayBoards" element written, and read back into
// a script that holds the cards' list items, as a script file is opened. 200 cards copied to the
// clipboard and pasted back. A Rozov Edo's 300 beats written and read back.
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "board/xml/QSXMLDisplayBoardsNode.h"
#include "core/base/QSAbstractSingleton.h"
#include "core/bytestreams/QSMemObject.h"
#include "core/ui/QSClipboardImp.h"
#include "script/document/QSScript.h"
#include "support/board/CardGridBoard.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"
#include "xmltree/QSXML.h"
#include "xmltree/QSXMLFactory.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kSteps = 100;

void BM_LassoAcross500Cards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    QSScript script;
    script.SetLoaded(true);
    auto board = std::make_shared<qs::bench::CardGridBoard>();
    script.AddBoard(1, board);
    qs::bench::AddCardGrid(script, *board, kColumns, kRows);
    const QSGenericPoint<int> far{kColumns * 300, kRows * 150};
    for (auto _ : state) {
        board->BeginLassoSelection({-10, -10});
        for (int step = 1; step <= kSteps; ++step)
            board->UpdateLasso({far.x * step / kSteps, far.y * step / kSteps});
        board->EndLassoSelection();
        state.PauseTiming();
        board->ClearSelection();
        state.ResumeTiming();
    }
    state.counters["cards selected"] = static_cast<double>(kColumns * kRows);
}
BENCHMARK(BM_LassoAcross500Cards)->Unit(benchmark::kMillisecond);

// --- The boards' section of a script file.

constexpr int kCards = 500;
constexpr int kLinks = 200;

// The list items of the cards and of the links between neighbours, as "ListItems" leaves them.
std::vector<QSUUID> AddBoardItems(QSScript& script) {
    std::vector<QSUUID> ids;
    for (int n = 0; n < kCards + kLinks; ++n) {
        ids.push_back(QSUUIDTools::Generate());
        script.CreateListItem(n < kCards ? 1 : 6, ids.back());
    }
    return ids;
}

// A script still loading, as a file leaves it before its boards are read, with its Ruru Rired.
struct LoadingScript {
    LoadingScript() { script.AddBoard(1, board); }
    QSScript script;
    std::shared_ptr<QSBeatDisplayBoard> board = std::make_shared<QSBeatDisplayBoard>();
};

std::unique_ptr<QSXML> NewRoot() {
    std::unique_ptr<QSXML> xml = QSXMLFactory::Instance()->Create();
    xml->CreateDocument("Quillstone");
    return xml;
}

// The section of a board that shows every card at its own place, and every link.
std::unique_ptr<QSXML> WrittenBoards(LoadingScript& loading) {
    const std::vector<QSUUID> ids = AddBoardItems(loading.script);
    for (int n = 0; n < kCards + kLinks; ++n) {
        const QSGenericRect<int> frame{(n % 25) * 300, (n / 25) * 150, 240, 100};
        loading.board->CreateDefaultItem(loading.script.FindListItem(ids[n]), &frame);
    }
    std::unique_ptr<QSXML> xml = NewRoot();
    QSXMLDisplayBoardsNode(*xml, &loading.script).Write();
    return xml;
}

void BM_WriteDisplayBoardsOf500CardsAnd200Links(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    LoadingScript loading;
    WrittenBoards(loading);
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QSXML> xml = NewRoot();
        state.ResumeTiming();
        QSXMLDisplayBoardsNode(*xml, &loading.script).Write();
    }
    state.counters["items"] = loading.board->GetItemCount();
}
BENCHMARK(BM_WriteDisplayBoardsOf500CardsAnd200Links)->Unit(benchmark::kMillisecond);

void BM_ReadDisplayBoardsOf500CardsAnd200Links(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    LoadingScript written;
    const std::unique_ptr<QSXML> xml = WrittenBoards(written);
    int items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto loading = std::make_unique<LoadingScript>();
        // The written board's list items, under the same identifiers.
        for (const QSUUID& id : written.board->GetItemIDs())
            loading->script.CreateListItem(written.script.FindListItem(id)->GetType(), id);
        state.ResumeTiming();
        QSXMLDisplayBoardsNode(*xml, &loading->script).Read();
        state.PauseTiming();
        items = loading->board->GetItemCount();
        loading.reset();
        state.ResumeTiming();
    }
    state.counters["items"] = items;
}
BENCHMARK(BM_ReadDisplayBoardsOf500CardsAnd200Links)->Unit(benchmark::kMillisecond);

// --- The Rozov Edo's beats in the boards' section: 300 beats with page goals named by the
// strip's element, written and read back into a script that holds the beats.

constexpr int kStripBeats = 300;

// A script still loading with its Rozov Edo, and beats whose goals follow one another, under
// the identifiers given or new ones.
struct LoadingStrip {
    explicit LoadingStrip(std::vector<QSUUID> ids = {}) : beats(std::move(ids)) {
        script.AddBoard(0, strip);
        for (int n = 0; n < kStripBeats; ++n) {
            if (beats.size() <= static_cast<std::size_t>(n))
                beats.push_back(QSUUIDTools::Generate());
            script.CreateListItem(1, beats[n]);
            script.SetListItemPageGoal(beats[n], 4, nullptr, 4.0 * n);
        }
    }
    QSScript script;
    std::shared_ptr<QSRozovEdoDisplayBoard> strip = std::make_shared<QSRozovEdoDisplayBoard>();
    std::vector<QSUUID> beats;
};

void BM_WriteAndReadTheStripsElementOf300Beats(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    LoadingStrip written;
    for (const QSUUID& id : written.beats)
        written.strip->CreateDefaultItem(written.script.FindListItem(id), nullptr);
    std::size_t beats = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<QSXML> xml = NewRoot();
        auto loading = std::make_unique<LoadingStrip>(written.beats);
        state.ResumeTiming();
        QSXMLDisplayBoardsNode(*xml, &written.script).Write();
        QSXMLDisplayBoardsNode(*xml, &loading->script).Read();
        state.PauseTiming();
        beats = loading->strip->GetBeatIDs().size();
        loading.reset();
        state.ResumeTiming();
    }
    state.counters["beats"] = static_cast<double>(beats);
}
BENCHMARK(BM_WriteAndReadTheStripsElementOf300Beats)->Unit(benchmark::kMillisecond);

} // namespace

// --- 200 cards copied from one script's Ruru Rired and pasted on another's, through a clipboard
// in memory.
namespace {

class MemoryClipboard : public QSClipboardImp {
public:
    bool HasData(const QSFourCharCode& type, int32_t board) override {
        const auto found = mData.find({board, type.ToString()});
        return found != mData.end() && !found->second.empty();
    }
    void SetData(const QSFourCharCode& type, QSMemObject& data, int32_t board) override {
        mData[{board, type.ToString()}] = std::string(data.GetData(), data.GetLength());
    }
    std::unique_ptr<QSMemObject> GetData(const QSFourCharCode& type, int32_t board) override {
        const auto found = mData.find({board, type.ToString()});
        if (found == mData.end())
            return nullptr;
        auto data = std::make_unique<QSMemObject>(0, 256);
        data->Write(found->second.data(), static_cast<int>(found->second.size()));
        data->SetPosition(0);
        return data;
    }
    void Clear(int32_t board) override {
        std::erase_if(mData, [board](const auto& entry) { return entry.first.first == board; });
    }
    int32_t GetTextByteLength(const std::string& text) override {
        return static_cast<int32_t>(text.size());
    }

private:
    std::map<std::pair<int32_t, std::string>, std::string> mData;
};

class Ruru : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

struct RuruScript {
    RuruScript() {
        script->SetLoaded(true);
        script->GetDefaultSubscriberID(QSScript::kSelectionListType);
        const QSUUID list = script->GetDefaultSubscriberID(0);
        script->AddBoard(1, board, &list);
    }
    std::unique_ptr<QSScript> script = std::make_unique<QSScript>();
    std::shared_ptr<Ruru> board = std::make_shared<Ruru>();
};

constexpr int kCopiedCards = 200;

void BM_Copy200CardsAndPasteThem(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    if (!QSAbstractSingleton<QSClipboardImp>::IsInstalled())
        QSAbstractSingleton<QSClipboardImp>::Install(std::make_unique<MemoryClipboard>());
    RuruScript source;
    for (int n = 0; n < kCopiedCards; ++n) {
        const std::shared_ptr<QSListItem> item =
            source.script->CreateListItem(1, QSUUIDTools::Generate());
        item->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("Beat " + std::to_string(n));
        const QSGenericRect<int> rect(n % 20 * 300, n / 20 * 150, 240, 100);
        source.board->CreateDefaultItem(item, &rect);
        source.board->SelectItemByID(item->GetUUID());
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<RuruScript>();
        state.ResumeTiming();
        source.board->Copy();
        target->board->Paste({0, 0});
        state.PauseTiming();
        if (target->board->GetItemCount() != kCopiedCards)
            state.SkipWithError("the paste lost cards");
        target.reset();
        state.ResumeTiming();
    }
    state.counters["cards"] = kCopiedCards;
}
BENCHMARK(BM_Copy200CardsAndPasteThem)->Unit(benchmark::kMillisecond);

} // namespace
