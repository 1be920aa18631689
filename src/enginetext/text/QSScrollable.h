// What panes, key handling and commands scroll a text through: keeping the selection, the caret
// or a range in view, scrolling by units and distances, and the scroll position and its limits.
#pragma once

#include "core/geometry/QSGenericPoint.h"
#include "core/geometry/QSGenericRect.h"

class QSRangeSpec;

class QSScrollable {
public:
    virtual ~QSScrollable() = default;

    // Scrolls so that the selection's start is visible.
    virtual void ScrollToSelection() = 0;
    // Sets the visible area, then scrolls to the selection; here only the latter.
    virtual void SetVisibleAreaAndScroll(const QSGenericRect<int>&) { ScrollToSelection(); }
    // Keeps the caret's line in view after a caret move, when automatic scrolling is on.
    virtual void ScrollCaretIntoView() = 0;
    virtual bool IsScrollEnabled() = 0;
    virtual void SetScrollEnabled(bool enabled) = 0;
    virtual bool IsAutoScrollEnabled() = 0;
    virtual void SetAutoScrollEnabled(bool enabled) = 0;
    // Modes: 0 the range's top at the view's top, 1 a third down the view, 2 into view with a
    // third of the view as margin, 3 the least move that shows it, 4 at the top of the view's
    // middle part; a range already shown stays put in modes other than 0, 1 and 4.
    virtual void ScrollToRange(int mode, const QSRangeSpec& range) = 0;
    // Unit codes 1-6 per axis: a unit back or on, a page back or on, the start, the end.
    virtual void ScrollByUnits(int horizontal, int vertical) = 0;
    virtual void ScrollBy(int horizontal, int vertical) = 0;
    // Moves the range's line out from under a rectangle of the pane that hides text.
    virtual void ScrollRangeIntoView(const QSGenericRect<int>& rect, const QSRangeSpec& range) = 0;
    virtual QSGenericPoint<int> GetScrollPosition() = 0;
    // Scrolls, redraws and tells that the position changed.
    virtual void ScrollTo(const QSGenericPoint<int>& position) = 0;
    // Only moves the position: no drawing, no notification.
    virtual void SetScrollPosition(const QSGenericPoint<int>& position) = 0;
    virtual QSGenericPoint<int> GetMaxScrollPosition() = 0;
    virtual int GetScrollUnitH() = 0;
    virtual int GetScrollUnitV() = 0;
};
