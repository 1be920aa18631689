// Every paragraph of every layout asks for its element: by the style of the paragraph, then for
// the element's type and pagination rules; typing asks for elements by name (Return) and type.
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElementList.h"
#include "support/script/ScriptTemplate.h"
#include "text/formats/QSStyleSheetID.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// The elements of a new script, each with a paragraph style of its own, as a script gives them.
QSElementList ScriptElements() {
    InstallScriptTemplate();
    QSElementList list;
    QSScriptUtils::MakeDefaultElements(list);
    int style = 0;
    for (QSElement& element : list.GetElements()) {
        ++style;
        element.GetParagraphSpec().SetStyleSheetID(QSStyleSheetID(style, style, true));
    }
    list.RebuildLookups();
    return list;
}

// The paragraph styles of a stretch of screenplay: heading, action, cues with dialogue and
// parentheticals, a transition.
const std::vector<int> kParagraphStyles = {2, 3, 4, 6, 4, 5, 6, 3, 4, 6, 7};
const std::vector<std::string> kNames = {"Scene Heading", "Action",     "Character", "Dialogue",
                                         "Parenthetical", "Transition", "Shot"};

void BM_FindElementByStyle(benchmark::State& state) {
    const QSElementList list = ScriptElements();
    size_t i = 0;
    for (auto _ : state) {
        const QSStyleSheetID style(1, kParagraphStyles[i++ % kParagraphStyles.size()], true);
        benchmark::DoNotOptimize(list.FindElementByStyleSheetID(style));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindElementByStyle);

void BM_FindElementByName(benchmark::State& state) {
    const QSElementList list = ScriptElements();
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(list.FindElementByName(kNames[i++ % kNames.size()]));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindElementByName);

// A renamed or freshly read element resolves its type from its name once.
void BM_ResolveTypeFromName(benchmark::State& state) {
    QSElement element;
    size_t i = 0;
    for (auto _ : state) {
        element.SetName(kNames[i++ % kNames.size()]);
        benchmark::DoNotOptimize(element.GetType());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResolveTypeFromName);

// What pagination asks of the element of each paragraph once it is found.
void BM_PaginateAsTypeOfFoundElement(benchmark::State& state) {
    const QSElementList list = ScriptElements();
    size_t i = 0;
    for (auto _ : state) {
        const QSStyleSheetID style(1, kParagraphStyles[i++ % kParagraphStyles.size()], true);
        const QSElement* element = list.FindElementByStyleSheetID(style);
        benchmark::DoNotOptimize(element->GetPaginateAsType());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PaginateAsTypeOfFoundElement);

void BM_ElementOfTypeFromCache(benchmark::State& state) {
    const QSElementList list = ScriptElements();
    int type = QSElement::kGeneral;
    for (auto _ : state) {
        benchmark::DoNotOptimize(list.GetElementOfType(type));
        type = type == QSElement::kTransition ? QSElement::kGeneral : type + 1;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ElementOfTypeFromCache);

} // namespace
