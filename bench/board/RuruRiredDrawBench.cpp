// What the Ruru Rired draws each time a view redraws: the background and grid of a full-screen
// area, and 100 scene cards, each taking its scene's colour, title, heading and action afresh.
#include "board/items/QSSceneBeatItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptUtils.h"
#include "script/elements/QSElement.h"
#include "script/text/QSSPText.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"
#include "text/graphics/QSGraphics.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Times two parts of a board's redraw on a graphics context with monospace text measures. The
// background is drawn by a bare board with no script or cards. The cards need more: a script with
// default elements, a text of alternating headings and action paragraphs, and one list item per
// scene that refers to its heading by index. A trial draw confirms that the cards reach their
// scenes before the clock starts.
class RuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

constexpr int kScenes = 100;

void BM_DrawBackgroundOfAScreen(benchmark::State& state) {
    RuruRired board;
    QSGraphics graphics(std::make_shared<QSMonospaceGraphicsImp>());
    // The same area of 1920 by 1200 is asked for in every pass, so passes are comparable.
    for (auto _ : state)
        board.DrawBackground(graphics, {0, 0, 1920, 1200});
}
BENCHMARK(BM_DrawBackgroundOfAScreen)->Unit(benchmark::kMicrosecond);

void BM_Refresh100SceneCards(benchmark::State& state) {
    InstallScriptTemplate();
    QSInstallHeadlessEngineTexts();
    QSScript script;
    // The elements and their styles are set up before the text is written, because the paragraphs
    // below are given their element types as they are added.
    QSScriptUtils::MakeDefaultElements(script.GetElementList());
    script.RedefineElementStyles(true);
    script.SetLoaded(true);
    auto board = std::make_shared<RuruRired>();
    const QSUUID list = script.GetDefaultSubscriberID(0);
    script.AddBoard(1, board, &list);
    QSSPText& text = *script.GetSPText();
    for (int scene = 0; scene < kScenes; ++scene) {
        const std::string heading = "INT. ROOM NUMBER " + std::to_string(scene) +
                                    " OF THE LONG CORRIDOR IN THE OLD HOUSE - DAY\r";
        // The old end of the text is where the new paragraph starts, so the same position serves
        // to insert it and then, as an empty range, to pick it for its element type. Starting from
        // an empty text, heading 0 goes in at 0 and is 63 characters long.
        int at = text.GetTextLength();
        text.InsertText(heading, QSRangeSpec(at, at), false, false);
        script.ApplyElementOfType(QSElement::kSceneHeading, QSRangeSpec(at, at));
        // Read again because the heading moved the end: the action of scene 0 goes in at 63 and,
        // being 29 long, leaves heading 1 to start at 92.
        at = text.GetTextLength();
        text.InsertText("Someone waits by the window.\r", QSRangeSpec(at, at), false, false);
        script.ApplyElementOfType(QSElement::kAction, QSRangeSpec(at, at));
    }
    std::vector<std::shared_ptr<QSSceneBeatItem>> cards;
    for (int scene = 0; scene < kScenes; ++scene) {
        const std::shared_ptr<QSListItem> item = script.CreateListItem(3, QSUUIDTools::Generate());
        // Scene indexes count from 0 in the order the headings were written, so card n shows room
        // number n.
        item->GetAttributeValue(QSListItemKeys::kSceneIndex)->SetValue(scene);
        script.AddListItem(board->GetSubscriberID(), item);
        cards.push_back(std::dynamic_pointer_cast<QSSceneBeatItem>(
            item->GetOrCreateDisplayItem(board->GetSubscriberID(), 4, board.get())));
        board->PushListItemToBack(item->GetUUID());
    }
    QSGraphics graphics(std::make_shared<QSMonospaceGraphicsImp>());
    // Drawing is what makes a card take its data from its scene, so one draw has to come before
    // the check of its content.
    cards.front()->DrawBackground(graphics, cards.front()->GetRect());
    // A card without content would draw less, and the figure would look good for the wrong reason.
    // The run is reported as failed and left before the timed loop.
    if (!cards.front()->mListItem->GetAttributeValue(QSListItemKeys::kContent)->GetValue()) {
        state.SkipWithError("the scene cards found no scenes");
        return;
    }
    // The scenes do not change between passes, yet the cards are drawn through the same full path
    // as in the trial draw.
    for (auto _ : state)
        for (const std::shared_ptr<QSSceneBeatItem>& card : cards)
            card->DrawBackground(graphics, card->GetRect());
    state.counters["cards"] = kScenes;
}
BENCHMARK(BM_Refresh100SceneCards)->Unit(benchmark::kMillisecond);

} // namespace
