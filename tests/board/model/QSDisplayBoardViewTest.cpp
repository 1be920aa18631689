/*
 * Tests the view state of a board: zoom level, grid snapping and scroll position. Zoom changes are
 * checked by the stored level and by the pair of calls the delegate hears before and after.
 * Toggling the grid also reports an event and stores a preference, which fakes catch. The scroll
 * position is asked from the delegates, the active one first.
 */
#include "board/model/QSDisplayBoard.h"

#include "core/prefs/QSPreference.h"
#include "support/board/BoardFixture.h"
#include "support/core/EventRecorder.h"
#include "support/core/FakePreferences.h"
#include "support/core/ScopedFake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using qs::test::BoardTest;
using qs::test::TestBoard;

namespace {
using Calls = std::vector<std::string>;
} // namespace

class BoardViewTest : public BoardTest {
protected:
    BoardViewTest() { mBoard = MakeBoard(mDelegate); }
    // Clears the log after setting the start level, so that only the change under test is
    // compared.
    void ZoomFrom(double from) {
        mBoard->SetZoomLevel(from);
        mDelegate->mCalls.clear();
    }
    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<TestBoard> mBoard;
};

TEST_F(BoardViewTest, ZoomLevelsAreClampedToTheStepsAndNumbersOnly) {
    // Requests are held between 5 and 300, so 400 is stored as 300 and 1 as 5. NaN and infinity
    // are ignored without a call. A level between the steps, such as 150.0004, is kept as it is.
    struct Case {
        double from, to, stored;
        Calls calls;
    } cases[] = {
        {100, 400, 300, {"will zoom 300", "zoomed from 100"}},
        {300, 300, 300, {}},
        // A request past the limit at the limit still tells the views, and keeps the level.
        {300, 400, 300, {"will zoom 300", "zoomed from 300"}},
        {100, 1, 5, {"will zoom 5", "zoomed from 100"}},
        {100, std::nan(""), 100, {}},
        {100, std::numeric_limits<double>::infinity(), 100, {}},
        {100, 150.0004, 150.0004, {"will zoom 150", "zoomed from 100"}},
    };
    for (const Case& c : cases) {
        ZoomFrom(c.from);
        mBoard->SetZoomLevel(c.to);
        EXPECT_EQ(mBoard->GetZoomLevel(), c.stored) << c.from << " to " << c.to;
        EXPECT_EQ(mDelegate->mCalls, c.calls) << c.from << " to " << c.to;
    }
    // Relies on the last case of the loop, which leaves the level at 150.0004.
    EXPECT_DOUBLE_EQ(mBoard->GetZoomFactor(), 1.500004);
}

TEST_F(BoardViewTest, ZoomingInAndOutGoesToTheNextStep) {
    // The start need not be a step itself: 120 goes up to 150 and down to 100. At 5 and at 300 the
    // level stays where it is in the blocked direction.
    struct Case {
        double from, in, out;
    } cases[] = {{120, 150, 100}, {100, 150, 75}, {5, 25, 5}, {300, 300, 250}};
    for (const Case& c : cases) {
        ZoomFrom(c.from);
        mBoard->ZoomIn();
        EXPECT_EQ(mBoard->GetZoomLevel(), c.in) << c.from;
        ZoomFrom(c.from);
        mBoard->ZoomOut();
        EXPECT_EQ(mBoard->GetZoomLevel(), c.out) << c.from;
    }
}

TEST_F(BoardViewTest, TogglingSnappingReportsAndKeepsTheStateItEndsIn) {
    FakePreferences preferences;
    std::vector<std::string> events;
    ScopedFake<QSAnalyticsTracker, EventRecorder> tracker(events);
    mBoard->ToggleSnapToGrid();
    EXPECT_FALSE(mBoard->IsSnapToGrid());
    EXPECT_EQ(mBoard->ApplySnapToGrid({13, 27}), (QSGenericPoint<int>{13, 27}));
    mBoard->SetCommandDelegate(&mRefusing);
    mBoard->ToggleSnapToGrid();
    EXPECT_FALSE(mBoard->IsSnapToGrid());
    // The refused toggle is reported as off again, because the event names the state the board
    // ends in and not the one asked for.
    EXPECT_EQ(events, (Calls{"SnapToGridOff", "SnapToGridOff"}));
    // Starts as true, so the false below must have come from the stored preference.
    bool stored = true;
    QSPreference().GetBool(QSPreferenceKeys::kSnapToGrid, stored);
    EXPECT_FALSE(stored);
    mBoard->SetCommandDelegate(nullptr);
    mBoard->ToggleSnapToGrid();
    EXPECT_EQ(mBoard->ApplySnapToGrid({13, 27}), (QSGenericPoint<int>{20, 20}));
    EXPECT_EQ(events.back(), "SnapToGridOn");
}

TEST_F(BoardViewTest, TheActiveViewsScrollPositionWins) {
    auto other = std::make_shared<RecordingBoardDelegate>();
    mBoard->AddDelegate(other);
    mDelegate->mActive = true;
    EXPECT_EQ(mBoard->GetActiveScrollPosition(), (QSGenericPoint<int>{0, 0}));
    other->mScrollPosition = {true, {10, 20}};
    // The active delegate has no position yet, so the other one's is used. Later the active one
    // wins, and its negative x is passed on unclamped.
    EXPECT_EQ(mBoard->GetActiveScrollPosition(), (QSGenericPoint<int>{10, 20}));
    mDelegate->mScrollPosition = {true, {-10, 20}};
    EXPECT_EQ(mBoard->GetActiveScrollPosition(), (QSGenericPoint<int>{-10, 20}));
}
