// What moving the board view's card editor costs: the foreground editor of a Ruru Rired goes
// from one beat to the next, each beat with its title and a body text, so that every move
// pictures the card it leaves and makes, initialises and synchronises a new card view with a
// title field and a body field. Also the new card view alone, made and synchronised.
#include "board/model/QSItem.h"
#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKBoardView.h"
#include "board/qt/QKItemBox.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/lists/QSAttributeValue.h"
#include "enginetext/QSEngineTextServices.h"
#include "enginetext/text/QSRozavText.h"
#include "script/document/QSScript.h"
#include "script/scrap/QSSPScrapText.h"
#include "support/script/ScriptTemplate.h"
#include "support/views/qt/ShownViewBench.h"
#include "text/ranges/QSRangeSpecKinds.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kCards = 20;

// A script with its Ruru Rired of titled beats with body texts, shown in a 1200 x 800 view.
class CardsOnScreen {
public:
    CardsOnScreen() {
        InstallScriptTemplate();
        mScript.SetLoaded(true);
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
        mBoard->SetInitialized();
        for (int i = 0; i < kCards; ++i) {
            const std::shared_ptr<QSListItem> item =
                mScript.CreateListItem(1, QSUUIDTools::Generate());
            mScript.AddListItem(mBoard->GetSubscriberID(), item);
            item->GetOrCreateDisplayItem(mBoard->GetSubscriberID(),
                                         mBoard->GetItemFactory()->GetItemType(1), mBoard.get());
            item->GetAttributeValue(QSListItemKeys::kTitle)->SetValue("Beat " + std::to_string(i));
            auto scrap = std::make_shared<QSSPScrapText>();
            auto text = std::make_shared<QSRozavText>(nullptr, nullptr, nullptr, true);
            text->InsertText("The hero leaves home and meets the mentor on the road.",
                             QSSelectionRangeSpec(), false, false);
            scrap->SetText(text);
            item->GetAttributeValue(QSListItemKeys::kContent)->SetValue(scrap);
            mBoard->FindItem(item->GetUUID())
                ->SetRect({(i % 5) * 300 + 20, (i / 5) * 150 + 20, 240, 100});
            mBoard->PushListItemToBack(item->GetUUID());
            mIDs.push_back(item->GetUUID());
        }
        mScroll.resize(1200, 800);
        mView = mScroll.GetBoardView();
        mView->InitWithBoard(mBoard);
    }

    QSScript mScript;
    std::shared_ptr<QSBeatDisplayBoard> mBoard = std::make_shared<QSBeatDisplayBoard>();
    QKBoardScrollView mScroll;
    QKBoardView* mView = nullptr;
    std::vector<QSUUID> mIDs;
};

void BM_MoveTheEditorOntoAnotherCard(benchmark::State& state) {
    CardsOnScreen cards;
    size_t next = 0;
    for (auto _ : state) {
        const QSUUID& id = cards.mIDs[next];
        next = (next + 1) % cards.mIDs.size();
        const QSScopedAction scope = cards.mView->ForegroundEditorScope(&id);
        benchmark::DoNotOptimize(cards.mView->GetSubViewFrom(id));
        // The card view it left goes, as the event loop's next turn deletes it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_MoveTheEditorOntoAnotherCard)->Unit(benchmark::kMillisecond);

void BM_MakeAndSynchroniseACardView(benchmark::State& state) {
    CardsOnScreen cards;
    const QSUUID& id = cards.mIDs.front();
    const std::shared_ptr<QSItem> item = cards.mBoard->FindItem(id);
    const std::shared_ptr<QSListItem> listItem = cards.mBoard->FindListItem(id);
    for (auto _ : state) {
        QKItemBox box(item, listItem, *cards.mView);
        box.SynchToData(true);
        benchmark::DoNotOptimize(box.Controls().size());
    }
}
BENCHMARK(BM_MakeAndSynchroniseACardView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunShownViewBenchmarks(argc, argv, QSInstallEngineTextServices);
}
