// Finding list items by identifier and reading their attributes, as boards, the outline and
// the script's paragraph links do for every item they show.
#include "core/lists/QSListItem.h"
#include "script/document/QSListMgr.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace QSListItemKeys;

// A long script's beats, scenes and references, shown on one board.
struct Script {
    // Every fourth item, starting with the first, is of kind 3 and the rest are of kind 1: 1,000
    // and 3,000 of the 4,000. All go to the one board, and ids keeps their identifiers in the
    // order of creation.
    Script() {
        const QSUUID board = manager.RegisterSubscriber(this, 1, nullptr);
        for (int i = 0; i < 4000; ++i) {
            const QSListItemType kind = i % 4 == 0 ? 3 : 1;
            std::shared_ptr<QSListItem> item = manager.CreateItem(kind, nullptr);
            manager.AddItem(board, item);
            ids.push_back(item->GetUUID());
        }
    }
    QSListMgr manager;
    std::vector<QSUUID> ids;
};

void BM_FindItemById(benchmark::State& state) {
    Script script;
    std::size_t next = 0;
    for (auto _ : state) {
        QSListItemType kind = 0;
        benchmark::DoNotOptimize(script.manager.GetListItem(script.ids[next], kind));
        // 7919 shares no factor with 4,000, so the walk visits every identifier before it repeats
        // one: 0, 3919, 3838 and so on. Neighbouring lookups thus don't ask for items created one
        // after the other.
        next = (next + 7919) % script.ids.size();
    }
}
BENCHMARK(BM_FindItemById);

void BM_ReadTitleThroughAReference(benchmark::State& state) {
    auto principal = std::make_shared<QSListItem>(1);
    principal->GetAttributeValue(kTitle)->SetValue("Catalyst");
    QSListItem reference(2);
    // The title is set on the principal alone, so what the loop reads from the reference has to be
    // found through this link.
    reference.GetAttributeValue(kPrincipal)->SetValue(principal);
    for (auto _ : state) {
        benchmark::DoNotOptimize(reference.HasAttribute(kTitle));
        benchmark::DoNotOptimize(reference.GetAttributeValue(kTitle)->GetValue().size());
    }
}
BENCHMARK(BM_ReadTitleThroughAReference);

void BM_RemoveEveryItem(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Removal uses the script up, so every iteration needs a new one, built while the clock is
        // stopped.
        auto script = std::make_unique<Script>();
        state.ResumeTiming();
        // The loop runs over the script's own list of identifiers, which removing items from the
        // manager doesn't change.
        for (const QSUUID& id : script->ids)
            script->manager.RemoveItem(id);
        state.PauseTiming();
        // Destroyed here, inside the pause; left to the end of the scope, the destructor would run
        // with the clock going and be counted.
        script.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RemoveEveryItem)->Unit(benchmark::kMillisecond);

} // namespace
