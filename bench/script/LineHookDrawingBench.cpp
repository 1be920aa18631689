// Drawing every page of a synthetic script through the engine, with the script's per-line hook
// deciding for each line what it draws beside it: at 30, 120 and 480 pages, every cue marked as
// continued, so that each cue line looks its mark up, or every scene numbered, so that each
// heading draws its number in both margins; with alternates shown, every dialogue paragraph
// holding two, so that the hook draws the boxed count beside each speech's first line and asks
// every other line's run whether it has controls; and dual dialogues, plain or with every line
// of their columns revised.
#include "core/prefs/QSAppPrefs.h"
#include "engine/display/PgEngineDisplay.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/record/PgEngineHooks.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "enginetext/bridge/QKRozavDependancyMgr.h"
#include "enginetext/graphics/QSRozavDrawingGuard.h"
#include "script/elements/QSElement.h"
#include "script/elements/QSElementList.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/runs/QSSPParagraphDataMgr.h"
#include "script/text/QSSceneNumberMgr.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSPositionSpec.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kParagraphsPerPage = 38;

// Draws the pages of a script that the preparation has given what the hook draws: as they are
// printed, or, on screen, the whole text as one view showing all of it would.
void DrawPages(benchmark::State& state, const std::function<void(QSScript&)>& prepare,
               bool onScreen = false) {
    QSInstallMonospaceLayout();
    const std::unique_ptr<QSScript> script =
        qs::bench::BuildScript(int(state.range(0)) * kParagraphsPerPage);
    QSSPText& text = *script->GetSPText();
    text.SetPaperName("US Letter");
    prepare(*script);
    const int pages = text.Pages().GetPageCount(true);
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
    if (onScreen) {
        rectangle bounds{};
        PgEngineDocumentBounds(record, &bounds, true);
        const mem_reference shown = PgEngineNewShape(
            QKRozavDependancyMgr::Globals().mem_globals, &bounds);
        PgEngineSetAreas(record, shown, nullptr, nullptr);
        PgEngineDisposeShape(shown);
        PgEngineSetActive(record);
    }
    for (auto _ : state) {
        const auto guard = QSRozavDrawingGuard::Make(record);
        if (onScreen) {
            PgEngineRecordLock rec(record);
            PgEngineDisplay(rec.Get(), &port, 0, -1, nullptr, nullptr, 1, false);
            continue;
        }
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
             text.GetTextData().GetParagraphDataMgr().GetRunsInRange({0, text.GetTextLength()}))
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
        script.GetSPText()->GetTextData().GetSceneNumberMgr().NumberScenes(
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
            if (text.Elements().GetElementTypeInRange(QSRangeSpec(at, at)) ==
                QSElement::kDialogue) {
                QSSPParagraphRun* run =
                    text.GetTextData().GetParagraphDataMgr().FindRunAt(QSPositionSpec(at));
                if (run == nullptr) {
                    run = text.GetTextData().GetParagraphDataMgr().InsertRunAt(QSPositionSpec(at));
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

// After every scene's last action, two speeches joined into a dual dialogue; revised, every
// line of the script and of the columns holds the shown set's text, so that each column's
// runs ask the script how they show and each column's line gets its mark in the margin.
void AddDualDialogues(QSScript& script, bool revised) {
    QSSPText& text = *script.GetSPText();
    std::vector<int> ends;
    for (int at = 0; at < text.GetTextLength();) {
        const QSGenericRange<int> paragraph = text.GetParagraphRange(at);
        if (text.GetText16(QSRangeSpec(at, at + 8), 0) == u"The rain")
            ends.push_back(paragraph.end);
        if (paragraph.end <= at)
            break;
        at = paragraph.end;
    }
    const struct {
        int32_t type;
        const char16_t* text;
    } speeches[] = {{QSElement::kCharacter, u"JOHN\r"},
                    {QSElement::kDialogue, u"You heard it too, out past the point, where the "
                                           u"boats come in.\r"},
                    {QSElement::kCharacter, u"MARY\r"},
                    {QSElement::kDialogue, u"It was only the storm.\r"}};
    for (auto end = ends.rbegin(); end != ends.rend(); ++end) {
        int at = *end;
        for (const auto& speech : speeches) {
            const int start = at;
            text.QSRozavText::InsertText16(speech.text, QSRangeSpec(start), false, false);
            at = text.GetParagraphRange(start).end;
            const QSElement* element = script.GetElementList().GetElementOfType(speech.type);
            text.QSRozavText::ApplyStyleSheet(element->GetParagraphSpec().GetStyleSheetID(),
                                              QSRangeSpec(start, at));
        }
        text.DualDialogues().InsertDualDialogue(QSPositionSpec(*end), false, 0, false);
    }
    if (!revised)
        return;
    QSRevisionMgr& revisions = text.GetTextData().GetRevisionMgr();
    QSRevisionObject set;
    set.SetID(1);
    set.SetName("Blue");
    set.SetMark("*");
    revisions.GetRevisions()->assign(1, set);
    revisions.SetActiveRevisionIndex(0);
    revisions.SetRevisionsShown(QSRevisionMgr::kAll);
    text.RevisionMarks().SetRevisionId(1, QSRangeSpec(0, text.GetTextLength()));
}

// On screen, where revised text shows in its set's colour: printing would ask the printing
// preferences, which a benchmark has none of.
void BM_DrawScriptWithDualDialogues(benchmark::State& state) {
    DrawPages(state, [](QSScript& script) { AddDualDialogues(script, false); }, true);
}
BENCHMARK(BM_DrawScriptWithDualDialogues)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

void BM_DrawScriptWithRevisedDualDialogues(benchmark::State& state) {
    DrawPages(state, [](QSScript& script) { AddDualDialogues(script, true); }, true);
}
BENCHMARK(BM_DrawScriptWithRevisedDualDialogues)->Arg(30)->Arg(120)->Unit(benchmark::kMillisecond);

} // namespace
