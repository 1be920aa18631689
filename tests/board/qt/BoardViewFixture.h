// A Ruru Rired of the fixture's script shown in a board view of its own, inside its scroll
// view, in a window that is never shown on a screen unless a test shows it. The board notes the
// mouse and key events it is handed; the view lets tests reach its card pictures.
#pragma once

#include "board/qt/QKBoardScrollView.h"
#include "board/qt/QKBoardView.h"
#include "board/ruru/QSBeatDisplayBoard.h"
#include "core/events/QSKeyEvent.h"
#include "core/events/QSMouseEvent.h"
#include "support/board/BoardFixture.h"
#include "support/core/FakeMainThreadDispatcher.h"
#include "support/core/ScopedFake.h"

#include <QImage>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qs::test {

class NotingRuruRired : public QSBeatDisplayBoard {
public:
    void MouseDown(const QSMouseEvent& event) override {
        if (mThrowOnMouseDown)
            throw std::runtime_error("no press today");
        mEvents.push_back("down " + Where(event));
        QSBeatDisplayBoard::MouseDown(event);
    }
    void RightMouseDown(const QSMouseEvent& event, const QSGenericPoint<int>&) override {
        mEvents.push_back("right down " + Where(event));
    }
    void MouseCancel(const QSMouseEvent& event, const QSGenericPoint<int>& point) override {
        mEvents.push_back("cancel " + Where(event));
        QSBeatDisplayBoard::MouseCancel(event, point);
    }
    void KeyDown(const QSKeyEvent& event) override {
        mKeys.push_back(event.GetKey().GetKeyCode());
        QSBeatDisplayBoard::KeyDown(event);
    }
    bool CanAutoScroll() const override { return mCanAutoScroll; }
    bool EditsItemsInPlace() const override { return mEditsInPlace; }

    static std::string Where(const QSMouseEvent& event) {
        return std::to_string(event.GetLocation().x) + "," + std::to_string(event.GetLocation().y);
    }

    std::vector<std::string> mEvents;
    std::vector<int32_t> mKeys;
    bool mCanAutoScroll = false;
    bool mEditsInPlace = true;
    bool mThrowOnMouseDown = false;
};

// Lets tests put pictures into the cache and read it.
class OpenBoardView : public QKBoardView {
public:
    using QKBoardView::mItemBoxMap;
    using QKBoardView::mDragOrigin;
};

class BoardViewTest : public BoardTest {
protected:
    BoardViewTest() {
        const QSUUID list = mScript.GetDefaultSubscriberID(0);
        mScript.AddBoard(1, mBoard, &list);
        mBoard->SetInitialized();
        mScrollView.setAttribute(Qt::WA_DontShowOnScreen);
        mScrollView.setFrameShape(QFrame::NoFrame);
        mScrollView.resize(kWidth, kHeight);
        mView->InitWithBoard(mBoard);
        mScrollView.show();
        // The viewport, inside the scroll bars, is exactly kWidth x kHeight.
        mScrollView.resize(2 * kWidth - mView->width(), 2 * kHeight - mView->height());
        mMainThread->Drain();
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
    ScopedFake<QSMainThreadDispatcher, FakeMainThreadDispatcher> mMainThread;
    std::shared_ptr<NotingRuruRired> mBoard = std::make_shared<NotingRuruRired>();
    OpenBoardView* mView = new OpenBoardView;
    QKBoardScrollView mScrollView{nullptr, mView};
};

} // namespace qs::test
