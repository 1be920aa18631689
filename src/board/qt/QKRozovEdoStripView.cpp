#include "board/qt/QKRozovEdoStripView.h"

#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKBoardView.h"
#include "board/qt/QKRozovEdoPanel.h"
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"
#include "core/base/QSAbstractSingleton.h"
#include "document/QSSPDocument.h"
#include "script/document/QSScript.h"
#include "script/document/QSScriptBoardFactory.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

QKRozovEdoStripView::QKRozovEdoStripView(const std::shared_ptr<QSRozovEdoDisplayBoard>& board,
                                         QWidget* parent)
    : QKRozovEdoStrip(parent), mBoard(board), mScrollView(new QKBoardScrollView),
      mPanel(new QKRozovEdoPanel(board)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mPanel);
    layout->addWidget(mScrollView, 1);
    // The strip never takes the keyboard from the script.
    mScrollView->setFocusPolicy(Qt::NoFocus);
    const QSGenericRect<int> area = board ? board->GetDisplayArea() : QSGenericRect<int>();
    boardView().InitWithBoard(board);
    // A scroll view not laid out yet has no height of its own: the board keeps its height
    // until a window lays the strip out.
    if (board)
        board->SetDisplayArea(area);
    boardView().SetAllowsFirstResponder(false);
}

QKBoardView& QKRozovEdoStripView::boardView() const {
    return *mScrollView->GetBoardView();
}

void QKRozovEdoStripView::showEvent(QShowEvent* event) {
    QKRozovEdoStrip::showEvent(event);
    if (mLaidOut)
        return;
    mLaidOut = true;
    // The script was only read when the board was made: the strip places its scenes by their
    // pages as it measures them down the script in slices, which lay the pages out as they go.
    QTimer::singleShot(0, this, [this] {
        if (const std::shared_ptr<QSRozovEdoDisplayBoard> board = mBoard.lock()) {
            board->SetNeedsRefresh();
            boardView().SyncData(true);
            board->RefreshItemsInSlices(true);
        }
    });
}

int QKRozovEdoStripView::displayHeight() const {
    const std::shared_ptr<QSRozovEdoDisplayBoard> board = mBoard.lock();
    if (!board)
        return 0;
    // The board's height and the scroll bar below it; before the strip is laid out, the bar's
    // own height and the frame's.
    const int chrome = mScrollView->isVisible()
                           ? mScrollView->height() - mScrollView->viewport()->height()
                           : mScrollView->horizontalScrollBar()->sizeHint().height() +
                                 2 * mScrollView->frameWidth();
    return board->GetDisplayArea().height + std::max(chrome, 0);
}

double QKRozovEdoStripView::zoomLevel() const {
    const std::shared_ptr<QSRozovEdoDisplayBoard> board = mBoard.lock();
    return board ? board->GetZoomLevel() : -1.0;
}

void QKRozovEdoStripView::setZoomLevel(double level) {
    if (const std::shared_ptr<QSRozovEdoDisplayBoard> board = mBoard.lock())
        board->SetZoomLevel(level);
}

std::unique_ptr<QKRozovEdoStrip> QKRozovEdoStripFactory::CreateStrip(QSSPDocument& document) {
    std::shared_ptr<QSRozovEdoDisplayBoard> board;
    try {
        board = std::dynamic_pointer_cast<QSRozovEdoDisplayBoard>(
            document.GetScript().GetBoard(QSScriptBoardFactory::kRozovEdo, 0));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
    if (!board)
        return nullptr;
    return std::make_unique<QKRozovEdoStripView>(board);
}

void QKInstallRozovEdoStrips() {
    QSAbstractSingleton<QKRozovEdoViewFactory>::Install(std::make_unique<QKRozovEdoStripFactory>());
}
