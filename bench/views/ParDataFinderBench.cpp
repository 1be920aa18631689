// Collecting the bookmarks of a script, as the bookmarks menu does each time it opens: 500
// bookmarks spread over a synthetic 120-page script.
#include "script/text/QSSceneNumberMgr.h"
#include "support/script/SyntheticScript.h"
#include "support/views/FakeTextDisplay.h"
#include "text/ranges/QSPositionSpec.h"
#include "views/find/QSParDataFinder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kParagraphs = 3000;
constexpr int kBookmarks = 500;

void BM_CollectBookmarks(benchmark::State& state) {
    const std::unique_ptr<QSScript> script = qs::bench::BuildScript(kParagraphs);
    QSSPText& text = *script->GetSPText();
    const int length = text.GetTextLength();
    // Dividing before multiplying gives a whole step between bookmarks and keeps the last one
    // inside the text: a length of 120,000 gives steps of 240 and a last position of 119,760.
    for (int n = 0; n < kBookmarks; ++n)
        text.GetTextData().GetSceneNumberMgr().SetParData(QSSceneNumberMgr::kBookmark,
                                                          "Mark " + std::to_string(n),
                                                          QSPositionSpec(length / kBookmarks * n));
    // Declared before the display so that it is destroyed after it.
    const qs::test::ScopedPaneTimers timers;
    qs::test::FakeTextDisplay display(&text);
    QSParDataFinder finder;
    for (auto _ : state)
        finder.CollectParData(QSSceneNumberMgr::kBookmark, &display);
    // Read once after the loop, so it shows what the finder holds after its last pass, to compare
    // with kBookmarks.
    state.counters["bookmarks"] = static_cast<double>(finder.GetObjects().size());
    // The target is only printed beside the result; nothing here fails when it is missed.
    state.SetLabel("target <= 5 ms");
}
BENCHMARK(BM_CollectBookmarks)->Unit(benchmark::kMillisecond);

} // namespace
