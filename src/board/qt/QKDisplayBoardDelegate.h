// The board view's board delegate: the board calls it for every change it announces and for
// what only a view knows, and it turns each call into work of the view: redrawing, bringing card
// editors up or down, fitting the view's frame to the display area, scrolling. It also hears
// the buffered zoom and script notices of its board and script. One delegate serves one view,
// which owns it; the board holds it weakly.
#pragma once

#include "board/model/QSDisplayBoardDelegate.h"
#include "core/notify/QSObserver.h"

#include <atomic>

class QKBoardView;

class QKDisplayBoardDelegate : public QSDisplayBoardDelegate, public QSObserver {
public:
    explicit QKDisplayBoardDelegate(QKBoardView& view);
    // Takes its registrations away, and lets notifications through again when a reload that
    // held them back never ended.
    ~QKDisplayBoardDelegate() override;
    QKDisplayBoardDelegate(const QKDisplayBoardDelegate&) = delete;
    QKDisplayBoardDelegate& operator=(const QKDisplayBoardDelegate&) = delete;

    // May be asked on any thread; the view is asked on the main thread.
    bool IsActive() override;
    void DidSelectItem(QSDisplayBoard& board, const QSUUID& id) override;
    void DidUnselectItem(QSDisplayBoard& board, const QSUUID& id) override;
    void DoResetOfRects(std::list<QSUUID>& ids) override;
    void InvalidateItem(QSDisplayBoard& board, const QSUUID& id) override;
    void DidUpdateItem(QSDisplayBoard& board, const QSUUID& id, bool flag) override;
    void DidUpdateItems(QSDisplayBoard& board,
                        const std::vector<std::shared_ptr<QSItem>>& items) override;
    void DidAddItem(QSDisplayBoard& board, const QSUUID& id) override;
    void DidRemoveItem(QSDisplayBoard& board, const QSUUID& id,
                       const QSGenericRect<int>& rect) override;
    std::function<void(QSUndoObject&, QSUndoObject&)> PrepareUndo(QSDisplayBoard& board) override;
    void WillUndoItemAttribute(QSDisplayBoard& board, const QSUUID& id,
                               const std::string& attribute) override;
    void DidUndoItemAttribute(QSDisplayBoard& board, const QSUUID& id,
                              const std::string& attribute) override;
    void EditItemAtPoint(QSDisplayBoard& board, const QSGenericPoint<int>& point,
                         QSUUID id) override;
    void ScrollWindow(QSDisplayBoard& board, const QSGenericPoint<int>& delta, void* view,
                      bool keepOrigin) override;
    void DidChangeDisplayArea(QSDisplayBoard& board, const QSGenericRect<int>& area) override;
    // Grows the display area under the dragged selection; the cards move through the view's
    // drag, so the answer is always false.
    bool DidDragSelection(QSDisplayBoard& board, const QSGenericPoint<int>& from,
                          const QSGenericPoint<int>& to) override;
    void InvalidateRect(QSDisplayBoard& board, const QSGenericRect<int>& rect) override;
    // Keeps the scroll origin and holds back notifications until DidInitFromScript.
    void WillInitFromScript(QSDisplayBoard& board, QSScript* script) override;
    void DidInitFromScript(QSDisplayBoard& board, QSScript* script) override;
    // The cards are pictured again once the step is over, not one by one as it places them.
    void WillChangeZoomLevel(QSDisplayBoard& board, double level) override;
    // Keeps the selection in the middle of the view.
    void DidChangeZoomLevel(QSDisplayBoard& board, double previous) override;
    void DidChangeZOrder(QSDisplayBoard& board) override;
    // An open card popover closes before the board moves.
    void WillScroll(QSDisplayBoard& board) override;
    void WillChangeFocusedItem(QSDisplayBoard& board, const QSUUID& current,
                               const QSUUID& next) override;
    void DidChangeFocusedItem(QSDisplayBoard& board, const QSUUID& current,
                              const QSUUID& previous) override;
    void SetItemSelection(QSDisplayBoard& board, const QSUUID& id,
                          const QSGenericRange<int>& range) override;
    // Pictures again the cards whose colour comes from the theme.
    void DidChangeTheme(QSDisplayBoard& board) override;
    Answer<QSGenericPoint<int>> GetActiveScrollPosition(QSDisplayBoard& board) override;
    void SetActiveScrollPosition(QSDisplayBoard& board, const QSGenericPoint<int>& point) override;
    void ScrollToActivePosition() override;
    Answer<QSGenericRect<int>> GetActiveVisibleArea(QSDisplayBoard& board) override;

    // The buffered zoom and script notices: the view is brought in line with its board.
    void Notify(const QSNotification& notification) override;

private:
    QKBoardView& mView;
    QSGenericPoint<int> mSavedScrollOrigin;
    bool mIsSyncingData = false;
    std::atomic<bool> mDisplayAreaUpdatePending{false};
    // The name filters pushed by WillInitFromScript that DidInitFromScript has not popped.
    int mPushedFilters = 0;
};
