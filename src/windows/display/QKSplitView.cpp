/*
 * Keeps the one or two panes of a script window in step with the widget that shows them. The views
 * are owned here, but whether and how the window is split is read back from the widget. A lone
 * pane sits in mFirstView, so removing the first view moves the second into its place. Pane
 * changes go through SetPanel and new splits through SplitWith, and both end by laying out the
 * widget and moving the focus. Activating a pane posts a notification that returns through Notify
 * and goes out again under the split view's own name. ApplyState combines these steps in a fixed
 * order.
 */
#include "windows/display/QKSplitView.h"

#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "views/panes/QSDisplayPane.h"
#include "views/wrappers/QSView.h"
#include "windows/display/QSPaneViewFactory.h"
#include "windows/display/QSPlatformSplitView.h"
#include "windows/display/QSSplitViewState.h"

#include <utility>

using namespace QSNotificationNames;

QKSplitView::QKSplitView(QSPlatformSplitView& platformView, QSPaneViewFactory& viewFactory)
    : mPlatformView(platformView), mViewFactory(viewFactory) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    center.AddObserver(this, kPaneDeactivated, nullptr);
    center.AddObserver(this, kPaneActivated, nullptr);
}

QKSplitView::~QKSplitView() {
    // Instance can give null, so a split view destroyed when there is no centre skips the removal.
    if (QSNotificationCenter* center = QSNotificationCenter::Instance())
        center->RemoveObserver(this, "");
}

QSView* QKSplitView::GetActiveView() const {
    if (mFirstView && mFirstView->IsFocused())
        return mFirstView.get();
    if (mSecondView && mSecondView->IsFocused())
        return mSecondView.get();
    // A lone pane counts as active even without the focus; with two panes the answer can be null.
    if (!IsSplit())
        return mFirstView.get();
    // The focus may be in a widget inside a pane rather than in the pane itself.
    QSView* responder = mPlatformView.GetResponderView();
    if (responder == nullptr)
        return nullptr;
    if (responder == mFirstView.get() || responder == mSecondView.get())
        return responder;
    return nullptr;
}

bool QKSplitView::ActivateView(QSView* view) {
    if (view == nullptr)
        return false;
    view->Focus();
    QSNotificationCenter::The().PostNotification(kPaneActivated, nullptr);
    return true;
}

int16_t QKSplitView::GetActiveViewIndex() const {
    return mSecondView && mSecondView->IsFocused() ? 2 : 1;
}

bool QKSplitView::SetPanel(int16_t index, QSPanelType panelType, int32_t paneMode) {
    // A second pane needs a first one beside it.
    if ((index != 1 && index != 2) || (index == 2 && !mFirstView))
        return false;
    std::unique_ptr<QSView>& place = index == 1 ? mFirstView : mSecondView;
    if (place && place->GetPanelType() == panelType) {
        place->SetDisplayMode(paneMode);
        return false;
    }
    if (place)
        place->ResignFocus();
    std::unique_ptr<QSView> view = mViewFactory.CreateView(panelType, *this);
    if (!view)
        return false;
    view->SetDisplayMode(paneMode);
    // The old view must live on in old until the widget has exchanged it and its pane's settings
    // are copied to the new one.
    std::unique_ptr<QSView> old = std::exchange(place, std::move(view));
    if (old) {
        mPlatformView.ReplaceSubview(*old, *place);
        QSDisplayPane* from = old->GetDisplayPane();
        if (QSDisplayPane* to = place->GetDisplayPane(); from != nullptr && to != nullptr)
            QSDisplayPane::CopySettings(*to, *from);
    } else {
        mPlatformView.AddSubview(*place);
    }
    old.reset();
    mPlatformView.AdjustSubviews();
    TellViewsTheyShareTheWindow();
    place->Focus();
    // The navigator rebuilds for the new pane of the active script.
    QSNotificationCenter::The().PostNotification(kSwitchPanelType, place->GetDisplayPane());
    return true;
}

int16_t QKSplitView::GetSplitState() const {
    // The widget's count decides, so IsSplit changes as soon as a subview is added or removed,
    // whatever mSecondView holds at that moment.
    if (mPlatformView.GetSubviewCount() <= 1)
        return kSinglePane;
    return mPlatformView.IsVertical() ? kSideBySide : kStacked;
}

void QKSplitView::SetSplitState(int16_t state) {
    if (state < kSinglePane || state > kSideBySide || state == GetSplitState())
        return;
    if (state == kSinglePane) {
        // The active pane survives. If the second is active, the other view is the first, so index
        // 1 is removed and the second becomes mFirstView.
        RemoveViewAt(GetOtherView() == mSecondView.get() ? 2 : 1);
        return;
    }
    if (IsSplit()) {
        // Turning an existing split keeps both views, but the 0 puts the divider back in the
        // middle and Split gives the first view the focus.
        Split(state, 0);
        if (QSView* other = GetOtherView())
            other->RefreshLayout();
        return;
    }
    if (!mFirstView)
        return;
    mFirstView->WillSplit();
    // A pane whose type has no view of its own cannot be split; it stays as it is.
    std::unique_ptr<QSView> view = mViewFactory.CreateView(mFirstView->GetPanelType(), *this);
    if (!view)
        return;
    SplitWith(state, std::move(view), 0);
    mSecondView->CopyStateFrom(*mFirstView);
    ActivateView(mFirstView.get());
}

bool QKSplitView::SplitVertically(std::unique_ptr<QSView> secondView, int16_t requestedPosition) {
    return SplitWith(kSideBySide, std::move(secondView), requestedPosition);
}

bool QKSplitView::SplitHorizontally(std::unique_ptr<QSView> secondView, int16_t requestedPosition) {
    return SplitWith(kStacked, std::move(secondView), requestedPosition);
}

bool QKSplitView::SplitWith(int16_t state, std::unique_ptr<QSView> secondView,
                            int16_t requestedPosition) {
    if (!mFirstView || !secondView)
        return false;
    // The replaced view stays in old until the return, because ReplaceSubview still needs it.
    std::unique_ptr<QSView> old = std::exchange(mSecondView, std::move(secondView));
    if (old)
        mPlatformView.ReplaceSubview(*old, *mSecondView);
    else
        mPlatformView.AddSubview(*mSecondView);
    Split(state, requestedPosition);
    return true;
}

void QKSplitView::Split(int16_t state, int16_t requestedPosition) {
    mPlatformView.SetVertical(state == kSideBySide);
    mPlatformView.AdjustSubviews();
    TellViewsTheyShareTheWindow();
    // The first view takes the focus last, so that it ends with it.
    mSecondView->Focus();
    mFirstView->Focus();
    // This takes effect only once the widget holds both panes, which is why SplitWith adds the
    // second one before it calls Split.
    SetSplitterPosition(ResolvePosition(requestedPosition, state), false);
}

int16_t QKSplitView::ResolvePosition(int16_t requested, int16_t state) const {
    if (requested > 0)
        return requested;
    // Side by side in a width of 800, a request of 0 gives 400 and one of -200 gives 600.
    const int size = state == kSideBySide ? mPlatformView.GetWidth() : mPlatformView.GetHeight();
    return static_cast<int16_t>(requested == 0 ? size / 2 : size + requested);
}

void QKSplitView::SwapViews() {
    if (!mFirstView || !mSecondView)
        return;
    // Swapping the owners does not move the views themselves, so this pointer still names the same
    // pane afterwards, and the focus follows the pane rather than its place.
    QSView* active = GetActiveView();
    mPlatformView.SetSubviews(*mSecondView, *mFirstView);
    mPlatformView.AdjustSubviews();
    std::swap(mFirstView, mSecondView);
    ActivateView(active);
}

void QKSplitView::RemoveViewAt(int16_t index) {
    if (!IsSplit())
        return;
    QSView* view = index == 1 ? mFirstView.get() : mSecondView.get();
    if (view != nullptr)
        RemoveView(*view);
}

void QKSplitView::RemoveView(QSView& view) {
    if (!IsSplit())
        return;
    // The widget lets go of the view first, since both branches below destroy it; the reference
    // must not be used after them. The move also leaves mSecondView empty.
    mPlatformView.RemoveSubview(view);
    if (&view == mFirstView.get())
        mFirstView = std::move(mSecondView);
    else
        mSecondView.reset();
    TellViewsTheyShareTheWindow();
    mPlatformView.AdjustSubviews();
}

void QKSplitView::TellViewsTheyShareTheWindow() {
    // Depends on the two owners, so callers must update them before calling this.
    const bool shares = mFirstView && mSecondView;
    for (QSView* view : GetViews())
        view->SetSharesWindow(shares);
}

int16_t QKSplitView::GetSplitterPosition() const {
    if (!IsSplit())
        return 0;
    return static_cast<int16_t>(mPlatformView.GetFirstSubviewExtent());
}

int16_t QKSplitView::GetSplitterPositionLessDivider() const {
    // A first pane with an extent of 300 gives 293.
    return static_cast<int16_t>(GetSplitterPosition() - kDividerWidth);
}

void QKSplitView::SetSplitterPosition(int16_t position, bool) {
    // Zero means no position was given: the divider stays where it is and mSplitterPosition keeps
    // its last value.
    if (position == 0 || !IsSplit())
        return;
    mPlatformView.SetDividerPosition(position);
    mSplitterPosition = position;
}

bool QKSplitView::CanShowPanelType(QSPanelType panelType) const {
    return mViewFactory.MakesViewOf(panelType);
}

void QKSplitView::Notify(const QSNotification& notification) {
    QSNotificationCenter& center = QSNotificationCenter::The();
    if (notification.GetName() == kPaneDeactivated) {
        if (QSView* active = GetActiveView())
            active->Redraw();
        if (QSView* other = GetOtherView())
            other->Redraw();
        // Posted after the redraws, so its observers run once both Redraw calls have been made.
        center.PostNotification(kSplitViewPanelDeactivated, nullptr);
    } else if (notification.GetName() == kPaneActivated) {
        center.PostNotification(kSplitViewPanelActivated, nullptr);
    }
}

bool QKSplitView::IsSplitterPositionWithin(int value) const {
    // Still 0 when no position was ever set, since SetSplitterPosition never stores a 0; the
    // answer is then false.
    const int position = mSplitterPosition;
    return mSecondView && position != 0 && position <= value &&
           value + position + kDividerWidth >= 0;
}

bool QKSplitView::ApplyState(const QSSplitViewState& state) {
    if (!state.IsValid())
        return false;
    // A window that shows nothing yet needs its first pane before it can split it.
    if (!mFirstView)
        SetPanel(1, state.GetFirstPanelType(), state.GetFirstPaneMode());
    SetSplitState(state.GetSplitState());
    // Must follow the split: a single pane ignores the position, and a split made later would
    // centre the divider again.
    SetSplitterPosition(state.GetSplitterPosition(), false);
    // For a first pane made above, this only sets the mode again. A freshly split second pane
    // starts with the first one's type, and the next SetPanel replaces it if the stored type
    // differs.
    SetPanel(1, state.GetFirstPanelType(), state.GetFirstPaneMode());
    if (state.GetSplitState() != kSinglePane)
        SetPanel(2, state.GetSecondPanelType(), state.GetSecondPaneMode());
    // Activation comes after the panels because SetPanel focuses each view it makes. The result
    // stays false if the state names neither pane or the named one does not exist.
    bool activated = false;
    if (state.GetActivePanel() == 1)
        activated = ActivateView(mFirstView.get());
    else if (state.GetActivePanel() == 2)
        activated = ActivateView(mSecondView.get());
    SetCommandFlag(state.GetCommandFlag());
    return activated;
}

std::vector<QSView*> QKSplitView::GetViews() const {
    std::vector<QSView*> views;
    if (mFirstView)
        views.push_back(mFirstView.get());
    if (mSecondView)
        views.push_back(mSecondView.get());
    return views;
}

QSPanelType QKSplitView::GetActivePanelType() const {
    QSView* active = GetActiveView();
    return active != nullptr ? active->GetPanelType() : QSPanelType::kNone;
}
