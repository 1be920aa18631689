// What the split view model asks of the widget that shows its panes and draws the divider.
#pragma once

#include <cstdint>

class QSView;

class QSPlatformSplitView {
public:
    virtual ~QSPlatformSplitView() = default;

    // The panes it shows, hidden ones included.
    virtual int GetSubviewCount() const = 0;
    // Side by side when true, one above the other when false.
    virtual bool IsVertical() const = 0;
    virtual void SetVertical(bool vertical) = 0;
    // Its own size, and the extent of the first pane along the split (its width side by side,
    // its height stacked); zero when there is none.
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual int GetFirstSubviewExtent() const = 0;
    virtual void SetDividerPosition(int position) = 0;

    virtual void AddSubview(QSView& view) = 0;
    virtual void RemoveSubview(QSView& view) = 0;
    // Puts the new pane where the old one was, at the old one's size.
    virtual void ReplaceSubview(QSView& oldView, QSView& newView) = 0;
    // Shows the two panes in this order.
    virtual void SetSubviews(QSView& first, QSView& second) = 0;
    // Lays the shown panes out again after a change.
    virtual void AdjustSubviews() = 0;
    // The pane that holds the keyboard focus of the window, or null.
    virtual QSView* GetResponderView() const = 0;
};
