// Recording and undoing 10,000 small steps through the undo manager, next to a plain
// std::function loop doing the same change and inverse, so that the ratio shows the manager's
// own cost.
#include "core/commands/QSUndoMgr.h"
#include "core/commands/QSUndoRecordingScope.h"
#include "core/commands/QSUndoable.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <functional>

namespace {

constexpr int kSteps = 10000;

class CounterModel : public QSUndoable {
public:
    QSUndoMgr* GetUndoMgr() override { return &mManager; }

    void Add(int amount) {
        QSUndoRecordingScope scope(*this, "Typing");
        mValue += amount;
        SetUndoHandler(Inverse(-amount));
    }
    QSUndoObject::Handler Inverse(int amount) {
        return [this, amount](QSUndoObject&, QSUndoObject& redo) {
            mValue += amount;
            redo.SetUndoHandler(Inverse(-amount));
        };
    }

    QSUndoMgr mManager;
    long mValue = 0;
};

void PerStep(benchmark::State& state) {
    state.counters["per_step"] = benchmark::Counter(
        kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_RecordAndUndoSteps(benchmark::State& state) {
    CounterModel model;
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            model.Add(1);
            model.mManager.Undo();
        }
        benchmark::DoNotOptimize(model.mValue);
    }
    PerStep(state);
}
BENCHMARK(BM_RecordAndUndoSteps);

// The same change, inverse and redo entry kept in two plain stacks of std::function.
void BM_StdFunctionSteps(benchmark::State& state) {
    long value = 0;
    std::deque<std::function<void()>> undo, redo;
    for (auto _ : state) {
        for (int i = 0; i < kSteps; ++i) {
            value += 1;
            undo.emplace_back([&value] { value -= 1; });
            redo.clear();
            std::function<void()> step = std::move(undo.back());
            undo.pop_back();
            step();
            redo.emplace_back([&value] { value += 1; });
        }
        benchmark::DoNotOptimize(value);
    }
    PerStep(state);
}
BENCHMARK(BM_StdFunctionSteps);

} // namespace
