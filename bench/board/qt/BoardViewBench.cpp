// What the board view costs on screen: a 1200 x 800 view of a Ruru Rired of 500 cards and 200
// connectors, every card drawn from its picture, repainted whole at 100 % and at 50 %; and one
// step of a drag of 20 selected cards, the board's move and the view's repaint of what it
// invalidated.
#include "board/model/QSItem.h"
#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKBoardView.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/events/QSMouseEvent.h"
#include "enginetext/QSEngineTextServices.h"
#include "script/document/QSScript.h"
#include "support/script/ScriptTemplate.h"
#include "support/views/qt/ShownViewBench.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kColumns = 25;
constexpr int kRows = 20;
constexpr int kLinks = 200;
constexpr int kDragged = 20;

// Lets the benchmark hand every card its picture, as the card editors leave them.
class PicturedBoardView : public QKBoardView {
public:
    void Picture(const QSUUID& id, const QPixmap& picture) { mItemBoxMap[id].picture = picture; }
};

// A script with its Ruru Rired, a grid of cards 300 apart across and 150 down, and connectors
// between neighbours, in a shown view.
class BoardOnScreen {
public:
    BoardOnScreen() {
        InstallScriptTemplate();
        mScript.SetLoaded(true);
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
        mBoard->SetInitialized();
        QPixmap picture(240, 100);
        picture.fill(QColor(250, 240, 200));
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const std::shared_ptr<QSListItem> item =
                    mScript.CreateListItem(1, QSUUIDTools::Generate());
                mScript.AddListItem(mBoard->GetSubscriberID(), item);
                item->GetOrCreateDisplayItem(mBoard->GetSubscriberID(),
                                             mBoard->GetItemFactory()->GetItemType(1),
                                             mBoard.get());
                mBoard->FindItem(item->GetUUID())
                    ->SetRect({column * 300 + 20, row * 150 + 20, 240, 100});
                mBoard->PushListItemToBack(item->GetUUID());
                mCards.push_back(item->GetUUID());
            }
        }
        for (int link = 0; link < kLinks; ++link)
            mBoard->CreatePeerLink(mCards[link], mCards[link + 1]);
        mView->InitWithBoard(mBoard);
        for (const QSUUID& card : mCards)
            mView->Picture(card, picture);
        mScrollView.resize(1200, 800);
        mScrollView.show();
        if (!QTest::qWaitForWindowExposed(&mScrollView))
            qFatal("The board view was never shown");
    }

    QSScript mScript;
    std::shared_ptr<QSBeatDisplayBoard> mBoard = std::make_shared<QSBeatDisplayBoard>();
    std::vector<QSUUID> mCards;
    PicturedBoardView* mView = new PicturedBoardView;
    QKBoardScrollView mScrollView{nullptr, mView};
};

void BM_PaintBoardViewFromPictures(benchmark::State& state) {
    BoardOnScreen screen;
    screen.mBoard->SetZoomLevel(static_cast<double>(state.range(0)));
    screen.mView->SetScrollOrigin({0, 0});
    for (auto _ : state)
        screen.mView->repaint();
}
BENCHMARK(BM_PaintBoardViewFromPictures)->Arg(100)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_DragTwentyCardsOneStep(benchmark::State& state) {
    BoardOnScreen screen;
    QSDisplayBoard& board = *screen.mBoard;
    for (int card = 0; card < kDragged; ++card)
        board.SelectItemByID(screen.mCards[card]);
    QKBoardView* view = screen.mView;
    // The first card lies at (20, 20); the press on it and a first move start the board's drag.
    // The view's own drag session is a desktop drag, which runs only on a desktop: its moves
    // are handed to the view as the session reports them.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(100, 70),
                      view->mapToGlobal(QPointF(100, 70)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(view, &press);
    const QSGenericRect<int> visible = view->GetVisibleRect();
    board.TrackMouseDrag({110, 70}, &visible);
    if (board.GetTrackingMode() != QSDisplayBoard::kDragging)
        qFatal("The cards are not being dragged");
    QApplication::processEvents();
    int step = 0;
    for (auto _ : state) {
        // Back and forth, so that the cards stay where the view shows them.
        view->DragSessionMovedTo({100.0 + (step++ % 2) * 10, 70});
        QApplication::processEvents();
    }
    board.MouseUp(QSMouseEvent(false, false, false, 0, 1, {100, 70}, 0));
}
BENCHMARK(BM_DragTwentyCardsOneStep)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunShownViewBenchmarks(argc, argv, QSInstallEngineTextServices);
}
