// What the writer waits for in a script view: a 900 by 1100 script text view over a synthetic
// script, its caret in the middle page, takes one typed character, a Return, an arrow key or a
// Shift+arrow that selects as a key event and repaints at once (the figures beside their
// targets); and Page Down or one notch of the wheel scrolls it and repaints. The repaint is the
// window's: Qt paints what the view asked it to update, as the window's update request does. At
// 30, 120 and 480 pages, in normal view and in page view, which frames each page. The script and
// its scroll are put back outside the timing after each iteration. The focused pane's idle turn,
// which blinks the caret, is timed with a repaint of the whole view. A typed character is also
// timed while the writer's changes are tracked and revision mode marks them.
#include "core/documents/QSChangeTracker.h"
#include "core/documents/QSWriterManager.h"
#include "script/document/StSuspendRevisionMarking.h"
#include "script/revisions/QSRevisionMgr.h"
#include "script/text/QSSPText.h"
#include "support/editing/TypedScript.h"
#include "support/script/ScriptTemplate.h"
#include "support/views/qt/ShownViewBench.h"
#include "text/formats/QSFontDesc.h"
#include "text/ranges/QSPositionSpec.h"
#include "views/qt/script/QKScriptRozavTextView.h"
#include "views/qt/view/QKRozavTextPP.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <map>
#include <memory>
#include <tuple>
#include <utility>

namespace {

// The tracking of the writer at the keyboard, as a script document's tracker does it.
class WriterTracker : public QSChangeTracker {
public:
    WriterTracker() { SetTrackingState(kTracking); }
    QSWriterManager* GetWriterManager() override { return &mWriters; }

private:
    QSWriterManager mWriters{this};
};

// A script of the pages in a shown view, its caret at the end of the first action of the middle
// page, scrolled so that the caret's line is in view.
class ShownScript {
public:
    // Revised: its changes tracked and marked with its revision set.
    ShownScript(int pages, bool pageView, bool revised) : mScript(pages) {
        QSSPText& text = Text();
        if (revised) {
            text.Changes().SetChangeTracker(&mTracker);
            text.GetTextData().GetRevisionMgr().GetActiveRevision();
            text.GetTextData().GetRevisionMgr().SetRevisionMode(true);
        }
        if (pageView)
            text.SetPageView();
        else
            text.SetNormalView();

        mView.resize(900, 1100);
        mView.show();
        if (!QTest::qWaitForWindowActive(&mView))
            qFatal("The view never became active");
        mView.setFocus();
        mView.setTheRozavText(text.weak_from_this());
        const QSGenericRect<int> caret =
            text.GetCharRect(false, false, QSPositionSpec(mScript.mCaret));
        mScroll = {0, std::max(0, caret.y - 400)};
        PutBack();
    }

    QSSPText& Text() { return mScript.Text(); }
    QKScriptRozavTextView& View() { return mView; }
    int Pages() const { return mScript.mPages; }
    const QSGenericPoint<int>& Scroll() const { return mScroll; }
    // The characters typed at the caret's place.
    int Typed() { return Text().GetSelection().end - mScript.mCaret; }
    bool CaretMoved() { return Text().GetSelection().start != mScript.mCaret; }

    // The script as it was, its scroll too, shown again.
    void PutBack() {
        {
            // Taking the typing out is no revision of the script's.
            const StSuspendRevisionMarking unmarked(Text());
            mScript.PutBack();
        }
        Text().GetScroller().SetScrollPosition(mScroll);
        mView.display();
    }

private:
    WriterTracker mTracker;
    qs::bench::TypedScript mScript;
    QKScriptRozavTextView mView;
    QSGenericPoint<int> mScroll;
};

// Paints what the view asked to be updated, as the window does when its update request comes:
// false when the view still waits for something it invalidated.
bool PaintAsTheWindowDoes(QKScriptRozavTextView& view) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return view.pendingDisplay().isEmpty();
}

// Never destroyed: at exit the application goes first, and a view must not outlive it.
ShownScript& ScriptOf(int pages, bool pageView, bool revised = false) {
    static auto* const sScripts =
        new std::map<std::tuple<int, bool, bool>, std::unique_ptr<ShownScript>>();
    std::unique_ptr<ShownScript>& script = (*sScripts)[{pages, pageView, revised}];
    if (!script)
        script = std::make_unique<ShownScript>(pages, pageView, revised);
    return *script;
}

// Times what the event does to the view, the repaint that shows it included. The first event is
// checked to have done what it is timed for. Under callgrind started with
// `--instr-atstart=no --collect-atstart=no` only the timed events are counted; in a normal run
// the client requests do nothing.
template <typename MakeEvent, typename DidIt>
void TimeEvent(benchmark::State& state, MakeEvent makeEvent, DidIt didIt, bool revised = false) {
    ShownScript& script = ScriptOf(int(state.range(0)), state.range(1) != 0, revised);
    QKScriptRozavTextView& view = script.View();
    bool checked = false;
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        auto event = makeEvent();
        CALLGRIND_TOGGLE_COLLECT;
        QApplication::sendEvent(&view, &event);
        const bool painted = PaintAsTheWindowDoes(view);
        CALLGRIND_TOGGLE_COLLECT;
        state.PauseTiming();
        if (!checked && !didIt(script)) {
            state.SkipWithError("the event changed nothing");
            break;
        }
        if (!checked && !painted) {
            state.SkipWithError("the window's update left the view unpainted");
            break;
        }
        checked = true;
        script.PutBack();
        state.ResumeTiming();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
    state.counters["pages"] = script.Pages();
}

bool Scrolled(ShownScript& script) {
    return script.Text().GetScroller().GetScrollPosition() != script.Scroll();
}

void BM_KeystrokeWithRepaint(benchmark::State& state) {
    TimeEvent(
        state, [] { return QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"); },
        [](ShownScript& script) { return script.Typed() == 1; });
    state.SetLabel("target <= 300 us");
}

// The character typed is tracked as the writer's and marked with the active revision set.
void BM_TrackedRevisedKeystrokeWithRepaint(benchmark::State& state) {
    TimeEvent(
        state, [] { return QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"); },
        [](ShownScript& script) {
            QSSPText& text = script.Text();
            const int at = text.GetSelection().end - 1;
            const QSFontDesc marks = text.GetFontSpec(QSRangeSpec(at, at + 1));
            return script.Typed() == 1 && marks.GetCustomStyle() > 0 &&
                   marks.GetTrackedAdditionNumber() > 0;
        },
        true);
    state.SetLabel("target <= 1000 us");
}

void BM_ReturnWithRepaint(benchmark::State& state) {
    TimeEvent(
        state, [] { return QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"); },
        [](ShownScript& script) { return script.Typed() == 1; });
}

void BM_ShiftArrowWithRepaint(benchmark::State& state) {
    TimeEvent(
        state, [] { return QKeyEvent(QEvent::KeyPress, Qt::Key_Left, Qt::ShiftModifier); },
        [](ShownScript& script) { return script.Text().GetSelection().GetLength() == 1; });
}

void BM_ArrowWithRepaint(benchmark::State& state) {
    TimeEvent(
        state, [] { return QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier); },
        [](ShownScript& script) { return script.CaretMoved(); });
    state.SetLabel("target < 1000 us");
}

void BM_PageDownWithRepaint(benchmark::State& state) {
    TimeEvent(
        state, [] { return QKeyEvent(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier); },
        Scrolled);
}

void BM_WheelNotchWithRepaint(benchmark::State& state) {
    TimeEvent(
        state,
        [] {
            const QPointF inside(450, 550);
            return QWheelEvent(inside, inside, QPoint(), QPoint(0, -120), Qt::NoButton,
                               Qt::NoModifier, Qt::NoScrollPhase, false);
        },
        Scrolled);
}

void BM_IdleTurnWithRepaint(benchmark::State& state) {
    ShownScript& script = ScriptOf(int(state.range(0)), state.range(1) != 0);
    QKScriptRozavTextView& view = script.View();
    // Most turns draw nothing, and the window would paint nothing after them: the whole view is
    // painted, as the turn that blinks the caret has it painted.
    for (auto _ : state) {
        view.displayPane()->Perform();
        view.repaint();
    }
    state.counters["pages"] = script.Pages();
}

// A fixed count of events, since putting the script back after each costs more than the event.
void PageCounts(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgsProduct({{30, 120, 480}, {0, 1}})->ArgNames({"pages", "page_view"});
    benchmark->Unit(benchmark::kMicrosecond);
    benchmark->Iterations(200)->Repetitions(5)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_KeystrokeWithRepaint)->Apply(PageCounts);
BENCHMARK(BM_TrackedRevisedKeystrokeWithRepaint)->Apply(PageCounts);
BENCHMARK(BM_ReturnWithRepaint)->Apply(PageCounts);
BENCHMARK(BM_ShiftArrowWithRepaint)->Apply(PageCounts);
BENCHMARK(BM_ArrowWithRepaint)->Apply(PageCounts);
BENCHMARK(BM_PageDownWithRepaint)->Apply(PageCounts);
BENCHMARK(BM_WheelNotchWithRepaint)->Apply(PageCounts);
BENCHMARK(BM_IdleTurnWithRepaint)->Apply(PageCounts);

} // namespace

int main(int argc, char** argv) {
    InstallScriptTemplate();
    return RunShownViewBenchmarks(argc, argv);
}
