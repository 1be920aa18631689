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
    boardView().InitWithBoard(board);
    boardView().setFocusPolicy(Qt::NoFocus);
}

QKBoardView& QKRozovEdoStripView::boardView() const {
    return *mScrollView->GetBoardView();
}

int QKRozovEdoStripView::displayHeight() const {
    const std::shared_ptr<QSRozovEdoDisplayBoard> board = mBoard.lock();
    return board ? board->GetDisplayArea().height : 0;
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
