/*
 * Keeps a list of views beside the splitter's own widgets and turns the split view model's calls
 * into splitter operations. A view's widget comes from the function given at construction when the
 * pane is added or swapped in; later calls find it in the list by the view's address. Adding,
 * removing, replacing and reordering must change the list and the splitter together, since the
 * focus lookup reads the list alone.
 */
#include "windows/qt/display/QKSPSplitView.h"

#include "windows/display/QSSplitView.h"

#include <algorithm>

QKSPSplitView::QKSPSplitView(PaneWidget paneWidget, QWidget* parent)
    : QSplitter(Qt::Vertical, parent), mPaneWidget(std::move(paneWidget)) {
    setHandleWidth(QSSplitView::kDividerWidth);
}

void QKSPSplitView::SetVertical(bool vertical) {
    setOrientation(vertical ? Qt::Horizontal : Qt::Vertical);
}

int QKSPSplitView::GetFirstSubviewExtent() const {
    const QList<int> extents = sizes();
    return extents.isEmpty() ? 0 : extents.front();
}

// Does nothing until there are two panes. With a height of 600, a handle of 10 and position 200,
// the sizes are 200 and 390; a negative position counts as 0.
void QKSPSplitView::SetDividerPosition(int position) {
    if (count() < 2)
        return;
    const int extent = orientation() == Qt::Horizontal ? width() : height();
    const int first = std::max(0, position);
    QList<int> extents(count(), 0);
    extents[0] = first;
    extents[1] = std::max(0, extent - first - handleWidth());
    setSizes(extents);
}

void QKSPSplitView::AddSubview(QSView& view) {
    QWidget* widget = mPaneWidget ? mPaneWidget(view) : nullptr;
    if (widget == nullptr || FindPane(view) != mPanes.end())
        return;
    addWidget(widget);
    widget->show();
    mPanes.push_back({&view, widget});
}

void QKSPSplitView::RemoveSubview(QSView& view) {
    const auto pane = FindPane(view);
    if (pane == mPanes.end())
        return;
    if (QWidget* widget = pane->widget) {
        // Without a parent the widget is out of the splitter. If it was already destroyed, only
        // the list entry goes.
        widget->hide();
        widget->setParent(nullptr);
    }
    mPanes.erase(pane);
}

void QKSPSplitView::ReplaceSubview(QSView& oldView, QSView& newView) {
    const auto pane = FindPane(oldView);
    QWidget* oldWidget = WidgetOf(oldView);
    QWidget* newWidget = mPaneWidget ? mPaneWidget(newView) : nullptr;
    // An old view not shown here makes this a plain add; a new view without a widget leaves the
    // old one removed.
    if (oldWidget == nullptr || newWidget == nullptr) {
        if (pane != mPanes.end())
            RemoveSubview(oldView);
        AddSubview(newView);
        return;
    }
    // The new widget takes the old one's place, size and visibility; the splitter lets the old
    // one go without a parent.
    replaceWidget(indexOf(oldWidget), newWidget);
    oldWidget->hide();
    *pane = {&newView, newWidget};
}

void QKSPSplitView::SetSubviews(QSView& first, QSView& second) {
    QWidget* firstWidget = WidgetOf(first);
    QWidget* secondWidget = WidgetOf(second);
    if (firstWidget == nullptr || secondWidget == nullptr || firstWidget == secondWidget)
        return;
    // Inserting a widget the splitter already holds moves it, so neither pane has to be removed
    // first.
    insertWidget(0, firstWidget);
    insertWidget(1, secondWidget);
    mPanes = {{&first, firstWidget}, {&second, secondWidget}};
}

QSView* QKSPSplitView::GetResponderView() const {
    // A window remembers its focus widget while it is inactive, so the pane is found then too.
    const QWidget* focus = window()->focusWidget();
    if (focus == nullptr)
        return nullptr;
    for (const Pane& pane : mPanes) {
        const QWidget* widget = pane.widget;
        if (widget != nullptr && (widget == focus || widget->isAncestorOf(focus)))
            return pane.view;
    }
    return nullptr;
}

QWidget* QKSPSplitView::WidgetOf(const QSView& view) const {
    const auto pane = std::ranges::find(mPanes, &view, &Pane::view);
    // A widget that has moved to another parent counts as not shown, even if its entry is still
    // listed.
    if (pane == mPanes.end() || pane->widget == nullptr || indexOf(pane->widget) < 0)
        return nullptr;
    return pane->widget;
}

std::vector<QKSPSplitView::Pane>::iterator QKSPSplitView::FindPane(const QSView& view) {
    return std::ranges::find(mPanes, &view, &Pane::view);
}
