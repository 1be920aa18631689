// Drawing every page of a synthetic script through the engine while alternates are shown: every
// dialogue paragraph holds two alternates, so the script's per-line hook draws the boxed count
// beside each speech's first line and asks every other line's run whether it has controls.
#include "core/prefs/QSAppPrefs.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/hooks/PgEngineHooks.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSPositionSpec.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kParagraphsPerPage = 38;

void BM_DrawPagesWithAlternateCounts(benchmark::State& state) {
    QSInstallMonospaceLayout();
    QSAppPrefs::The().SetShowAlts(true);
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(int(state.range(0)) * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    text.SetPaperName("US Letter");
    const int pages = text.GetPageCount(true);
    for (int at = 0; at < text.GetTextLength();) {
        const QSGenericRange<int> paragraph = text.GetParagraphRange(at);
        if (text.GetElementTypeInRange(QSRangeSpec(at, at)) == QSElement::kDialogue) {
            QSSPParagraphRun* run = text.GetParagraphDataMgr().FindRunAt(QSPositionSpec(at));
            if (run == nullptr) {
                run = text.GetParagraphDataMgr().InsertRunAt(QSPositionSpec(at));
                run->SetRange(paragraph);
            }
            std::vector<int32_t> ids{1, 2};
            run->SetAlts(ids);
        }
        if (paragraph.end <= at)
            break;
        at = paragraph.end;
    }
    const mem_reference record = text.GetRozavRef();
    // Only the lines are drawn: the pages' frames and decorations draw through the platform.
    pg_record_hooks hooks{};
    PgEngineGetHooks(record, &hooks);
    hooks.page_frame_hook = nullptr;
    hooks.page_overlay_hook = nullptr;
    PgEngineSetHooks(record, &hooks, true);
    pg_port port;
    PgEngineGetPort(record, &port);
    const rectangle page = ToRozavRect({0, 0, 612, 792});
    for (auto _ : state) {
        const auto guard = QSRozavDrawingGuard::Make(record);
        for (int64_t offset = 0;;) {
            offset = PgEngineDrawPage(record, &port, offset, &page, 1);
            if (offset == 0)
                break;
        }
    }
    QSAppPrefs::The().SetShowAlts(false);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_DrawPagesWithAlternateCounts)
    ->Arg(30)
    ->Arg(120)
    ->Unit(benchmark::kMillisecond);

} // namespace
