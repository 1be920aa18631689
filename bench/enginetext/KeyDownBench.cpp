// Keys handled by an engine text the size of a 120-page script, the caret in its middle: a
// typed character with the Delete that takes it away again, an arrow step, a selection extended
// by Shift and an arrow and taken back, and typing with the sentence capitaliser fed.
#include "core/events/QSKeyEvent.h"
#include "core/events/QSKeyMap.h"
#include "enginetext/text/QSRozavText.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "text/ranges/QSRangeConstants.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int kScriptUnits = 250000;

class CapitalizingText : public QSRozavText {
public:
    CapitalizingText() : QSRozavText(nullptr, nullptr, nullptr, true) {}
    bool UsesTypingBuffer() override { return true; }
};

std::unique_ptr<QSRozavText> BuildText() {
    QSInstallHeadlessGraphics();
    auto text = std::make_unique<CapitalizingText>();
    const std::string paragraph =
        "She pours the coffee, looks at the clock over the sink and waits. It does not ring.\r";
    std::string all;
    while (static_cast<int>(all.size()) < kScriptUnits)
        all += paragraph;
    text->InsertText(all, qs::textinterface::range::DOCUMENT, false, false);
    text->Selection().SetSelection(QSRangeSpec(text->GetTextLength() / 2), false);
    return text;
}

QSRozavText& Text() {
    static const std::unique_ptr<QSRozavText> text = BuildText();
    return *text;
}

void Press(QSRozavText& text, const QSKey& key) {
    QSKeyEvent event(key);
    text.KeyDown(event);
}

void BM_TypeAndDelete(benchmark::State& state) {
    QSRozavText& text = Text();
    const QSKey typed(std::string("x"));
    const QSKey backspace(QSKeyMap::kDelete);
    for (auto _ : state) {
        Press(text, typed);
        Press(text, backspace);
    }
    benchmark::DoNotOptimize(text.GetSelection());
}
BENCHMARK(BM_TypeAndDelete);

void BM_ArrowStep(benchmark::State& state) {
    QSRozavText& text = Text();
    const QSKey left(QSKeyMap::kLeftArrow);
    const QSKey right(QSKeyMap::kRightArrow);
    for (auto _ : state) {
        Press(text, left);
        Press(text, right);
    }
    benchmark::DoNotOptimize(text.GetSelection());
}
BENCHMARK(BM_ArrowStep);

// Each step keeps the selection's moving end in view, which looks at the character beside it.
void BM_ShiftArrowStep(benchmark::State& state) {
    QSRozavText& text = Text();
    const QSKey left(QSKeyMap::kLeftArrow);
    const QSKey right(QSKeyMap::kRightArrow);
    for (auto _ : state) {
        QSKeyEvent extend(false, false, true, 0, right, "", false);
        text.KeyDown(extend);
        QSKeyEvent back(false, false, true, 0, left, "", false);
        text.KeyDown(back);
    }
    benchmark::DoNotOptimize(text.GetSelection());
}
BENCHMARK(BM_ShiftArrowStep);

} // namespace
