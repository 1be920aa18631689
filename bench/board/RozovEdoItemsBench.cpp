// The Rozov Edo's strip drawn whole: 300 beats, each titled and with its goal bar, and 300
// scenes with their headings and marker bands, on a context that draws nothing, as a redraw of
// the strip runs them.
#include "board/items/QSRozovEdoBeatItem.h"
#include "board/items/QSRozovEdoSceneItem.h"
#include "board/model/QSDisplayBoard.h"
#include "core/prefs/QSExperimentalSettings.h"
#include "script/document/QSScript.h"
#include "script/text/QSSPText.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"
#include "text/graphics/QSGraphics.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace QSListItemKeys;

// Times the drawing code of beat blocks and scene blocks, apart from the board's own layout.
// StripOfItems writes a script of 300 headings, then makes list items and sets up the drawable
// items by hand, with places and markers given directly. The drawables refer to list items owned
// by two separate vectors, which therefore have to live as long as they do. Both benchmarks then
// walk one vector of drawables per pass.
constexpr int kItems = 300;

// The least board the scene items can be attached to: it reports that it is not empty and has no
// display data, and ignores double clicks.
class Strip : public QSDisplayBoard {
public:
    Strip() : QSDisplayBoard({2, 4}) {}
    bool IsEmpty() override { return false; }
    bool HasDisplayData(const QSUUID&) override { return false; }
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

// Installed before the script is made, which needs both.
struct HeadlessServices {
    HeadlessServices() {
        InstallScriptTemplate();
        QSInstallHeadlessEngineTexts();
    }
};

// Inherits the services so that they are installed before the script member is constructed.
struct StripOfItems : HeadlessServices {
    StripOfItems() {
        script.SetLoaded(true);
        const QSUUID list = script.GetDefaultSubscriberID(3);
        script.AddBoard(2, board, &list);
        std::string text;
        for (int n = 0; n < kItems; ++n)
            text += "INT. ROOM " + std::to_string(n) + " - DAY\r";
        // One insertion and one element over the whole range, rather than 300 of each. The returns
        // split the text into its 300 headings.
        script.GetSPText()->InsertText(text, QSRangeSpec(0, 0), false, false);
        script.ApplyElementOfType(5, QSRangeSpec(0, script.GetSPText()->GetTextLength()));
        // The drawables are held by value, so reserving room keeps them from being relocated while
        // the vectors grow.
        beats.reserve(kItems);
        scenes.reserve(kItems);
        for (int n = 0; n < kItems; ++n) {
            auto beat = std::make_shared<QSListItem>(1);
            beat->SetColor(QSColor(40000, 20000, 10000));
            beat->GetAttributeValue(kTitle)->SetValue("Beat " + std::to_string(n));
            beat->GetAttributeValue(kPageEnd)->SetValue(1.0);
            beatItems.push_back(beat);
            // A plain pointer that owns nothing here; the shared pointer just put into beatItems
            // keeps the beat alive.
            beats.emplace_back().mListItem = beat.get();

            auto scene = std::make_shared<QSListItem>(3);
            // Ties the item to the heading with the same number: item 7 stands for "INT. ROOM 7 -
            // DAY".
            scene->GetAttributeValue(kSceneIndex)->SetValue(n);
            sceneItems.push_back(scene);
            QSRozovEdoSceneItem& shown = scenes.emplace_back();
            shown.mListItem = scene.get();
            shown.SetBoard(board.get());
            shown.SetIndex(n);
            // Blocks are 120 wide and set edge to edge. Markers use the strip's coordinates, not
            // the block's: scene 2 starts at 240 and has its markers at 250.5 and 300.
            shown.SetRect({n * 120, 100, 120, 40});
            shown.SetMarkers({n * 120 + 10.5, n * 120 + 60.0});
            shown.SetMarkerWidth(3.5);
        }
    }

    QSScript script;
    std::shared_ptr<Strip> board = std::make_shared<Strip>();
    // Declared ahead of the drawables, and so destroyed after them: no drawable outlives the list
    // item it points to.
    std::vector<std::shared_ptr<QSListItem>> beatItems;
    std::vector<std::shared_ptr<QSListItem>> sceneItems;
    std::vector<QSRozovEdoBeatItem> beats;
    std::vector<QSRozovEdoSceneItem> scenes;
};

void BM_DrawBeats(benchmark::State& state) {
    StripOfItems strip;
    QSGraphics graphics;
    // All beats are drawn into the same rectangle, since the cost of a block is wanted here and
    // not its place.
    for (auto _ : state)
        for (QSRozovEdoBeatItem& beat : strip.beats)
            beat.DrawBlock(graphics, {0, 0, 120, 40}, QSExperimentalValues::kGoalComplete);
}
BENCHMARK(BM_DrawBeats)->Unit(benchmark::kMillisecond);

void BM_DrawScenes(benchmark::State& state) {
    StripOfItems strip;
    QSGraphics graphics;
    // Scenes use the rectangles given by the fixture, so that their markers fall inside the area
    // drawn.
    for (auto _ : state)
        for (QSRozovEdoSceneItem& scene : strip.scenes)
            scene.DrawBackground(graphics, scene.GetRect());
}
BENCHMARK(BM_DrawScenes)->Unit(benchmark::kMillisecond);

} // namespace
