// A display prepares every drawing of its text and records the selection after every key, so on
// a 120-page script both must cost next to nothing while the selection stays put, and little
// when it moves; moving the display to a scene is what a navigator click costs.
#include "support/core/IdleTimers.h"
#include "support/script/SyntheticScript.h"
#include "text/ranges/QSRangeConstants.h"
#include "views/panes/QSPaneNavigator.h"
#include "views/panes/QSTextDisplay.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// About 120 pages.
constexpr int kParagraphs = 3000;

class HeadlessDisplay : public QSTextDisplay {
public:
    // Only a reference is kept, so the text must outlive the display.
    explicit HeadlessDisplay(QSRozavText& text) : mText(text) {}

    QSTextInterface* GetTextInterface() override { return &mText; }
    QSGenericRect<int> GetBounds() override { return {0, 0, 900, 1100}; }
    QSScrollable* GetScrollable() override { return &mText.GetScroller(); }
    QSGenericRect<int> AdjustTextRect(const QSGenericRect<int>& rect) override { return rect; }
    QSPaintSurface GetPaintSurface() override { return mText.GetPaintSurface(); }
    QSGenericPoint<int> GetScrollPosition() override { return mScrollPosition; }
    // The position is just stored for GetScrollPosition to give back; there is no window to move,
    // so none of that cost is measured.
    void SetScrollPosition(const QSGenericPoint<int>& position) override {
        mScrollPosition = position;
    }
    void DidScroll() override {}
    void Redraw() override {}
    bool IsFocused() override { return true; }
    void ActivatePaintSurface() override {}
    QSUndoable* GetUndoable() override { return &mText; }

private:
    QSRozavText& mText;
    QSGenericPoint<int> mScrollPosition;
};

// The display refers to the text owned by the script. Members are destroyed in reverse order, so
// script has to stay declared before display.
struct Fixture {
    Fixture() {
        // The idle timers are put in place before the script and the display are built, and the
        // display is bound only once both exist.
        qs::bench::InstallIdleTimers();
        script = qs::bench::BuildScript(kParagraphs);
        display = std::make_unique<HeadlessDisplay>(*script->GetSPText());
        display->BindToText();
    }
    std::unique_ptr<QSScript> script;
    std::unique_ptr<HeadlessDisplay> display;
};

// Built on the first call, which the benchmarks make ahead of their timed loops, and then shared.
// Selection and scroll position carry over from one benchmark to the next, so one that depends on
// them has to set them itself.
Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

void BM_PrepareDrawingUnchangedSelection(benchmark::State& state) {
    Fixture& fixture = TheFixture();
    // Set once outside the loop, so the timed drawings find the selection where it was.
    fixture.display->SetSelection(QSRangeSpec(120000), false);
    for (auto _ : state) {
        fixture.display->PrepareDraw();
        fixture.display->FinishDraw();
    }
}
BENCHMARK(BM_PrepareDrawingUnchangedSelection);

void BM_SyncSelectionAfterCaretMove(benchmark::State& state) {
    Fixture& fixture = TheFixture();
    QSSPText& text = *fixture.script->GetSPText();
    int offset = 120000;
    for (auto _ : state) {
        // Alternates between two neighbouring offsets, starting with 120001, so that every turn is
        // a real move of the caret.
        offset = offset == 120000 ? 120001 : 120000;
        // The selection is changed on the text and not through the display, which leaves the
        // display something to pick up in the sync.
        text.SetSelectionRange(QSRangeSpec(offset), false);
        fixture.display->SyncSelectionFromText();
    }
}
BENCHMARK(BM_SyncSelectionAfterCaretMove);

void BM_NavigateToMiddleScene(benchmark::State& state) {
    Fixture& fixture = TheFixture();
    const int middle = fixture.script->GetSceneCount() / 2;
    // Creating the navigator is part of each timed turn.
    for (auto _ : state)
        QSPaneNavigator::Create(fixture.display.get())->NavigateToScene(middle);
}
BENCHMARK(BM_NavigateToMiddleScene);

} // namespace
