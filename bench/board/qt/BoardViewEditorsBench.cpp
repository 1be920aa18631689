// What the board view's pictures of the cards cost: the whole cache of a Ruru Rired of 500
// beats rebuilt, each card laid out in a card view and pictured, as when the board is loaded or
// zoomed, at 100 % and at 50 %.
#include "board/model/QSItem.h"
#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKBoardView.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "script/document/QSScript.h"
#include "support/script/ScriptTemplate.h"
#include "support/views/qt/ShownViewBench.h"


#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;

void BM_RebuildThePicturesOfEveryCard(benchmark::State& state) {
    InstallScriptTemplate();
    QSScript script;
    script.SetLoaded(true);
    auto board = std::make_shared<QSBeatDisplayBoard>();
    const QSUUID list = script.GetDefaultSubscriberID(0);
    script.AddBoard(1, board, &list);
    board->SetInitialized();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const std::shared_ptr<QSListItem> item =
                script.CreateListItem(1, QSUUIDTools::Generate());
            script.AddListItem(board->GetSubscriberID(), item);
            item->GetOrCreateDisplayItem(board->GetSubscriberID(),
                                         board->GetItemFactory()->GetItemType(1), board.get());
            board->FindItem(item->GetUUID())
                ->SetRect({column * 300 + 20, row * 150 + 20, 240, 100});
            board->PushListItemToBack(item->GetUUID());
        }
    }
    board->SetZoomLevel(static_cast<double>(state.range(0)));
    QKBoardScrollView scroll;
    scroll.resize(1200, 800);
    QKBoardView* view = scroll.GetBoardView();
    view->InitWithBoard(board);
    for (auto _ : state) {
        view->RefreshItemBoxCache(true);
        // The card views let go, as the event loop's next turn deletes them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(view->GetItemBoxMap().size());
    }
}
BENCHMARK(BM_RebuildThePicturesOfEveryCard)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return RunShownViewBenchmarks(argc, argv); }
