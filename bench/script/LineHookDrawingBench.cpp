// Drawing every page of a synthetic script through the engine, with the script's per-line hook
// deciding for each line what it draws beside it: at 30, 120 and 480 pages, every cue marked as
// continued, so that each cue line looks its mark up, or every scene numbered, so that each
// heading draws its number in both margins; and, with alternates shown, every dialogue
// paragraph holding two, so that the hook draws the boxed count beside each speech's first line
// and asks every other line's run whether it has controls.
#include "core/prefs/QSAppPrefs.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/hooks/PgEngineHooks.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/scenes/QSSceneNumberMgr.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSPositionSpec.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kParagraphsPerPage = 38;

// Draws the pages of a script that the preparation has given what the hook draws.
void DrawPages(benchmark::State& state, const std::function<void(QSScript&)>& prepare) {
    QSInstallMonospaceLayout();
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(int(state.range(0)) * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    text.SetPaperName("US Letter");
    prepare(*script);
    const int pages = text.GetPageCount(true);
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
    state.counters["pages"] = pages;
}

void BM_DrawPagesWithContinuedCues(benchmark::State& state) {
    DrawPages(state, [](QSScript& script) {
        QSSPText& text = *script.GetSPText();
        for (QSAbstractParagraphRun* run :
             text.GetParagraphDataMgr().GetRunsInRange({0, text.GetTextLength()}))
            static_cast<QSSPParagraphRun*>(run)->SetAutoContinued(true);
    });
}
BENCHMARK(BM_DrawPagesWithContinuedCues)
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->Unit(benchmark::kMillisecond);

void BM_DrawPagesWithNumberedScenes(benchmark::State& state) {
    DrawPages(state, [](QSScript& script) {
        script.GetSPText()->GetSceneNumberMgr().NumberScenes(
            *script.GetElementList().GetSceneHeading(), false, "1", QSPositionSpec(0), false,
            nullptr);
    });
}
BENCHMARK(BM_DrawPagesWithNumberedScenes)
    ->Arg(30)
    ->Arg(120)
    ->Arg(480)
    ->Unit(benchmark::kMillisecond);

void BM_DrawPagesWithAlternateCounts(benchmark::State& state) {
    QSAppPrefs::The().SetShowAlts(true);
    DrawPages(state, [](QSScript& script) {
        QSSPText& text = *script.GetSPText();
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
    });
    QSAppPrefs::The().SetShowAlts(false);
}
BENCHMARK(BM_DrawPagesWithAlternateCounts)
    ->Arg(30)
    ->Arg(120)
    ->Unit(benchmark::kMillisecond);

} // namespace
