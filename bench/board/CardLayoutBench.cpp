// The Ruru Rired's cards laid out again after a change: 500 beat cards and the 200 links between
// them, and a point tested against every link, as a click or a redraw does.
#include "board/items/QSBeatItem.h"
#include "board/items/QSPeerLinkItem.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "script/document/QSScript.h"
#include "support/enginetext/HeadlessGraphics.h"
#include "support/script/ScriptTemplate.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace QSListItemKeys;

// Times the layout of a plane of cards and links, and the hit test of its links. CardPlane builds
// the whole scene once per benchmark run: Add makes and places a card, Show ties a list item to
// its display item on the board, and the constructor then joins cards by their IDs. The cards must
// exist before the links, which look them up by index. The timed loops work on the stored display
// items and leave the script alone.
class RuruRired : public QSBeatDisplayBoard {
public:
    void MouseDoubleClick(const QSMouseEvent&, const std::shared_ptr<QSListItem>&) override {}
};

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kLinks = 200;

// Installed before the script is made, which needs both.
struct HeadlessServices {
    HeadlessServices() {
        InstallScriptTemplate();
        QSInstallHeadlessEngineTexts();
    }
};

// The services are a base class because bases are constructed before members: as a constructor
// body they would run after the script member was already made.
struct CardPlane : HeadlessServices {
    CardPlane() {
        script.SetLoaded(true);
        const QSUUID list = script.GetDefaultSubscriberID(0);
        script.AddBoard(1, board, &list);
        // Steps of 300 by 150 with cards of 240 by 100 leave gaps of 60 across and 50 down. The
        // last card starts at (7200, 2850).
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                cards.push_back(Add(1, {column * 300, row * 150, 240, 100}));
        // Link i joins card i to card (i * 7 + 13) % 500: 0 to 13, 1 to 20, 70 to 3. No card is
        // linked to itself, since that would need 6 * i + 13 to be a multiple of 500, and it is
        // odd. kLinks must not exceed the number of cards, as cards[i] is not range-checked.
        for (int i = 0; i < kLinks; ++i) {
            const std::shared_ptr<QSListItem> link =
                script.CreateListItem(6, QSUUIDTools::Generate());
            link->GetAttributeValue(kPeerLinks)->SetValue(
                {cards[i]->GetID(), cards[(i * 7 + 13) % cards.size()]->GetID()});
            links.push_back(std::static_pointer_cast<QSItem>(Show(link, 8)));
        }
    }
    std::shared_ptr<QSItem> Add(QSListItemType kind, const QSGenericRect<int>& rect) {
        const std::shared_ptr<QSListItem> item =
            script.CreateListItem(kind, QSUUIDTools::Generate());
        item->GetAttributeValue(kPageGoal)->SetValue(2.5);
        auto shown = std::static_pointer_cast<QSItem>(Show(item, 2));
        shown->SetRect(rect);
        return shown;
    }
    // Makes or fetches the display item under the board's subscriber ID, then gives the list item
    // to the board. Callers cast the result down to QSItem without a check, so the kind passed in
    // must produce one.
    std::shared_ptr<QSDisplayDataBase> Show(const std::shared_ptr<QSListItem>& item,
                                            QSItemType kind) {
        auto shown = item->GetOrCreateDisplayItem(board->GetSubscriberID(), kind, board.get());
        board->AddListItem(item);
        return shown;
    }

    QSScript script;
    std::shared_ptr<RuruRired> board = std::make_shared<RuruRired>();
    std::vector<std::shared_ptr<QSItem>> cards;
    std::vector<std::shared_ptr<QSItem>> links;
};

void BM_LayOutCardsAndLinks(benchmark::State& state) {
    CardPlane plane;
    for (auto _ : state) {
        for (const auto& card : plane.cards) {
            // Marked stale in every pass, so that UpdateLayout has the full work to do again.
            card->InvalidateLayout();
            card->UpdateLayout();
        }
        // Links follow the cards because they run between them and should be laid out against the
        // cards' fresh layout.
        for (const auto& link : plane.links) {
            link->InvalidateLayout();
            link->UpdateLayout();
        }
    }
}
BENCHMARK(BM_LayOutCardsAndLinks)->Unit(benchmark::kMillisecond);

void BM_HitTestEveryLink(benchmark::State& state) {
    CardPlane plane;
    // Laid out once ahead of the clock, so the loop measures hit tests and not a first layout.
    for (const auto& link : plane.links)
        link->UpdateLayout();
    int hits = 0;
    // The point is the top left corner of the card in column 10 of row 10 (10 * 300, 10 * 150),
    // well inside the plane.
    for (auto _ : state)
        for (const auto& link : plane.links)
            hits += link->HitTest({3000, 1500}) ? 1 : 0;
    // Using the sum keeps the compiler from dropping hit tests whose results nobody reads.
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_HitTestEveryLink)->Unit(benchmark::kMicrosecond);

} // namespace
