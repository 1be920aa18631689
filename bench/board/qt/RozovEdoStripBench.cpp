// The story-map strip on screen over a 120-page target, a script of 200 scenes and 300 beats:
// one zoom step (the level set, the strip laid out again at the new width, the cards pictured
// again at it, the strip and its lane panel painted, the card views it let go deleted), and one
// step of stretching a beat along the strip (the resize, its goal in the script, the repaint).
#include "board/model/QSItem.h"
#include "board/qt/QKBoardView.h"
#include "board/qt/QKRozovEdoPanel.h"
#include "board/qt/QKRozovEdoStripView.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "core/events/QSMouseEvent.h"
#include "core/lists/QSListItem.h"
#include "enginetext/QSEngineTextServices.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptBoardFactory.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/script/ScriptTemplate.h"
#include "support/views/qt/ShownViewBench.h"

#include <QTest>

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QSListItemKeys;

constexpr int kScenes = 200;
constexpr int kBeats = 300;

class StripOnScreen {
public:
    StripOnScreen() {
        InstallScriptTemplate();
        mScript = std::make_unique<QSScript>();
        QSScriptUtils::MakeDefaultElements(mScript->GetElementList());
        mScript->RedefineElementStyles(true);
        QSSPText& text = *mScript->GetSPText();
        std::string body;
        std::vector<int> headings;
        for (int scene = 0; scene < kScenes; ++scene) {
            headings.push_back(static_cast<int>(body.size()));
            body += "INT. ROOM " + std::to_string(scene) + " - DAY\r";
            for (int line = 0; line < 4; ++line)
                body += "The storm rattles every shutter of the old house once more.\r";
        }
        text.InsertText(body, QSRangeSpec(0, 0), false, false);
        for (const int start : headings)
            mScript->ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(start, start));
        mScript->RebuildSceneList();
        mScript->SetLoaded(true);
        mScript->SetTargetScriptLength(120);
        mScript->GetSPText()->Pages().GetPageCount(true);
        mScript->AddBoard(QSScriptBoardFactory::kRozovEdo, mStrip);
        for (int n = 0; n < kBeats; ++n) {
            const std::shared_ptr<QSListItem> beat =
                mScript->CreateListItem(1, QSUUIDTools::Generate());
            beat->SetPageGoal(n * 3.2, nullptr);
            beat->GetAttributeValue(kLevel)->SetValue(3 + n % 2);
            mStrip->AddBeatCard(beat);
            mBeats.push_back(beat);
        }
        mStrip->SetNeedsRefresh();
        mStrip->RefreshItems();
        mView = std::make_unique<QKRozovEdoStripView>(mStrip);
        mView->resize(1600, 90);
        mView->show();
        if (!QTest::qWaitForWindowExposed(mView.get()))
            qFatal("The strip was never shown");
        // What the showing left to do is done before the steps are timed.
        FinishEvents();
    }
    // The work posted for later and the card views let go, as the event loop would handle them
    // once the step's events are done.
    static void FinishEvents() {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void Paint() {
        mView->boardView().repaint();
        mView->panel().repaint();
    }

    std::unique_ptr<QSScript> mScript;
    std::shared_ptr<QSRozovEdoDisplayBoard> mStrip = std::make_shared<QSRozovEdoDisplayBoard>();
    std::vector<std::shared_ptr<QSListItem>> mBeats;
    std::unique_ptr<QKRozovEdoStripView> mView;
};

void BM_RozovEdoZoomStep(benchmark::State& state) {
    StripOnScreen screen;
    int step = 0;
    // Under callgrind started with `--instr-atstart=no` only the steps are counted; in a normal
    // run the client requests do nothing.
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) {
        // In and out again, so that every step changes the level.
        screen.mStrip->SetZoomLevel(step++ % 2 == 0 ? 200 : 100);
        // The cards are pictured again at the new zoom right after the step, before it shows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        screen.Paint();
        StripOnScreen::FinishEvents();
    }
    CALLGRIND_STOP_INSTRUMENTATION;
}
BENCHMARK(BM_RozovEdoZoomStep)->Unit(benchmark::kMillisecond);

// The strip painted alone, strip and panel, at one level.
void BM_RozovEdoPaint(benchmark::State& state) {
    StripOnScreen screen;
    for (auto _ : state)
        screen.Paint();
}
BENCHMARK(BM_RozovEdoPaint)->Unit(benchmark::kMillisecond);

void BM_RozovEdoStretchStep(benchmark::State& state) {
    StripOnScreen screen;
    QSRozovEdoDisplayBoard& strip = *screen.mStrip;
    const std::shared_ptr<QSListItem>& beat = screen.mBeats[10];
    const QSGenericRect<int> frame = strip.FindItem(beat->GetUUID())->GetRect();
    strip.SelectOnlyItem(beat);
    const QSGenericPoint<int> edge{frame.x + frame.width - 1, frame.y + 1};
    strip.MouseDown(QSMouseEvent(false, false, false, 0, 1, edge, 0));
    strip.SetBoundaryLocation(32);
    const QSGenericRect<int> visible = screen.mView->boardView().GetVisibleRect();
    strip.TrackMouseDrag({edge.x + 20, edge.y}, &visible);
    if (strip.GetTrackingMode() != QSDisplayBoard::kResizing)
        qFatal("The beat is not being stretched");
    int step = 0;
    for (auto _ : state) {
        strip.TrackMouseDrag({edge.x + 20 + (step++ % 2) * 40, edge.y}, &visible);
        screen.mView->boardView().SyncData(false);
        screen.mView->boardView().repaint();
    }
    strip.MouseUp(QSMouseEvent(false, false, false, 0, 1, edge, 0));
}
BENCHMARK(BM_RozovEdoStretchStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunShownViewBenchmarks(argc, argv, QSInstallEngineTextServices);
}
