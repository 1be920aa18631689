// What a text view costs to paint: a 900 by 1100 view over a text of about 120 script pages,
// scrolled to its middle, drawn again through the engine whole, for one line, or only copied
// from its image.
#include "enginetext/pages/QSMultiPageText.h"
#include "support/enginetext/qt/PagedTextBench.h"
#include "support/views/qt/ShownViewBench.h"
#include "views/qt/view/QKRozavTextView.h"

#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class ShownText {
public:
    ShownText() : mText(std::make_shared<QSMultiPageText>(nullptr, nullptr)) {
        mText->InsertText(BenchPagedContent(), qs::textinterface::range::DOCUMENT, false, false);
        mText->SetNormalView();
        mView.resize(900, 1100);
        mView.show();
        if (!QTest::qWaitForWindowExposed(&mView))
            qFatal("The view was never shown");
        mView.setTheRozavText(mText);
        mText->GetScroller().SetScrollPosition(
            {0, mText->GetCharRect(false, false, QSPositionSpec(mText->GetTextLength() / 2)).y});
        mView.display();
    }
    QKRozavTextView& View() { return mView; }

private:
    std::shared_ptr<QSMultiPageText> mText;
    QKRozavTextView mView;
};

ShownText& Shown() {
    static ShownText* const shown = new ShownText();
    return *shown;
}

void BM_RedrawWholeView(benchmark::State& state) {
    QKRozavTextView& view = Shown().View();
    for (auto _ : state)
        view.display();
}
BENCHMARK(BM_RedrawWholeView)->Unit(benchmark::kMillisecond);

void BM_RedrawOneLine(benchmark::State& state) {
    QKRozavTextView& view = Shown().View();
    for (auto _ : state) {
        view.setNeedsDisplayInRect(QRect(0, 500, 900, 14));
        view.repaint(0, 500, 900, 14);
    }
}
BENCHMARK(BM_RedrawOneLine)->Unit(benchmark::kMicrosecond);

// What follows a keystroke that the engine drew itself: the image is only copied.
void BM_CopyImage(benchmark::State& state) {
    QKRozavTextView& view = Shown().View();
    for (auto _ : state)
        view.repaint();
}
BENCHMARK(BM_CopyImage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return RunShownViewBenchmarks(argc, argv); }
