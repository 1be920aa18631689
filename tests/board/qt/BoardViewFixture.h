// A Ruru Rired of the fixture's script shown in a board view of its own, inside its scroll
// view, in a window that is never shown on a screen.
#pragma once

#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKBoardView.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "support/board/BoardFixture.h"

#include <QImage>

#include <memory>

namespace qs::test {

class BoardViewTest : public BoardTest {
protected:
    BoardViewTest() {
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
        mBoard->SetInitialized();
        mScrollView.resize(kWidth, kHeight);
        mView = mScrollView.GetBoardView();
        mView->InitWithBoard(mBoard);
    }

    // The view as it paints itself now.
    QImage Paint() {
        QImage image(mView->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        mView->render(&image);
        return image;
    }

    static constexpr int kWidth = 800;
    static constexpr int kHeight = 600;
    std::shared_ptr<QSBeatDisplayBoard> mBoard = std::make_shared<QSBeatDisplayBoard>();
    QKBoardScrollView mScrollView;
    QKBoardView* mView = nullptr;
};

} // namespace qs::test
