// The navigator's Scenes table over a script of 2,000 scenes with an outline heading every ten
// scenes and an act every five hundred: its rows rebuilt sorted by "Order" and by "Title", one
// scene's row updated after its properties changed, and a search text applied; and its
// Characters table of the 100 characters who speak in it; and its Tags table.
#include "core/base/QSAbstractSingleton.h"
#include "core/documents/QSNullPlatformDocument.h"
#include "document/QSSPDocument.h"
#include "navigator/tables/QSCharactersDynamicTableDelegate.h"
#include "navigator/tables/QSSceneDynamicTableDelegate.h"
#include "navigator/tables/QSTagsDynamicTableDelegate.h"
#include "script/document/QSScript.h"
#include "script/scenes/QSScene.h"
#include "script/tags/QSTagManager.h"
#include "script/tags/QSTagsTableDefaults.h"
#include "script/text/QSSPText.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/script/SyntheticScript.h"
#include "support/windows/display/FixedDisplays.h"
#include "text/formats/QSFontDesc.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace qs::test;

namespace {

constexpr int kScenes = 2000;

// The headless engine and the template, before any script is made.
struct Headless {
    Headless() { qs::bench::BuildScript(1); }
};

// The active document, its script filled, and the Scenes table over it.
struct ScenesTable : Headless {
    ScenesTable() {
        QSScript& script = document.Script();
        QSScriptUtils::MakeDefaultElements(script.GetElementList());
        qs::bench::DefineElementStyles(script);
        QSSPText& text = *script.GetSPText();
        text.SetCommandDelegate(nullptr);
        text.SuspendDrawing();
        for (int scene = 0; scene < kScenes; ++scene) {
            if (scene % 500 == 0)
                qs::bench::AppendParagraph(script, QSElement::kNewAct,
                                           u"ACT " + std::u16string(1, u'A' + scene / 500));
            if (scene % 10 == 0)
                qs::bench::AppendParagraph(script, QSElement::kOutline1, u"Sequence");
            for (int n = 0; n < 5; ++n) {
                const qs::bench::Paragraph& paragraph = qs::bench::kCycle[n];
                // A hundred characters speak in turn.
                std::u16string cue = u"CHARACTER ";
                for (const char digit : std::to_string(scene % 100))
                    cue += static_cast<char16_t>(digit);
                qs::bench::AppendParagraph(
                    script, paragraph.type,
                    paragraph.type == QSElement::kCharacter
                        ? cue
                        : paragraph.text.substr(0, paragraph.text.size() - 1));
            }
        }
        text.ResumeDrawing(false);
        script.RebuildSceneList();
        QSAbstractSingleton<QSDisplayMgr>::Install(
            std::make_unique<FixedDisplays>(document.GetDocument()));
        table = std::make_unique<qs::test::FakePlatformTable>(QSDynamicTable::kScenes,
                                                              new QSSceneDynamicTableDelegate);
        table->RebuildColumns();
        characters = std::make_unique<qs::test::FakePlatformTable>(
            QSDynamicTable::kCharacters, new QSCharactersDynamicTableDelegate);
        characters->RebuildColumns();
    }
    ~ScenesTable() {
        table.reset();
        characters.reset();
        QSAbstractSingleton<QSDisplayMgr>::Reset();
    }
    ScriptPlatformDocument document;
    std::unique_ptr<qs::test::FakePlatformTable> table;
    std::unique_ptr<qs::test::FakePlatformTable> characters;
};

void RebuildSortedBy(benchmark::State& state, const char* column) {
    ScenesTable scenes;
    scenes.table->mSortColumn = column;
    for (auto _ : state) {
        scenes.table->RebuildRows();
        benchmark::DoNotOptimize(scenes.table->GetRowCount());
    }
    state.SetItemsProcessed(state.iterations() * scenes.table->GetRowCount());
}

void BM_ScenesTableRebuildSortedByOrder(benchmark::State& state) {
    RebuildSortedBy(state, "Order");
}
BENCHMARK(BM_ScenesTableRebuildSortedByOrder)->Unit(benchmark::kMillisecond);

void BM_ScenesTableRebuildSortedByTitle(benchmark::State& state) {
    RebuildSortedBy(state, "Title");
}
BENCHMARK(BM_ScenesTableRebuildSortedByTitle)->Unit(benchmark::kMillisecond);

void BM_ScenesTableUpdatesOneChangedScene(benchmark::State& state) {
    ScenesTable scenes;
    scenes.table->RebuildRows();
    const std::string heading =
        std::to_string(scenes.document.Script().GetScene(kScenes / 2).GetParagraphIndex());
    for (auto _ : state)
        scenes.table->UpdateForNotification("scene properties changed", heading);
}
BENCHMARK(BM_ScenesTableUpdatesOneChangedScene)->Unit(benchmark::kMicrosecond);

void BM_ScenesTableAppliesASearchText(benchmark::State& state) {
    ScenesTable scenes;
    scenes.table->SetFilterText("kitchen");
    for (auto _ : state) {
        scenes.table->RebuildRows();
        benchmark::DoNotOptimize(scenes.table->GetRowCount());
    }
}
BENCHMARK(BM_ScenesTableAppliesASearchText)->Unit(benchmark::kMillisecond);

// The rows of 100 characters built again from the counts already gathered.
void BM_CharactersTableRebuildOf100Characters(benchmark::State& state) {
    ScenesTable scenes;
    scenes.characters->RebuildRows();
    QSDynamicTableDelegate& delegate = *scenes.characters->GetDelegate();
    QSScript* script = &scenes.document.Script();
    for (auto _ : state) {
        const QSSortedRows rows = scenes.characters->BuildSortedRows(delegate, script, false);
        benchmark::DoNotOptimize(rows.Count());
    }
    state.counters["characters"] = scenes.characters->GetRowCount();
}
BENCHMARK(BM_CharactersTableRebuildOf100Characters)->Unit(benchmark::kMillisecond);

// The counts gathered from the whole script, then the rows.
void BM_CharactersTableRefreshAndRebuild(benchmark::State& state) {
    ScenesTable scenes;
    for (auto _ : state)
        scenes.characters->RebuildRows();
}
BENCHMARK(BM_CharactersTableRefreshAndRebuild)->Unit(benchmark::kMillisecond);

// The Tags table over the same script, a tag on a word of every tenth scene and the tag's own
// column shown: its rows rebuilt.
void BM_TagsTableRebuildWithATagColumn(benchmark::State& state) {
    ScenesTable scenes;
    QSScript& script = scenes.document.Script();
    QSTagManager& tags = script.GetTagManager();
    const QSUUID props = tags.CreateCategory("Props", QSFontDesc());
    const QSUUID gun = tags.CreateDefinition("gun", props);
    for (int scene = 0; scene < kScenes; scene += 10) {
        const int start = script.GetScene(scene).GetParagraphIndex();
        tags.AddTag(gun, {start, start + 3}, false);
    }
    auto* delegate = new QSTagsDynamicTableDelegate;
    auto table = std::make_shared<qs::test::FakePlatformTable>(QSDynamicTable::kTags, delegate);
    delegate->SetTable(table);
    table->RebuildColumns();
    script.SetTableColumns(QSTagsTableDefaults::kTable, {{"gun", 0, "TagColumnType"}});
    table->RebuildColumns();
    for (auto _ : state) {
        table->RebuildRows();
        benchmark::DoNotOptimize(table->GetRowCount());
    }
    state.SetItemsProcessed(state.iterations() * table->GetRowCount());
}
BENCHMARK(BM_TagsTableRebuildWithATagColumn)->Unit(benchmark::kMillisecond);

} // namespace
