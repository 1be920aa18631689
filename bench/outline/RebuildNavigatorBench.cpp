// The navigator's buffered rebuild: a burst of 10,000 "Text Changed" and "Selection Did Change"
// notifications of the active script, each one looked up and merged into the queue, and a tick
// that releases one buffered notification.
#include "outline/rebuild/QSRebuildNavigator.h"

#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/core/IdleTimers.h"
#include "support/script/SyntheticScript.h"
#include "support/windows/display/FixedDisplays.h"

#include <benchmark/benchmark.h>

#include <memory>

using namespace qs::test;

namespace {

constexpr int kBurst = 10000;

// The headless engine, the template and the timers, before any script is made.
struct Headless {
    Headless() {
        qs::bench::BuildScript(1);
        qs::bench::InstallIdleTimers();
    }
};

struct ActiveScript : Headless {
    ActiveScript() {
        QSAbstractSingleton<QSDisplayMgr>::Install(
            std::make_unique<FixedDisplays>(document.GetDocument()));
        document.Script().UpdateSceneList();
    }
    ~ActiveScript() { QSAbstractSingleton<QSDisplayMgr>::Reset(); }
    ScriptPlatformDocument document;
};

void BM_RebuildBuffersABurstOfEdits(benchmark::State& state) {
    ActiveScript active;
    QSRebuildNavigator rebuild;
    QSNotificationCenter& center = QSNotificationCenter::The();
    QSSubject* text = active.document.Script().GetSPText().get();
    for (auto _ : state) {
        for (int n = 0; n < kBurst / 2; ++n) {
            center.PostNotification(QSNotificationNames::kTextChanged, text);
            center.PostNotification(QSNotificationNames::kSelectionDidChange, text);
        }
        benchmark::DoNotOptimize(rebuild.GetQueue().size());
        state.PauseTiming();
        rebuild.ClearQueue(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RebuildBuffersABurstOfEdits)->Unit(benchmark::kMillisecond);

void BM_RebuildTickReleasesOneEntry(benchmark::State& state) {
    ActiveScript active;
    QSRebuildNavigator rebuild;
    QSNotificationCenter& center = QSNotificationCenter::The();
    QSSubject* text = active.document.Script().GetSPText().get();
    for (auto _ : state) {
        state.PauseTiming();
        center.PostNotification(QSNotificationNames::kTextChanged, text);
        state.ResumeTiming();
        rebuild.Perform();
    }
}
BENCHMARK(BM_RebuildTickReleasesOneEntry)->Unit(benchmark::kMicrosecond);

} // namespace
