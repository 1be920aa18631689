// The first lines of every scene heading of a synthetic script drawn with their controls, each
// heading linked to a selected card: each draws its badge and sets its card's scope over the
// pages. At 30 and 120 pages.
#include "core/lists/QSListItem.h"
#include "script/elements/QSElement.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/SyntheticScript.h"
#include "text/graphics/QSGraphics.h"
#include "text/ranges/QSPositionSpec.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Multiplied by the benchmark's argument, so 30 pages build 1,140 paragraphs and 120 pages build
// 4,560.
constexpr int kParagraphsPerPage = 38;

// Links the headings once, before the timed loop. Each iteration then only looks up the run of
// every collected heading and draws its controls, so the cost of making cards and runs stays out
// of the result.
void BM_DrawLinkedHeadings(benchmark::State& state) {
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(int(state.range(0)) * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    std::vector<int> headings;
    for (int at = 0; at < text.GetTextLength();) {
        const QSGenericRange<int> paragraph = text.GetParagraphRange(at);
        if (text.Elements().GetElementTypeInRange(QSRangeSpec(at, at)) ==
            QSElement::kSceneHeading) {
            QSSPParagraphRun* run =
                text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(at));
            // A paragraph may have no run yet. A new one is given the whole paragraph as its
            // range, while a run that already exists keeps the range it has.
            if (run == nullptr) {
                run = text.GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(at));
                run->SetRange(paragraph);
            }
            const std::shared_ptr<QSListItem> card =
                script->CreateListItem(1, QSUUIDTools::Generate());
            card->GetAttributeValue(QSListItemKeys::kIsSelected)->SetValue(true);
            run->KeepLink(script->GetSPText(), card->GetUUID());
            headings.push_back(at);
        }
        // An empty range would leave the offset where it is and the walk would never end, so the
        // loop stops as soon as a paragraph makes no progress.
        if (paragraph.end <= at)
            break;
        at = paragraph.end;
    }
    QSGraphics graphics(std::make_shared<QSMonospaceGraphicsImp>());
    for (auto _ : state) {
        for (const int at : headings) {
            // This lookup is timed along with the drawing. The result is used without a null check
            // because the setup above left a run at every offset in headings.
            QSSPParagraphRun* run =
                text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(at));
            run->DrawControls(graphics, text, text.GetLineRect(true, false, QSPositionSpec(at)),
                              {at, at + 1});
        }
    }
    // Checked after the loop as proof that the drawing took effect; without it, a pass that drew
    // nothing would be reported as a very fast one.
    if (!text.HookState().HasLinkScopeOverlay())
        state.SkipWithError("no heading drew its badge");
    state.counters["headings"] = double(headings.size());
}
BENCHMARK(BM_DrawLinkedHeadings)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace
