/*
 * Fills the drop-down with four pane commands that share one action name and differ by number,
 * then enables them from the window's split state and the application's command gate. validate()
 * finds the items by the numbers the constructor gave them.
 */
#include "windows/qt/toolbar/QKSplitToolbarItem.h"

#include "windows/display/QSSplitView.h"
#include "windows/qt/toolbar/QKToolbarContext.h"

#include <QAction>

namespace {
// The split view's action, which takes the item and runs its command number.
constexpr const char* kSplitAction = "processSplitViewCommand";
} // namespace

QKSplitToolbarItem::QKSplitToolbarItem(QWidget* parent)
    : QKDropDownToolbarItem(tr("Split"), tr("Split the window's panes"), parent) {
    addMenuItem(tr("Split Horizontally"), kSplitHorizontally, kSplitAction);
    addMenuItem(tr("Split Vertically"), kSplitVertically, kSplitAction);
    addMenuItem(tr("Unsplit Panels"), kUnsplitPanels, kSplitAction);
    addMenuItem(tr("Swap Panels"), kSwapPanels, kSplitAction);
}

void QKSplitToolbarItem::validate() {
    if (!QKToolbarContext::IsInVisibleWindow(*this))
        return;
    const QSSplitView* panes = QKToolbarContext::SplitViewOf(*this);
    // A window without a split view counts as unsplit.
    const bool split = panes != nullptr && panes->GetSplitState() != QSSplitView::kSinglePane;
    // itemWithTag() returns null for an unknown number, so the constructor must keep adding all
    // four items used here.
    itemWithTag(kSwapPanels)->setEnabled(split);
    itemWithTag(kUnsplitPanels)->setEnabled(split);
    for (const int32_t command : {kSplitVertically, kSplitHorizontally})
        itemWithTag(command)->setEnabled(!QKToolbarContext::IsCommandDisabled(command));
}
