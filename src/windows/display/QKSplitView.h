// The split view of a script window over the widget that shows its panes: it makes, swaps and
// removes the panes, follows which one is active and applies stored arrangements.
#pragma once

#include "core/notify/QSObserver.h"
#include "windows/display/QSSplitView.h"

#include <cstdint>
#include <memory>
#include <vector>

class QSPaneViewFactory;
class QSPlatformSplitView;
class QSSplitViewState;

class QKSplitView : public QSSplitView, public QSObserver {
public:
    // Both are kept, not owned; they outlive the split view.
    QKSplitView(QSPlatformSplitView& platformView, QSPaneViewFactory& viewFactory);
    ~QKSplitView() override;

    QSView* GetFirstView() const override { return mFirstView.get(); }
    QSView* GetSecondView() const override { return mSecondView.get(); }
    QSView* GetActiveView() const override;
    bool ActivateView(QSView* view) override;
    int16_t GetActiveViewIndex() const override;
    // False when the place already shows the type (only its mode changes) or when the type has
    // no view (nothing changes).
    bool SetPanel(int16_t index, QSPanelType panelType, int32_t paneMode) override;
    int16_t GetSplitState() const override;
    void SetSplitState(int16_t state) override;
    void SwapViews() override;
    int16_t GetSplitterPosition() const override;
    int16_t GetSplitterPositionLessDivider() const override;
    void SetSplitterPosition(int16_t position, bool animate) override;
    bool CanShowPanelType(QSPanelType panelType) const override;

    // Split the first pane with the given second one, side by side or stacked, the divider at
    // the requested position: above 0 as it is, 0 the middle, below 0 that far before the far
    // edge. False without a first pane or a second one.
    bool SplitVertically(std::unique_ptr<QSView> secondView, int16_t requestedPosition);
    bool SplitHorizontally(std::unique_ptr<QSView> secondView, int16_t requestedPosition);

    void Notify(const QSNotification& notification) override;
    // Whether a divider dragged to the value stays within the stored position.
    bool IsSplitterPositionWithin(int value) const;

    // A state that is not valid is never applied: false, nothing changed.
    bool ApplyState(const QSSplitViewState& state);
    // The first view before the second, those that exist.
    std::vector<QSView*> GetViews() const;
    // 0 when no view is active.
    QSPanelType GetActivePanelType() const;

private:
    bool SplitWith(int16_t state, std::unique_ptr<QSView> secondView, int16_t requestedPosition);
    // Shows the two views in the state, the divider at the requested position.
    void Split(int16_t state, int16_t requestedPosition);
    int16_t ResolvePosition(int16_t requested, int16_t state) const;
    void RemoveViewAt(int16_t index);
    void RemoveView(QSView& view);
    void TellViewsTheyShareTheWindow();

    QSPlatformSplitView& mPlatformView;
    QSPaneViewFactory& mViewFactory;
    std::unique_ptr<QSView> mFirstView;
    std::unique_ptr<QSView> mSecondView;
    // The position last given to the divider.
    int16_t mSplitterPosition = 0;
};
