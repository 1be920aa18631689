// A navigator table of 400 scenes painted offscreen, its visible page at a time: a right-aligned
// order, a styled title of two runs, a centred colour pill and a centred image in every row.
#include "core/base/QSAbstractSingleton.h"
#include "navigator/qt/QKDynamicTable.h"
#include "support/core/FakePreferences.h"
#include "support/navigator/FakeDynamicTable.h"
#include "support/script/SyntheticScript.h"
#include "support/windows/display/FixedDisplays.h"
#include "text/formats/QSFontDesc.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace qs::test;

namespace {

// Measures what it costs to scroll and paint a navigator table. SceneRow makes the cells,
// PicturesDelegate says how each column is drawn, and TableOnScreen puts both behind a table view.
// The benchmark steps the scroll bar by a page and renders the viewport into one reused image, so
// the rows are built before the timed loop and add nothing to it.
constexpr int kRows = 400;

// The column name decides the kind: "Color" and "Mark" are drawn as pictures, and other names,
// such as "Order", fall through to text.
class PicturesDelegate : public FakeRowsDelegate {
public:
    int GetColumnKind(const std::string& column) const override {
        if (column == "Color")
            return QSTableTypes::kColorKind;
        return column == "Mark" ? QSTableTypes::kImageKind : QSTableTypes::kTextKind;
    }
};

QSTableTypes::Row SceneRow(int n) {
    static const char* const kColours[] = {"#ffff00000000", "#00000000ffff", "#0000c0c00000", ""};
    QSTableTypes::Row row;
    // The number goes in beside its text because as text "10" would sort before "9".
    row.emplace_back("Order", std::to_string(n + 1), double(n + 1));
    QSDynamicTableCell title("Title", "INT. KITCHEN - NIGHT " + std::to_string(n),
                             QSDynamicTableCell::kNoSortValue);
    // The two runs join to the same words as the plain title: for n = 7 both read "INT. KITCHEN -
    // NIGHT 7".
    title.mAttributedText.Append("INT. KITCHEN - ", QSFontDesc());
    title.mAttributedText.Append("NIGHT " + std::to_string(n),
                                 QSFontDesc::MakeTextColor(QSColor(0, 0, 50000)));
    title.mFlag = n % 2 == 0;
    row.push_back(std::move(title));
    row.emplace_back("Color", kColours[n % 4], QSDynamicTableCell::kNoSortValue);
    // The value cycles from 1 to 10: n = 9 gives 10 and n = 10 gives 1 again.
    row.emplace_back("Mark", "", double(1 + n % 10));
    return row;
}

// The headless engine and the template, before any script is made.
struct Headless {
    // As a base class this is constructed before the members of TableOnScreen, so the engine is up
    // when document is made.
    Headless() { qs::bench::BuildScript(1); }
};

// The table over the active script document, shown offscreen in a 700 × 600 view.
struct TableOnScreen : Headless {
    TableOnScreen() {
        QSAbstractSingleton<QSDisplayMgr>::Install(
            std::make_unique<FixedDisplays>(document.GetDocument()));
        auto* delegate = new PicturesDelegate;
        for (int n = 0; n < kRows; ++n)
            delegate->mItems.push_back(SceneRow(n));
        delegate->mDefaults = {{"Order", QSTableTypes::kAlignRight, 0, 65},
                               {"Title", QSTableTypes::kAlignLeft, 0, 260},
                               {"Color", QSTableTypes::kAlignCentre, 0, 63},
                               {"Mark", QSTableTypes::kAlignCentre, 0, 63}};
        delegate->mAll = delegate->mDefaults;
        view.resize(700, 600);
        table = std::make_unique<QKDynamicTable>(QSDynamicTable::kScenes, &view, delegate);
        table->ApplySavedSort();
        table->RebuildRows();
        view.show();
        // Delivers the pending show and layout events, so the viewport has its size before the
        // benchmark sizes its image from it.
        QApplication::processEvents();
    }
    ~TableOnScreen() {
        // Members are destroyed after this body, so the table is reset by hand to go before the
        // display manager does.
        table.reset();
        QSAbstractSingleton<QSDisplayMgr>::Reset();
    }

    FakePreferences preferences;
    ScriptPlatformDocument document;
    QKDynamicTableView view;
    std::unique_ptr<QKDynamicTable> table;
};

void BM_PaintTablePages(benchmark::State& state) {
    TableOnScreen shown;
    QImage image(shown.view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar& scroller = *shown.view.verticalScrollBar();
    for (auto _ : state) {
        const int next = scroller.value() + scroller.pageStep();
        // Wraps to the top when a full step would pass the end: with a maximum of 1000 and a step
        // of 300 it visits 300, 600, 900, then 0.
        scroller.setValue(next > scroller.maximum() ? 0 : next);
        shown.view.viewport()->render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(BM_PaintTablePages)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
