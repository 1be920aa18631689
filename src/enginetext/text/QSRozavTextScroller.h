// Scrolls one engine text in its pane, as the text's GetScroller(): keeps the caret or a range in
// view, scrolls by units or distances, and tells the rest of the program when the scroll position
// changed.
#pragma once

#include "core/notify/QSObserver.h"
#include "enginetext/text/QSScrollable.h"

#include <cstdint>

class QSRozavText;

class QSRozavTextScroller : public QSScrollable, public QSObserver {
public:
    // With observe, the scroller turns "Check to see if max scroll changed" about the text into
    // "Scroll Position Changed" when the scroll limits moved.
    QSRozavTextScroller(QSRozavText& text, bool observe);
    ~QSRozavTextScroller() override;
    QSRozavTextScroller(const QSRozavTextScroller&) = delete;
    QSRozavTextScroller& operator=(const QSRozavTextScroller&) = delete;

    // Also stores the new position in the paint surface.
    void ScrollToSelection() override;
    // The rectangle becomes the engine's visible area.
    void SetVisibleAreaAndScroll(const QSGenericRect<int>& rect) override;
    void ScrollCaretIntoView() override;
    bool IsScrollEnabled() override { return mScrollEnabled; }
    void SetScrollEnabled(bool enabled) override { mScrollEnabled = enabled; }
    bool IsAutoScrollEnabled() override { return mAutoScrollEnabled; }
    void SetAutoScrollEnabled(bool enabled) override { mAutoScrollEnabled = enabled; }
    void ScrollToRange(int mode, const QSRangeSpec& range) override;
    void ScrollByUnits(int horizontal, int vertical) override;
    void ScrollBy(int horizontal, int vertical) override;
    void ScrollRangeIntoView(const QSGenericRect<int>& rect, const QSRangeSpec& range) override;
    QSGenericPoint<int> GetScrollPosition() override;
    void ScrollTo(const QSGenericPoint<int>& position) override;
    void SetScrollPosition(const QSGenericPoint<int>& position) override;
    QSGenericPoint<int> GetMaxScrollPosition() override;
    int GetScrollUnitH() override;
    int GetScrollUnitV() override;

    void Notify(const QSNotification& notification) override;
    // After an edit: the engine checks its largest scroll position, and a moved position is
    // told as "Scroll Position Changed".
    void CheckScrollLimits();

    bool IsObserving() const { return mObserving; }

private:
    // The offset ScrollCaretIntoView brings into view: the selection's active end, or the
    // selected character beside it on its line when the end lies past the view's side edge
    // (left of it for a selection made forwards, right of it for one made backwards).
    int OffsetToShow();
    // The view area in which ranges are placed: the paint surface's bounds in engine units.
    QSGenericRect<int> GetViewArea();
    // The vertical step of ScrollToRange for a range whose character rectangle is `range`.
    static int PlacementStep(int mode, const QSGenericRect<int>& view,
                             const QSGenericRect<int>& range, int* horizontal);

    QSRozavText& mText;
    bool mObserving;
    bool mPending = false;
    // The engine's attribute word gives its bits 19 and 20 other meanings (scaled drawing and
    // erasing empty text), so the two switches live here.
    bool mScrollEnabled = true;
    bool mAutoScrollEnabled = true;
};
