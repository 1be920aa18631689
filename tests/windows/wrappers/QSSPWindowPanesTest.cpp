#include "windows/wrappers/QSSPWindow.h"

#include "support/windows/display/FakeSplitPanes.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSSplitViewState.h"

#include <gtest/gtest.h>

#include <memory>

using namespace qs::test;

namespace {

// A script window without a document over the widget-less panes: a valid state is applied, any
// other leaves the panes as they are.
class PanesWindow : public QSSPWindow {
public:
    PanesWindow() { SetSplitView(std::make_unique<QKSplitView>(mSplitter, mFactory)); }
    ~PanesWindow() override { DeleteSplitView(); }

    QSSPDocument* GetSPDocument() const override { return nullptr; }
    void SetSplitViewState(const QSSplitViewState& state) override {
        static_cast<QKSplitView*>(GetSplitView())->ApplyState(state);
    }

    FakeSplitter mSplitter;
    FakePaneFactory mFactory{mSplitter};
};

} // namespace

TEST(QSSPWindowPanes, TheArrangementAndEachPaneReachTheSplitView) {
    PanesWindow window;
    QSSPWindowPanes& panes = window;
    ASSERT_TRUE(panes.HasSplitView());
    // Side by side: script in normal view, index cards with script text, the second active.
    panes.ApplyArrangement({0, 2, 1, 2, 3, 4, 2});
    EXPECT_TRUE(panes.IsSplit());
    EXPECT_EQ(panes.GetPaneType(1), 1);
    EXPECT_EQ(panes.GetPaneMode(1), 2);
    EXPECT_EQ(panes.GetPaneType(2), 3);
    EXPECT_EQ(panes.GetPaneMode(2), 4);
    const QSPaneArrangement current = panes.GetCurrentArrangement();
    EXPECT_EQ(current.mSplitState, 2);
    EXPECT_EQ(current.mSecondPanelType, 3);
    EXPECT_EQ(current.mActivePanel, 2);

    panes.SetPane(2, 6, 0);
    EXPECT_EQ(panes.GetPaneType(2), 6);
    panes.SetActiveView(1);
    EXPECT_EQ(window.GetSplitView()->GetActiveViewIndex(), 1);
    // Panes that show no text, and numbers that name no pane, are passed over.
    for (const int pane : {0, 1, 2, 3}) {
        panes.SyncSelection(pane);
        panes.RefreshText(pane);
    }
    panes.SetActiveView(0);
    panes.SetActiveView(3);
    panes.SetPane(3, 1, 0);
    EXPECT_EQ(panes.GetPaneType(0), 0);
    EXPECT_EQ(panes.GetPaneType(3), 0);
    EXPECT_EQ(panes.GetPaneMode(3), 0);
    EXPECT_EQ(window.GetSplitView()->GetActiveViewIndex(), 1);
}
