/*
 * Drives the Qt splitter through the split view model and checks that both agree on panes, sizes,
 * orientation and focus. Requests go to mSplitView, which makes views through the factory and
 * hands them to the splitter; the splitter turns a view into its widget by calling WidgetOf.
 * Results are then read back from the QSplitter side and from the model. The sizes hold only for
 * the fixture's fixed window, shown and laid out before a test begins.
 */
#include "windows/qt/display/QKSPSplitView.h"

#include "views/wrappers/QSView.h"
#include "windows/display/QKSplitView.h"
#include "windows/display/QSPaneViewFactory.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A pane shown by a widget of its own, with a field inside that can hold the focus.
class WidgetView : public QSView {
public:
    // The field and the layout are children of the widget and go with it, so mField stays a plain
    // pointer.
    explicit WidgetView(QSPanelType panelType) : mPanelType(panelType), mWidget(new QWidget) {
        mField = new QLineEdit(mWidget.get());
        auto* layout = new QVBoxLayout(mWidget.get());
        layout->addWidget(mField);
    }

    QSPanelType GetPanelType() const override { return mPanelType; }
    int32_t GetDisplayMode() const override { return 0; }
    void SetDisplayMode(int32_t) override {}
    void Redraw() override {}
    // A window remembers its focus widget even while it is not the active one, so this answer does
    // not depend on the test window being activated, as hasFocus would.
    bool IsFocused() const override { return mWidget->window()->focusWidget() == mField; }
    bool Focus() override {
        mField->setFocus();
        return true;
    }
    // Kept so that a test can see the view being told when it gains or loses a neighbour.
    void SetSharesWindow(bool shares) override { mSharesWindow = shares; }

    QWidget* GetWidget() const { return mWidget.get(); }
    QLineEdit* GetField() const { return mField; }
    bool mSharesWindow = false;

private:
    QSPanelType mPanelType;
    // The view owns its widget, as a pane owns its view controller.
    std::unique_ptr<QWidget> mWidget;
    QLineEdit* mField;
};

class WidgetViewFactory : public QSPaneViewFactory {
public:
    // The types accepted here must match those in MakesViewOf; for others the result is null.
    std::unique_ptr<QSView> CreateView(QSPanelType panelType, QSSplitView&) override {
        if (panelType != QSPanelType::kScript && panelType != QSPanelType::kIndexCards)
            return nullptr;
        return std::make_unique<WidgetView>(panelType);
    }
    bool MakesViewOf(QSPanelType panelType) const override {
        return panelType == QSPanelType::kScript || panelType == QSPanelType::kIndexCards;
    }
};

// The downcast is unchecked, so it holds only while the views given to the splitter are
// WidgetViews, as the factory above makes them.
QWidget* WidgetOf(QSView& view) {
    return static_cast<WidgetView&>(view).GetWidget();
}

// A shown window whose only content is the split view, 807 wide (two 400-wide panes and the
// divider) and 607 high.
class PlatformSplitViewTest : public ::testing::Test {
protected:
    PlatformSplitViewTest() {
        // Adding the splitter to the layout makes it a child of mWindow, which then deletes it.
        // With zero margins it gets the full 807 by 607.
        auto* layout = new QVBoxLayout(&mWindow);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(mSplitter);
        mWindow.resize(807, 607);
        mWindow.show();
        // Lets the show and the layout take effect, so that sizes read later are the real ones.
        QApplication::processEvents();
    }

    WidgetView* First() { return static_cast<WidgetView*>(mSplitView.GetFirstView()); }
    WidgetView* Second() { return static_cast<WidgetView*>(mSplitView.GetSecondView()); }
    void ShowSplit(int16_t state) {
        // The first pane is made once, so a test may call this repeatedly and keep it. An ASSERT
        // that fails here leaves this helper but not the test that called it.
        if (First() == nullptr) {
            ASSERT_TRUE(mSplitView.SetPanel(1, QSPanelType::kScript, 0));
        }
        mSplitView.SetSplitState(state);
        ASSERT_NE(Second(), nullptr);
    }

    // Members are destroyed in reverse order: the split view goes first, while its splitter and
    // factory still exist, and the window last, taking the splitter along.
    QWidget mWindow;
    QKSPSplitView* mSplitter = new QKSPSplitView(WidgetOf);
    WidgetViewFactory mFactory;
    QKSplitView mSplitView{*mSplitter, mFactory};
};

TEST_F(PlatformSplitViewTest, TheDividerIs7WideAndAWindowStartsWithoutPanes) {
    EXPECT_EQ(mSplitter->handleWidth(), 7);
    EXPECT_EQ(mSplitter->GetSubviewCount(), 0);
    EXPECT_EQ(mSplitter->GetFirstSubviewExtent(), 0);
    EXPECT_EQ(mSplitter->GetResponderView(), nullptr);
}

TEST_F(PlatformSplitViewTest, TheSplitStatesAreTheSplittersOrientations) {
    struct Case {
        const char* name;
        int16_t state;
        Qt::Orientation orientation;
        int firstExtent;
    };
    // The first extent is half the whole window, rounded down, with the divider not taken off
    // first: 807 / 2 is 403, leaving 807 - 403 - 7 = 397 for the second pane; 607 / 2 is 303,
    // leaving 297.
    const Case cases[] = {
        {"side by side", QSSplitView::kSideBySide, Qt::Horizontal, 403},
        {"stacked", QSSplitView::kStacked, Qt::Vertical, 303},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowSplit(c.state);
        QApplication::processEvents();
        EXPECT_EQ(mSplitter->orientation(), c.orientation);
        EXPECT_EQ(mSplitter->count(), 2);
        EXPECT_EQ(mSplitView.GetSplitState(), c.state);
        // The middle of the split direction; the second pane takes what the divider leaves.
        EXPECT_EQ(mSplitView.GetSplitterPosition(), c.firstExtent);
        const int along = c.orientation == Qt::Horizontal ? 807 : 607;
        EXPECT_EQ(mSplitter->sizes().at(1), along - c.firstExtent - 7);
        EXPECT_TRUE(First()->mSharesWindow);
        EXPECT_TRUE(Second()->mSharesWindow);
        // Going back to one pane also makes the next case split afresh, so its divider starts in
        // the middle again.
        mSplitView.SetSplitState(QSSplitView::kSinglePane);
        EXPECT_EQ(mSplitter->count(), 1);
        EXPECT_FALSE(First()->mSharesWindow);
    }
}

TEST_F(PlatformSplitViewTest, TheDividerGoesWhereTheModelAsks) {
    ShowSplit(QSSplitView::kSideBySide);
    const struct {
        int16_t position;
        int first;
    } cases[] = {{200, 200}, {600, 600}, {150, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        mSplitView.SetSplitterPosition(c.position, false);
        // A position is the width of the first pane: 200 leaves 807 - 7 - 200 = 600 for the
        // second. The position less the divider is 193, with the 7 taken off the first pane's own
        // width.
        EXPECT_EQ(mSplitter->sizes(), (QList<int>{c.first, 807 - 7 - c.first}));
        EXPECT_EQ(mSplitView.GetSplitterPosition(), c.first);
        EXPECT_EQ(mSplitView.GetSplitterPositionLessDivider(), c.first - 7);
    }
}

TEST_F(PlatformSplitViewTest, ANegativeRequestedPositionCountsFromTheFarEdge) {
    ASSERT_TRUE(mSplitView.SetPanel(1, QSPanelType::kScript, 0));
    ASSERT_TRUE(
        mSplitView.SplitVertically(mFactory.CreateView(QSPanelType::kScript, mSplitView), -250));
    // The 250 is measured from the far edge and includes the divider: the first pane gets 557, and
    // the second keeps 250 - 7 = 243.
    EXPECT_EQ(mSplitView.GetSplitterPosition(), 807 - 250);
}

TEST_F(PlatformSplitViewTest, GoingToOnePaneTakesTheFirstPaneOutAndMovesTheActiveOneFirst) {
    ShowSplit(QSSplitView::kSideBySide);
    WidgetView* second = Second();
    QWidget* firstWidget = First()->GetWidget();
    QWidget* secondWidget = second->GetWidget();
    ASSERT_TRUE(mSplitView.ActivateView(second));
    ASSERT_EQ(mSplitView.GetActiveView(), second);
    mSplitView.SetSplitState(QSSplitView::kSinglePane);
    EXPECT_EQ(mSplitter->count(), 1);
    EXPECT_EQ(mSplitter->widget(0), secondWidget);
    // The surviving view is the same object moved to first place, not a new one made for it.
    EXPECT_EQ(First(), second);
    EXPECT_EQ(Second(), nullptr);
    EXPECT_EQ(mSplitter->indexOf(firstWidget), -1);
}

TEST_F(PlatformSplitViewTest, SwappingExchangesTheWidgetsAndEachKeepsItsSize) {
    ShowSplit(QSSplitView::kSideBySide);
    mSplitView.SetSplitterPosition(200, false);
    QWidget* firstWidget = First()->GetWidget();
    QWidget* secondWidget = Second()->GetWidget();
    mSplitView.SwapViews();
    EXPECT_EQ(mSplitter->widget(0), secondWidget);
    EXPECT_EQ(mSplitter->widget(1), firstWidget);
    // Sizes travel with the widgets: 200 and 600 before the swap become 600 and 200, so the
    // divider moves from 200 to 600.
    EXPECT_EQ(mSplitter->sizes(), (QList<int>{600, 200}));
    EXPECT_EQ(First()->GetWidget(), secondWidget);
}

TEST_F(PlatformSplitViewTest, ANewPanelTypeTakesTheOldPanesPlaceAndSize) {
    ShowSplit(QSSplitView::kSideBySide);
    mSplitView.SetSplitterPosition(250, false);
    QWidget* secondWidget = Second()->GetWidget();
    // The new widget has to go in at index 0 and not at the end, and get the 250 back, or the
    // panes would change sides or the divider would jump.
    ASSERT_TRUE(mSplitView.SetPanel(1, QSPanelType::kIndexCards, 0));
    EXPECT_EQ(mSplitter->count(), 2);
    EXPECT_EQ(mSplitter->widget(0), First()->GetWidget());
    EXPECT_EQ(mSplitter->widget(1), secondWidget);
    EXPECT_EQ(mSplitter->sizes().at(0), 250);
    EXPECT_EQ(First()->GetPanelType(), QSPanelType::kIndexCards);
    // A widget added to a splitter that is already on screen could stay hidden, so this is checked
    // apart from its place.
    EXPECT_TRUE(First()->GetWidget()->isVisible());
}

TEST_F(PlatformSplitViewTest, ThePaneHoldingTheWindowsFocusIsTheResponder) {
    ShowSplit(QSSplitView::kStacked);
    Second()->GetField()->setFocus();
    EXPECT_EQ(mSplitter->GetResponderView(), Second());
    // The model follows the focus by itself; ActivateView is not called here.
    EXPECT_EQ(mSplitView.GetActiveView(), Second());
    First()->GetField()->setFocus();
    EXPECT_EQ(mSplitter->GetResponderView(), First());
}

TEST_F(PlatformSplitViewTest, AViewWithoutAWidgetIsNotShown) {
    QKSPSplitView splitter([](QSView&) -> QWidget* { return nullptr; });
    WidgetView view(QSPanelType::kScript);
    splitter.AddSubview(view);
    EXPECT_EQ(splitter.GetSubviewCount(), 0);
    // Removing a view that was never put in must do no harm, since the caller cannot tell that
    // AddSubview passed it over.
    splitter.RemoveSubview(view);
    EXPECT_EQ(splitter.GetResponderView(), nullptr);
}

} // namespace
