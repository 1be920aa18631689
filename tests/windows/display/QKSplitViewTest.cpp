/*
 * Runs a QKSplitView against a fake splitter and a fake pane factory and checks how placing,
 * splitting, swapping, activating and removing panes changes its answers. Each fixture starts with
 * no pane, so the usual first step puts a script pane in place 1; place 2 stays closed until that
 * is done. Results are read from three sides: the view's getters, the counters and subview list of
 * the fakes, and the notifications that a recorder collects from the shared centre. Posts pile up
 * in the recorder, so a test that measures one step clears them just before it.
 */
#include "windows/display/QKSplitView.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSNotificationNames.h"
#include "core/notify/QSObserver.h"
#include "support/windows/display/FakeSplitPanes.h"
#include "windows/display/QSSplitViewState.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace qs::test;
using namespace QSNotificationNames;

// Keeps the name and the subject of a post at the same index of two vectors. A test that finds a
// subject through the index of its name has to clear both vectors together beforehand.
class PostRecorder : public QSObserver {
public:
    PostRecorder() {
        // Registered with a null subject, the recorder still hears posts that name one; the
        // replacement test relies on this to read the posted display pane.
        for (const char* name : {kPaneActivated, kSwitchPanelType, kSplitViewPanelActivated,
                                 kSplitViewPanelDeactivated})
            QSNotificationCenter::The().AddObserver(this, name, nullptr);
    }
    // The centre outlives a single test, so the recorder has to leave it before its vectors are
    // destroyed.
    ~PostRecorder() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        mNames.push_back(notification.GetName());
        mSubjects.push_back(notification.GetSubject());
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(mNames.begin(), mNames.end(), name));
    }
    std::vector<std::string> mNames;
    // Borrowed pointers, kept for comparison; the recorder neither follows nor frees them.
    std::vector<QSSubject*> mSubjects;
};

class SplitViewTest : public ::testing::Test {
protected:
    // The unchecked cast relies on the panes of mSplitView coming from mFactory. An empty place
    // stays null through the cast, so callers can compare the result with nullptr.
    FakeView* First() { return static_cast<FakeView*>(mSplitView.GetFirstView()); }
    FakeView* Second() { return static_cast<FakeView*>(mSplitView.GetSecondView()); }
    // One script pane in page view, as a new window shows it.
    void ShowScript() { ASSERT_TRUE(mSplitView.SetPanel(1, QSPanelType::kScript, 0)); }

    // Declaration order matters: the factory takes a reference to the splitter, and the split view
    // takes references to both. Members are destroyed in reverse, so the split view goes before
    // the objects it refers to.
    FakeSplitter mSplitter;
    FakePaneFactory mFactory{mSplitter};
    QKSplitView mSplitView{mSplitter, mFactory};
    PostRecorder mPosts;
};

TEST_F(SplitViewTest, ANewSplitViewHasNoPanesAndNoActiveOne) {
    EXPECT_EQ(mSplitView.GetFirstView(), nullptr);
    EXPECT_EQ(mSplitView.GetActiveView(), nullptr);
    EXPECT_EQ(mSplitView.GetActivePanelType(), QSPanelType::kNone);
    EXPECT_EQ(mSplitView.GetSplitState(), QSSplitView::kSinglePane);
    EXPECT_EQ(mSplitView.GetSplitterPosition(), 0);
    EXPECT_TRUE(mSplitView.GetViews().empty());
}

// Display mode 2 is set on the first pane beforehand so that the copy can be told from a fresh
// pane. The log is cleared after the script pane is made, which leaves just the entries of the
// split: the announcement has to come before the one creation.
TEST_F(SplitViewTest, SplittingMakesASecondPaneLikeTheFirstAndKeepsTheFocusInTheFirst) {
    ShowScript();
    First()->SetDisplayMode(2);
    mFactory.mLog.clear();
    mSplitView.SetSplitState(QSSplitView::kSideBySide);

    EXPECT_EQ(mFactory.mLog, (std::vector<std::string>{"will split", "create 1"}));
    ASSERT_NE(Second(), nullptr);
    EXPECT_EQ(Second()->mCopiedFrom, First());
    EXPECT_EQ(Second()->GetDisplayMode(), 2);
    EXPECT_EQ(mSplitView.GetSplitState(), QSSplitView::kSideBySide);
    EXPECT_TRUE(mSplitter.IsVertical());
    EXPECT_EQ(mSplitView.GetActiveView(), First());
    // Places count from 1, so 1 means the first pane here, not the second.
    EXPECT_EQ(mSplitView.GetActiveViewIndex(), 1);
    EXPECT_EQ(mSplitView.GetViews(), (std::vector<QSView*>{First(), Second()}));
}

// Sharing belongs to the split and not to a pane: a pane that replaces another while split has to
// be told as well, and the pane left over at the end has to be told that it is alone again.
TEST_F(SplitViewTest, BothPanesShareTheWindowOnlyWhileSplit) {
    ShowScript();
    EXPECT_FALSE(First()->mSharesWindow);
    mSplitView.SetSplitState(QSSplitView::kStacked);
    EXPECT_TRUE(First()->mSharesWindow);
    EXPECT_TRUE(Second()->mSharesWindow);
    ASSERT_TRUE(mSplitView.SetPanel(2, QSPanelType::kOutline, 5));
    EXPECT_TRUE(Second()->mSharesWindow);
    mSplitView.SetSplitState(QSSplitView::kSinglePane);
    // First() is looked up anew because it answers whichever pane remained after the split ended.
    EXPECT_FALSE(First()->mSharesWindow);
}

// The direction of the split picks the dimension: stacked panes halve the height, 600 / 2 = 300,
// and panes side by side halve the width, 800 / 2 = 400. The position less the divider is 7 lower,
// 300 - 7 = 293.
TEST_F(SplitViewTest, ASplitPlacesTheDividerAtTheMiddleOfTheSplitDirection) {
    mSplitter.mWidth = 800;
    mSplitter.mHeight = 600;
    ShowScript();
    mSplitView.SetSplitState(QSSplitView::kStacked);
    EXPECT_EQ(mSplitView.GetSplitterPosition(), 300);
    EXPECT_EQ(mSplitView.GetSplitterPositionLessDivider(), 293);
    // Turning a split around splits it again in the middle and lays the other pane out anew.
    mSplitView.SetSplitState(QSSplitView::kSideBySide);
    EXPECT_EQ(mSplitView.GetSplitterPosition(), 400);
    // One refresh proves that the second pane survived the turn and was laid out once. The first
    // split does not count as a refresh, as the test for an unchanged state shows with its 0.
    EXPECT_EQ(Second()->mLayoutRefreshes, 1);
}

// A negative request is added to the full extent: 600 - 100 = 500 when stacked, 800 - 100 = 700
// side by side. Zero cannot mean the near edge, because it is taken as a request for the middle.
TEST_F(SplitViewTest, ARequestedPositionCountsFromTheNearEdgeOr0TheMiddleOrBelow0TheFarEdge) {
    struct Case {
        const char* name;
        bool sideBySide;
        int16_t requested;
        int16_t expected;
    };
    // The splitter is 800 wide and 600 high.
    const Case cases[] = {
        {"the middle, stacked", false, 0, 300},
        {"the middle, side by side", true, 0, 400},
        {"100 before the bottom", false, -100, 500},
        {"100 before the right edge", true, -100, 700},
        {"as requested", true, 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case so that no divider or pane carries over. The expected numbers
        // depend on the size a FakeSplitter has by default, since none is set here.
        FakeSplitter splitter;
        FakePaneFactory factory(splitter);
        QKSplitView splitView(splitter, factory);
        ASSERT_TRUE(splitView.SetPanel(1, QSPanelType::kScript, 0));
        auto second = factory.CreateView(QSPanelType::kOutline, splitView);
        // The conditional operator evaluates one branch only, so the pane is moved from once
        // although std::move appears twice.
        ASSERT_TRUE(c.sideBySide ? splitView.SplitVertically(std::move(second), c.requested)
                                 : splitView.SplitHorizontally(std::move(second), c.requested));
        EXPECT_EQ(splitView.GetSplitterPosition(), c.expected);
        EXPECT_EQ(splitView.GetSplitState(),
                  c.sideBySide ? QSSplitView::kSideBySide : QSSplitView::kStacked);
        // The first pane ends with the focus.
        EXPECT_EQ(splitView.GetActiveView(), splitView.GetFirstView());
    }
}

// The first attempt comes before ShowScript, when there is no pane to split; the second has a
// first pane but passes null for the other. Both are refused with false, and the view remains
// unsplit.
TEST_F(SplitViewTest, SplittingNeedsAFirstPaneAndASecond) {
    EXPECT_FALSE(
        mSplitView.SplitVertically(mFactory.CreateView(QSPanelType::kScript, mSplitView), 0));
    ShowScript();
    EXPECT_FALSE(mSplitView.SplitHorizontally(nullptr, 0));
    EXPECT_FALSE(mSplitView.IsSplit());
}

// The limit is inclusive: with the divider at 700, a limit of 700 holds and 699 does not.
TEST_F(SplitViewTest, TheDividerCanBeMovedWithinTheStoredPosition) {
    ShowScript();
    mSplitView.SetSplitState(QSSplitView::kSideBySide);
    mSplitView.SetSplitterPosition(700, false);
    EXPECT_EQ(mSplitView.GetSplitterPosition(), 700);
    EXPECT_TRUE(mSplitView.IsSplitterPositionWithin(700));
    EXPECT_FALSE(mSplitView.IsSplitterPositionWithin(699));
}

// The divider stays at 0, which is below 120, and yet the question about 120 is answered with
// false. Being within a limit therefore takes a split as well as a small enough position.
TEST_F(SplitViewTest, MovingTheDividerOfASinglePaneDoesNothing) {
    ShowScript();
    mSplitView.SetSplitterPosition(120, false);
    EXPECT_EQ(mSplitter.mDivider, 0);
    EXPECT_FALSE(mSplitView.IsSplitterPositionWithin(120));
}

// The counter and the pane are noted after the first split, so any difference can come only from
// the repeated call. A repeat must not rebuild the second pane or lay it out again.
TEST_F(SplitViewTest, SettingTheCurrentSplitStateDoesNothing) {
    ShowScript();
    mSplitView.SetSplitState(QSSplitView::kStacked);
    const int adjustments = mSplitter.mAdjustments;
    QSView* second = Second();
    mSplitView.SetSplitState(QSSplitView::kStacked);
    EXPECT_EQ(mSplitter.mAdjustments, adjustments);
    EXPECT_EQ(Second(), second);
    EXPECT_EQ(Second()->mLayoutRefreshes, 0);
}

// The focus decides which pane survives, not its place. When the second pane has it, that pane
// moves up to become the first, and the second place is empty.
TEST_F(SplitViewTest, GoingToOnePaneRemovesThePaneWithoutTheFocus) {
    struct Case {
        const char* name;
        int focusedIndex;
    };
    for (const Case& c : {Case{"first focused", 1}, Case{"second focused", 2}}) {
        SCOPED_TRACE(c.name);
        FakeSplitter splitter;
        FakePaneFactory factory(splitter);
        QKSplitView splitView(splitter, factory);
        ASSERT_TRUE(splitView.SetPanel(1, QSPanelType::kScript, 0));
        splitView.SetSplitState(QSSplitView::kStacked);
        // Taken before the split ends, because the surviving pane may change its place.
        QSView* kept = c.focusedIndex == 1 ? splitView.GetFirstView() : splitView.GetSecondView();
        kept->Focus();

        splitView.SetSplitState(QSSplitView::kSinglePane);
        EXPECT_EQ(splitView.GetFirstView(), kept);
        EXPECT_EQ(splitView.GetSecondView(), nullptr);
        // The splitter's own list is checked too, since a removed pane must not linger there after
        // the split view has let go of it.
        EXPECT_EQ(splitter.mSubviews, std::vector<QSView*>{kept});
        EXPECT_EQ(splitView.GetSplitState(), QSSplitView::kSinglePane);
    }
}

// The focus travels with the pane: the outline is active in place 2 before the swap and still
// active after it, now with index 1.
TEST_F(SplitViewTest, SwappingExchangesThePanesAndKeepsTheFocusWhereItWas) {
    ShowScript();
    mSplitView.SetSplitState(QSSplitView::kSideBySide);
    ASSERT_TRUE(mSplitView.SetPanel(2, QSPanelType::kOutline, 5));
    // Held as plain pointers because First() and Second() answer by place and change their meaning
    // with the swap.
    FakeView* script = First();
    FakeView* outline = Second();
    outline->Focus();

    mSplitView.SwapViews();
    EXPECT_EQ(First(), outline);
    EXPECT_EQ(Second(), script);
    EXPECT_EQ(mSplitter.mSubviews, (std::vector<QSView*>{outline, script}));
    EXPECT_EQ(mSplitView.GetActiveView(), outline);
    EXPECT_EQ(mSplitView.GetActiveViewIndex(), 1);
    EXPECT_EQ(mSplitView.GetActivePanelType(), QSPanelType::kOutline);
}

// Without a directly focused pane, the view falls back on the pane that holds the responder. With
// neither, there is no active pane, but GetOtherView still answers the first one and not null.
TEST_F(SplitViewTest, APaneWhoseInnerWidgetHasTheFocusIsTheActiveOne) {
    ShowScript();
    mSplitView.SetSplitState(QSSplitView::kStacked);
    mSplitter.mFocused = nullptr;
    mSplitter.mResponderView = Second();
    EXPECT_EQ(mSplitView.GetActiveView(), Second());
    EXPECT_EQ(mSplitView.GetOtherView(), First());
    mSplitter.mResponderView = nullptr;
    EXPECT_EQ(mSplitView.GetActiveView(), nullptr);
    EXPECT_EQ(mSplitView.GetOtherView(), First());
}

// False here means that no pane was replaced, not that nothing happened: the display mode still
// goes to 2. Callers cannot use the result to detect a change of mode.
TEST_F(SplitViewTest, SettingThePanelTypeAPlaceShowsChangesOnlyItsMode) {
    ShowScript();
    FakeView* script = First();
    mPosts.mNames.clear();
    EXPECT_FALSE(mSplitView.SetPanel(1, QSPanelType::kScript, 2));
    EXPECT_EQ(First(), script);
    EXPECT_EQ(script->GetDisplayMode(), 2);
    EXPECT_TRUE(mPosts.mNames.empty());
}

TEST_F(SplitViewTest, ANewPanelTypeReplacesThePaneInItsPlaceAndTakesTheFocus) {
    mSplitter.mViewsHavePanes = true;
    ShowScript();
    mSplitView.SetSplitState(QSSplitView::kStacked);
    mPosts.mNames.clear();
    mPosts.mSubjects.clear();
    ASSERT_TRUE(mSplitView.SetPanel(1, QSPanelType::kIndexCards, 3));
    EXPECT_EQ(First()->GetPanelType(), QSPanelType::kIndexCards);
    EXPECT_EQ(First()->GetDisplayMode(), 3);
    EXPECT_EQ(mSplitter.mSubviews, (std::vector<QSView*>{First(), Second()}));
    EXPECT_EQ(mSplitView.GetActiveView(), First());
    // Has to be an ASSERT: with no such post, the search below would reach the end of mNames and
    // the index would lie past the end of mSubjects.
    ASSERT_EQ(mPosts.Count(kSwitchPanelType), 1);
    // Named by the new pane's display pane, which the navigator's rebuild looks at.
    const auto posted = std::find(mPosts.mNames.begin(), mPosts.mNames.end(), kSwitchPanelType);
    EXPECT_EQ(mPosts.mSubjects[static_cast<size_t>(posted - mPosts.mNames.begin())],
              First()->GetDisplayPane());
}

// The numbers missing from this list, 1, 3, 5 and 6, are the types that have a view: kScript,
// kIndexCards, kOutline and kRuruRired. The casts let the test pass numbers that no pane is made
// for.
TEST_F(SplitViewTest, APanelTypeWithoutAViewChangesNothing) {
    ShowScript();
    FakeView* script = First();
    for (int16_t type : {0, 2, 4, 7, -1}) {
        SCOPED_TRACE(type);
        EXPECT_FALSE(mSplitView.SetPanel(1, static_cast<QSPanelType>(type), 0));
        EXPECT_EQ(First(), script);
    }
    // A type that has a view does not help when the place is neither 1 nor 2.
    EXPECT_FALSE(mSplitView.SetPanel(3, QSPanelType::kScript, 0));
    EXPECT_EQ(mSplitter.mSubviews, std::vector<QSView*>{script});
}

// The refusal has to leave the splitter empty too, so that no pane sits in it unknown to the split
// view.
TEST_F(SplitViewTest, ASecondPaneNeedsAFirst) {
    EXPECT_FALSE(mSplitView.SetPanel(2, QSPanelType::kScript, 0));
    EXPECT_EQ(mSplitView.GetSecondView(), nullptr);
    EXPECT_TRUE(mSplitter.mSubviews.empty());
}

// A null pane is refused before anything is posted. A successful activation posts two different
// names, once each.
TEST_F(SplitViewTest, ActivatingAPanePostsThatAPaneWasActivated) {
    ShowScript();
    mPosts.mNames.clear();
    EXPECT_FALSE(mSplitView.ActivateView(nullptr));
    EXPECT_TRUE(mPosts.mNames.empty());
    EXPECT_TRUE(mSplitView.ActivateView(First()));
    EXPECT_EQ(mPosts.Count(kPaneActivated), 1);
    EXPECT_EQ(mPosts.Count(kSplitViewPanelActivated), 1);
}

// The split view listens for kPaneDeactivated and answers with its own kSplitViewPanelDeactivated.
// The recorder is not registered for the first name, so it sees the answer alone. The redraw
// counters are not reset, which means that making the panes and splitting must not redraw them
// either.
TEST_F(SplitViewTest, APaneDeactivatedRedrawsBothPanes) {
    ShowScript();
    mSplitView.SetSplitState(QSSplitView::kStacked);
    mPosts.mNames.clear();
    QSNotificationCenter::The().PostNotification(kPaneDeactivated, nullptr);
    EXPECT_EQ(First()->mRedraws, 1);
    EXPECT_EQ(Second()->mRedraws, 1);
    EXPECT_EQ(mPosts.Count(kSplitViewPanelDeactivated), 1);
}

TEST_F(SplitViewTest, ApplyingAStoredStateToANewWindowShowsItsPanesAndActivePane) {
    // The arguments are position, split state, first type, second type, active place, first mode
    // and second mode. The command flag is not among them and is set separately.
    QSSplitViewState state(0, QSSplitView::kSideBySide, 1, 5, 2, 2, 5);
    state.SetCommandFlag(true);
    EXPECT_TRUE(mSplitView.ApplyState(state));
    EXPECT_EQ(mSplitView.GetSplitState(), QSSplitView::kSideBySide);
    EXPECT_EQ(First()->GetPanelType(), QSPanelType::kScript);
    EXPECT_EQ(First()->GetDisplayMode(), 2);
    EXPECT_EQ(Second()->GetPanelType(), QSPanelType::kOutline);
    EXPECT_EQ(Second()->GetDisplayMode(), 5);
    EXPECT_EQ(mSplitView.GetActiveView(), Second());
    EXPECT_EQ(mSplitView.GetSplitterPosition(), 400);
    EXPECT_TRUE(mSplitView.GetCommandFlag());

    // What the window stores again is what it was given.
    const QSSplitViewState stored(mSplitView);
    EXPECT_TRUE(stored.IsValid());
    EXPECT_EQ(stored.GetSplitState(), QSSplitView::kSideBySide);
    EXPECT_EQ(stored.GetFirstPanelType(), QSPanelType::kScript);
    EXPECT_EQ(stored.GetSecondPanelType(), QSPanelType::kOutline);
    EXPECT_EQ(stored.GetSecondPaneMode(), 5);
    EXPECT_EQ(stored.GetActivePanel(), 2);
    // The state came in with position 0, which asks for the middle, and goes out with the 400 it
    // was resolved to.
    EXPECT_EQ(stored.GetSplitterPosition(), 400);
}

// The first state asks for a split with second type 0, and the second is the default-constructed
// one. Both must be refused as a whole, leaving the one script pane as it was.
TEST_F(SplitViewTest, AStateThatIsNotValidIsNotApplied) {
    ShowScript();
    // A second panel type without a split.
    EXPECT_FALSE(mSplitView.ApplyState(QSSplitViewState(0, 1, 1, 0, 1, 0, 0)));
    EXPECT_FALSE(mSplitView.ApplyState(QSSplitViewState()));
    EXPECT_EQ(mSplitView.GetSplitState(), QSSplitView::kSinglePane);
    EXPECT_EQ(mSplitView.GetViews().size(), 1u);
}

// ApplyState answers false here although the state is applied: the split ends and the pane changes
// its type. The result alone thus does not tell a refused state from an applied one.
TEST_F(SplitViewTest, AStateOfOnePaneMakesASplitWindowSingle) {
    ShowScript();
    mSplitView.SetSplitState(QSSplitView::kStacked);
    EXPECT_FALSE(mSplitView.ApplyState(QSSplitViewState(0, 0, 6, 0, 0, 6, 0)));
    EXPECT_EQ(mSplitView.GetViews().size(), 1u);
    EXPECT_EQ(First()->GetPanelType(), QSPanelType::kRuruRired);
    EXPECT_FALSE(First()->mSharesWindow);
}

TEST_F(SplitViewTest, AnIdThatIsNoSplitViewCommandAnswersFalse) {
    EXPECT_FALSE(mSplitView.ExecuteCommand(1));
}

TEST(SplitViewBaseTest, TheBaseCannotMoveADivider) {
    // Answers the functions it overrides with constants and leaves SetSplitterPosition out, so the
    // call below reaches the base version.
    struct Bare : QSSplitView {
        QSView* GetFirstView() const override { return nullptr; }
        QSView* GetSecondView() const override { return nullptr; }
        QSView* GetActiveView() const override { return nullptr; }
        bool ActivateView(QSView*) override { return false; }
        int16_t GetActiveViewIndex() const override { return 1; }
        bool SetPanel(int16_t, QSPanelType, int32_t) override { return false; }
        int16_t GetSplitState() const override { return 0; }
        void SetSplitState(int16_t) override {}
        void SwapViews() override {}
        int16_t GetSplitterPosition() const override { return 0; }
        int16_t GetSplitterPositionLessDivider() const override { return -7; }
        bool CanShowPanelType(QSPanelType) const override { return false; }
    } bare;
    // Caught by hand because EXPECT_THROW would check the type but not the message.
    try {
        bare.SetSplitterPosition(10, false);
        FAIL() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "not implemented");
    }
}

} // namespace
