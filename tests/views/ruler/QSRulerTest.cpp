#include "views/ruler/QSRuler.h"

#include "core/events/QSMouseEvent.h"
#include "core/notify/QSNotificationCenter.h"
#include "support/views/ruler/FakeRulerClient.h"
#include "views/ruler/QSDelayedEvent.h"
#include "views/ruler/QSDelayedEventQueueMgr.h"
#include "views/ruler/QSRulerUnits.h"

#include "support/core/FakePeriodicActionFactory.h"
#include "support/core/ScopedFake.h"
#include "support/core/ScopedStringTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// At 100 % (72 pixels an inch) on a 30-pixel ruler: tabs sit at y 18 to 23, the first-line
// marker at y 2 to 9, the left and right markers from y 18 (the left one's handle from y 26),
// and a press below y 14 on empty space starts a new tab.
constexpr int kTabY = 20;
constexpr int kFirstLineY = 5;
constexpr int kMarkerTopY = 20;
constexpr int kHandleY = 28;
// Below the bottom of a 30-pixel ruler, where a dragged tab counts as pulled off.
constexpr int kOffBelow = 40;

// Truncates to a whole pixel: 3.05 inches is 219.6 and gives 219.
int Px(double inches) {
    return static_cast<int>(inches * 72);
}

QSMouseEvent At(int x, int y, int clicks = 1) {
    return QSMouseEvent(false, false, false, 0, clicks, {x, y}, 0);
}

class RulerTest : public ::testing::Test {
protected:
    // Attaching is left to each test, so that it can first change the client, the origin or the
    // height.
    RulerTest() { mClient.SetSampleParagraph(); }

    void Attach(bool tabsEnabled = true) { mRuler.SetClient(&mClient, tabsEnabled); }

    // Points are the ruler's; the events arrive in view coordinates.
    void Press(int x, int y, int clicks = 1) {
        // Adds the origin that the ruler takes off again, so tests can give page positions
        // whatever the origin is. Only x is shifted.
        mRuler.HandleMouseDown(At(x + mRuler.mOrigin, y, clicks));
    }
    void Drag(int x, int y) { mRuler.HandleMouseDragged(At(x + mRuler.mOrigin, y)); }
    void Release(int x, int y) { mRuler.HandleMouseUp(At(x + mRuler.mOrigin, y)); }
    // The height of the end point decides the outcome: on the ruler the tab moves, above or below
    // it the tab is removed.
    void DragTab(int fromX, int toX, int toY) {
        Press(fromX, kTabY);
        Drag(toX, toY);
        Release(toX, toY);
    }

    std::vector<std::pair<int, int>> Stops() const { return mClient.SortedStops(); }

    // Declared before the ruler, which holds a pointer to it and so must be destroyed first.
    FakeRulerClient mClient;
    FakeRuler mRuler;
};

TEST(QSRulerUnitsTest, ScalingGivesPixelsPerInch) {
    // The result is rounded to whole pixels: 714 gives 51.408, so 51, and 2857 gives 205.7, so
    // 206.
    const std::pair<int, double> cases[] = {
        {1000, 72}, {1500, 108}, {714, 51}, {2857, 206}, {0, 0}};
    for (const auto& [scaling, ppi] : cases) {
        SCOPED_TRACE(scaling);
        EXPECT_EQ(QSRulerPixelsPerInch(scaling), ppi);
    }
}

TEST(QSRulerUnitsTest, PointerSnapsToTheNearestSixteenth) {
    struct Case {
        int x;
        double ppi;
        double inches;
    };
    // The inches are rounded to sixteenths: 146 / 72 * 16 = 32.4 gives 32, which is 2.0, while 147
    // gives 32.7, so 33 and 2.0625.
    const Case cases[] = {
        {146, 72, 2.0},                                   // 2.03 inches
        {147, 72, 2.0625},                                // 2.04 inches
        {144, 72, 2.0},    {0, 72, 0.0}, {1, 32, 0.0625}, // exactly half a sixteenth rounds up
        {219, 108, 2.0},                                  // 2.028 inches at 150 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_DOUBLE_EQ(QSRulerSnap(c.x, c.ppi), c.inches);
    }
}

TEST_F(RulerTest, UpdatePlacesMarkersAndTabsFromTheSelection) {
    Attach();
    EXPECT_DOUBLE_EQ(mRuler.GetMarker(QSRulerMarginMarker::kLeftIndent).GetPosition(), 1.5);
    EXPECT_DOUBLE_EQ(mRuler.GetMarker(QSRulerMarginMarker::kRightIndent).GetPosition(), 6.5);
    // A position on the page, not the stored indent: 108 + 36 = 144 pixels, 2 inches.
    EXPECT_DOUBLE_EQ(mRuler.GetMarker(QSRulerMarginMarker::kFirstLineIndent).GetPosition(), 2.0);
    ASSERT_EQ(mRuler.GetTabs().size(), 2u);
    EXPECT_DOUBLE_EQ(mRuler.GetTabs()[1]->GetPosition(), 4.0);
    EXPECT_EQ(mRuler.GetTabs()[1]->GetKind(), QSTabstop::kRight);
    // The rectangle is centred on the tab's position: 144 - 4 = 140, 8 wide.
    const QSGenericRect<int> tab = mRuler.GetTabs()[0]->GetRect();
    EXPECT_EQ(tab.x, 140);
    EXPECT_EQ(tab.y, 18);
    EXPECT_EQ(tab.width, 8);
    EXPECT_EQ(tab.height, 6);
    ASSERT_NE(mRuler.GetTabWell(), nullptr);
    EXPECT_EQ(mRuler.GetTabWell()->GetRect().x, 4);

    // Attaching again without tabs must also take away the tab well made before.
    mRuler.SetClient(&mClient, false);
    EXPECT_EQ(mRuler.GetTabWell(), nullptr);
}

TEST_F(RulerTest, ObjectsTakeTheirPlacesAgainWhenTheRulerChangesSize) {
    // Set up before its view had its height, as a view made with its client is.
    mRuler.mHeight = 0;
    Attach();
    mRuler.mHeight = 30;
    mRuler.RulerRectChanged();
    EXPECT_EQ(mRuler.GetTabs()[0]->GetRect().y, 18);
    EXPECT_EQ(mRuler.GetMarker(QSRulerMarginMarker::kLeftIndent).GetRect().y, 18);
    EXPECT_EQ(mRuler.GetMarker(QSRulerMarginMarker::kFirstLineIndent).GetRect().y, 2);
    EXPECT_EQ(mRuler.GetTabWell()->GetRect().height, 19);
    // A drag after the resize shows that presses find the tab at its new place, not just that the
    // rectangles look right.
    DragTab(Px(2), Px(3), kTabY);
    EXPECT_EQ(Stops(), (std::vector<std::pair<int, int>>{{216, 1}, {288, 3}}));
}

TEST_F(RulerTest, TabDragsWriteTheirStopsInOneUndoStep) {
    struct Case {
        const char* name;
        int pressX;
        int toX;
        int toY;
        // Pairs of position and kind in the order written. Kind 0 removes the stop at that
        // position.
        std::vector<std::pair<int, int>> writes;
        std::vector<std::int32_t> actions;
        std::vector<std::pair<int, int>> stops;
    };
    // In the first row the pointer at 219 snaps to 3.0625 inches, which is 220.5 and is stored as
    // 221. A move removes the old stop before it writes the new one. Positions are held between 36
    // and 576, so 10 becomes 36 and 605 becomes 576. A drag that ends where it began, or a new tab
    // released off the ruler, writes nothing and records no action.
    const Case cases[] = {
        {"moved",
         Px(2),
         Px(3.05),
         kTabY,
         {{144, 0}, {221, 1}},
         {kQSRulerMoveTab},
         {{221, 1}, {288, 3}}},
        {"dragged off", Px(2), Px(3), kOffBelow, {{144, 0}}, {kQSRulerRemoveTab}, {{288, 3}}},
        {"dragged above", Px(4), Px(3), -1, {{288, 0}}, {kQSRulerRemoveTab}, {{144, 1}}},
        {"new one",
         Px(5),
         Px(5),
         kTabY,
         {{360, 1}},
         {kQSRulerAddTab},
         {{144, 1}, {288, 3}, {360, 1}}},
        {"new one released off", Px(5), Px(5), kOffBelow, {}, {}, {{144, 1}, {288, 3}}},
        {"not moved", Px(2), Px(2), kTabY, {}, {}, {{144, 1}, {288, 3}}},
        {"held before the usable range",
         Px(2),
         10,
         kTabY,
         {{144, 0}, {36, 1}},
         {kQSRulerMoveTab},
         {{36, 1}, {288, 3}}},
        {"held before the page's end",
         Px(2),
         605,
         kTabY,
         {{144, 0}, {576, 1}},
         {kQSRulerMoveTab},
         {{288, 3}, {576, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRulerClient client;
        client.mDesc = mClient.mDesc;
        client.mStops = mClient.mStops;
        FakeRuler ruler;
        ruler.SetClient(&client, true);
        ruler.HandleMouseDown(At(c.pressX, kTabY));
        ruler.HandleMouseDragged(At(c.toX, c.toY));
        ruler.HandleMouseUp(At(c.toX, c.toY));

        EXPECT_EQ(client.mTabWrites, c.writes);
        EXPECT_EQ(client.mActions, c.actions);
        // Each write must fall inside a recorded undo action, or undo would miss it. Rows without
        // writes pass with an empty list.
        EXPECT_EQ(std::count(client.mWroteWhileRecording.begin(), client.mWroteWhileRecording.end(),
                             false),
                  0);
        EXPECT_EQ(client.SortedStops(), c.stops);
        // Releasing ends the drag in every row, removal included: no guide is left and no object
        // stays highlighted.
        EXPECT_FALSE(client.mGuide.has_value());
        for (QSRulerObject* object : ruler.GetObjects())
            EXPECT_FALSE(object->IsHighlighted());
    }
}

TEST_F(RulerTest, OneUndoGivesAMovedTabBack) {
    const ScopedStringTables tables;
    Attach();
    const auto before = Stops();
    DragTab(Px(2), Px(3), kTabY);
    ASSERT_NE(Stops(), before);
    ASSERT_TRUE(mClient.mUndo.CanUndo());
    // The ruler's label, not the one the pane's undo object would give action 25.
    EXPECT_EQ(mClient.mUndo.GetUndoTitle(), "Undo Tab Stops");

    // The move was two writes, a removal and an addition. One undo must take back both and leave
    // nothing more to undo.
    mClient.mUndo.Undo();
    EXPECT_EQ(Stops(), before);
    EXPECT_FALSE(mClient.mUndo.CanUndo());
    EXPECT_EQ(mClient.mUndo.GetRedoTitle(), "Redo Tab Stops");
    mClient.mUndo.Redo();
    EXPECT_EQ(Stops(), (std::vector<std::pair<int, int>>{{216, 1}, {288, 3}}));
}

TEST_F(RulerTest, ExitThroughTopOrBottomLeavesTheRuler) {
    const QSGenericRect<int> rect(0, 10, 800, 30);
    struct Case {
        int y;
        int expected;
    };
    // The rectangle covers y 10 to 39. A point on or above its first row becomes 9, one at 40 or
    // below becomes 41, each one pixel outside, and points between stay as they are.
    const Case cases[] = {{10, 9}, {5, 9}, {11, 11}, {39, 39}, {40, 41}, {60, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(QSRuler::ExitPoint({100, c.y}, rect).y, c.expected);
        EXPECT_EQ(QSRuler::ExitPoint({100, c.y}, rect).x, 100);
    }
}

TEST_F(RulerTest, ATabPressedThenExitedIsRemoved) {
    Attach();
    Press(Px(2), kTabY);
    // The exit reports the last point inside, on the ruler's bottom edge.
    const QSGenericPoint<int> exit = QSRuler::ExitPoint({Px(2), 30}, mRuler.GetRulerRect());
    mRuler.HandleMouseExited(At(exit.x, exit.y));
    // The release is back over the tab's old place and must not bring it back: the exit has
    // already ended the drag.
    Release(Px(2), kTabY);
    EXPECT_EQ(Stops(), (std::vector<std::pair<int, int>>{{288, 3}}));
}

TEST_F(RulerTest, AnExitWithoutADragDoesNothing) {
    Attach();
    // No press came before, so there is no tab to remove although the point lies below the ruler.
    mRuler.HandleMouseExited(At(Px(2), 31));
    Release(Px(2), 31);
    EXPECT_TRUE(mClient.mTabWrites.empty());
}

// The right indent stays at least 72 pixels from the left indent and the first line, and
// everything stays between 36 and 576. Whichever marker is dragged stops at the limit.
TEST_F(RulerTest, MarkerDragsKeepTheirLimits) {
    struct Case {
        const char* name;
        int pressX;
        int pressY;
        int toX;
        // Empty means that the written description must leave this indent unset, so a drag does
        // not overwrite values it did not change.
        std::optional<int> left;
        std::optional<int> right;
        std::optional<int> first;
    };
    const Case cases[] = {
        {"right toward the first line", Px(6.5), kMarkerTopY, Px(2), {}, 216, {}},
        {"right past the page", Px(6.5), kMarkerTopY, 605, {}, 576, {}},
        {"first line toward the right", Px(2), kFirstLineY, Px(6.5), {}, {}, 288},
        {"first line before the usable range", Px(2), kFirstLineY, 10, {}, {}, -72},
        // By its top the left marker leaves the first line where it is on the page.
        {"left by its top", Px(1.5), kMarkerTopY, Px(1), 72, {}, 72},
        {"left by its top toward the right", Px(1.5), kMarkerTopY, Px(7), 396, {}, -252},
        {"left before the usable range", Px(1.5), kMarkerTopY, 10, 36, {}, 108},
        // By its handle it takes the first line along, which keeps its indent.
        {"left by its handle", Px(1.5), kHandleY, Px(1), 72, {}, 36},
        {"left by its handle toward the right", Px(1.5), kHandleY, Px(7), 360, {}, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRulerClient client;
        client.mDesc = mClient.mDesc;
        FakeRuler ruler;
        ruler.SetClient(&client, true);
        ruler.HandleMouseDown(At(c.pressX, c.pressY));
        // The drag keeps the height of the press, since the height chooses between the left
        // marker's top and its handle only at the start.
        ruler.HandleMouseDragged(At(c.toX, c.pressY));
        ruler.HandleMouseUp(At(c.toX, c.pressY));

        ASSERT_TRUE(client.mWrittenDesc.has_value());
        const QSParagraphDesc& desc = *client.mWrittenDesc;
        EXPECT_EQ(desc.IsLeftIndentValid(), c.left.has_value());
        EXPECT_EQ(desc.IsRightIndentValid(), c.right.has_value());
        EXPECT_EQ(desc.IsFirstIndentValid(), c.first.has_value());
        EXPECT_FALSE(desc.IsStyleSheetIDValid());
        if (c.left) {
            EXPECT_EQ(desc.GetLeftIndent(), *c.left);
        }
        if (c.right) {
            EXPECT_EQ(desc.GetRightIndent(), *c.right);
        }
        if (c.first) {
            EXPECT_EQ(desc.GetFirstIndent(), *c.first);
        }
        // Even when two indents change they go out in one write under one action, so one undo
        // restores both.
        EXPECT_EQ(client.mActions, std::vector<std::int32_t>{kQSRulerSetIndents});
        EXPECT_EQ(client.mWroteWhileRecording, std::vector<bool>{true});
        // Three markers and the tab well; this client was given no tab stops.
        EXPECT_EQ(ruler.GetObjects().size(), 4u) << "the drag copies are gone";
    }
}

TEST_F(RulerTest, HandleDragMovesTheFirstLineMarkerAlong) {
    Attach();
    Press(Px(1.5), kHandleY);
    Drag(Px(1), kHandleY);
    Release(Px(1), kHandleY);
    EXPECT_DOUBLE_EQ(mRuler.GetMarker(QSRulerMarginMarker::kLeftIndent).GetPosition(), 1.0);
    // Both markers moved half an inch to the left, so the distance between them is still half an
    // inch.
    EXPECT_DOUBLE_EQ(mRuler.GetMarker(QSRulerMarginMarker::kFirstLineIndent).GetPosition(), 1.5);
}

TEST_F(RulerTest, TheGuideFollowsTheDragInViewCoordinates) {
    mRuler.mOrigin = 30;
    Attach();
    Press(Px(2), kTabY);
    // The guide belongs to the view, so the origin is added: 144 + 30 = 174.
    EXPECT_EQ(mClient.mGuide, Px(2) + 30);
    Drag(Px(3), kTabY);
    EXPECT_EQ(mClient.mGuide, Px(3) + 30);
    Drag(Px(3), kOffBelow);
    // Off the ruler a release would remove the tab, so there is no position to show.
    EXPECT_FALSE(mClient.mGuide.has_value());
    Release(Px(3), kOffBelow);
}

TEST_F(RulerTest, DoubleClicksNameWhatWasHit) {
    Attach();
    struct Case {
        const char* name;
        int x;
        int y;
        // The number the client is told: 2 for a tab, 3 for a margin marker, 0 for empty space.
        int what;
    };
    const Case cases[] = {
        {"tab", Px(2), kTabY, 2},
        {"margin marker", Px(6.5), kMarkerTopY, 3},
        {"empty space", Px(5), kTabY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mClient.mDoubleClicks.clear();
        Press(c.x, c.y, 2);
        Release(c.x, c.y);
        EXPECT_EQ(mClient.mDoubleClicks, std::vector<int>{c.what});
        // The empty-space row presses where a single click would start a new tab, so this shows
        // that a double click adds none.
        EXPECT_TRUE(mClient.mTabWrites.empty());
    }
}

TEST_F(RulerTest, TheTabWellStepsTheKindOfNewTabs) {
    Attach();
    const int wellX = 8;
    const int wellY = 10;
    // The well starts at kind 1, and each click goes one further, from 4 back to 1.
    const int kinds[] = {2, 3, 4, 1, 2};
    for (int i = 0; i < 5; ++i) {
        // A double click on the well counts as a click.
        Press(wellX, wellY, i == 4 ? 2 : 1);
        Release(wellX, wellY);
        EXPECT_EQ(mRuler.GetTabWell()->GetTabKind(), kinds[i]);
    }
    // The double click above was used up as a step and is not reported to the client.
    EXPECT_TRUE(mClient.mDoubleClicks.empty());
    Press(Px(5), kTabY);
    Release(Px(5), kTabY);
    // The new tab takes the kind the well shows at that moment, 2 after five clicks.
    EXPECT_EQ(mClient.mTabWrites, (std::vector<std::pair<int, int>>{{360, QSTabstop::kCenter}}));
}

TEST_F(RulerTest, NewTabsNeedTheWellRoomAndALowPress) {
    struct Case {
        const char* name;
        bool tabsEnabled;
        int storedStops;
        int y;
        bool added;
    };
    // A tab can be added to 30 stored stops but not to 31. On a 30-pixel ruler y 14 is still too
    // high for a new tab and 15 is low enough. Each row varies one condition and keeps the others
    // met.
    const Case cases[] = {
        {"thirty stored", true, 30, kTabY, true},
        {"thirty-one stored", true, 31, kTabY, false},
        {"upper half of the scale", true, 2, 14, false},
        {"just below the middle", true, 2, 15, true},
        {"no tab well", false, 2, kTabY, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRulerClient client;
        client.mDesc = mClient.mDesc;
        // Stored past the page, out of the press's way.
        for (int i = 0; i < c.storedStops; ++i)
            client.mStops.emplace_back(1000 + i, QSTabstop::kLeft, true);
        FakeRuler ruler;
        ruler.SetClient(&client, c.tabsEnabled);
        ruler.HandleMouseDown(At(Px(5), c.y));
        ruler.HandleMouseUp(At(Px(5), c.y));
        EXPECT_EQ(!client.mTabWrites.empty(), c.added);
    }
}

TEST_F(RulerTest, NoDragStartsWithoutAWritableClient) {
    mClient.mReadOnly = true;
    Attach();
    DragTab(Px(2), Px(3), kTabY);
    EXPECT_TRUE(mClient.mTabWrites.empty());
    EXPECT_FALSE(mClient.mGuide.has_value());

    // A ruler that was never attached counts as read-only: a press gives no drag, and Update must
    // cope with the missing client.
    FakeRuler bare;
    EXPECT_TRUE(bare.IsReadOnly());
    EXPECT_EQ(bare.MouseDown(At(Px(2), kTabY)), nullptr);
    bare.Update();
}

TEST_F(RulerTest, NotificationsRereadOnlyWhatMayHaveChanged) {
    Attach();
    QSNotificationCenter& center = QSNotificationCenter::The();
    // Kept to compare addresses later: a re-read with the same stops must keep the tab objects,
    // not build equal ones.
    const QSRulerTab* firstTab = mRuler.GetTabs()[0].get();

    // Attaching may have asked for redraws, so counting starts here.
    mRuler.mRedraws = 0;
    center.PostNotification("Selection Changed", &mClient);
    EXPECT_EQ(mRuler.mRedraws, 0) << "an unchanged description changes nothing";

    center.PostNotification("Undo Occurred", &mClient);
    EXPECT_EQ(mRuler.mRedraws, 1) << "an undo always re-reads";
    EXPECT_EQ(mRuler.GetTabs()[0].get(), firstTab) << "same stops keep their tabs";

    // The ruler does not see these changes until the post below makes it read the client again.
    mClient.mDesc.SetLeftIndent(72);
    mClient.mStops.pop_back();
    center.PostNotification("Selection Changed", &mClient);
    EXPECT_DOUBLE_EQ(mRuler.GetMarker(QSRulerMarginMarker::kLeftIndent).GetPosition(), 1.0);
    EXPECT_EQ(mRuler.GetTabs().size(), 1u);

    // Another text's posts are not this ruler's, and a hidden ruler waits.
    FakeRulerClient other;
    // From here the client says 36, half an inch. The ruler must still show 1.0 at the end, since
    // one post has another sender and the other comes while the ruler is hidden.
    mClient.mDesc.SetLeftIndent(36);
    center.PostNotification("Selection Changed", &other);
    mRuler.mVisible = false;
    center.PostNotification("Selection Changed", &mClient);
    EXPECT_DOUBLE_EQ(mRuler.GetMarker(QSRulerMarginMarker::kLeftIndent).GetPosition(), 1.0);
}

// Reports its own end, which is how a discarded event shows.
class WatchedEvent : public QSDelayedEvent {
public:
    // A delay of 60000 ms, so the event cannot come due during the test and can only end by being
    // discarded.
    WatchedEvent(std::string name, bool& gone)
        : QSDelayedEvent(std::move(name), 60000), mGone(gone) {}
    ~WatchedEvent() override { mGone = true; }

private:
    bool& mGone;
};

TEST(QSRulerLifetimeTest, DestructionCancelsTheRulersDelayedEvents) {
    // Declared before the manager's holder so that the fake factory outlives it.
    ScopedFake<QSPeriodicActionFactory, FakePeriodicActionFactory> timers;
    ScopedService<QSDelayedEventQueueMgr> events;
    bool rulerEventGone = false;
    bool otherEventGone = false;
    std::unique_ptr<QSDelayedEvent> rulerEvent =
        std::make_unique<WatchedEvent>(QSRuler::kEventName, rulerEventGone);
    std::unique_ptr<QSDelayedEvent> otherEvent =
        std::make_unique<WatchedEvent>("Other Event", otherEventGone);
    QSDelayedEventQueueMgr::Instance()->AddEvent(rulerEvent);
    QSDelayedEventQueueMgr::Instance()->AddEvent(otherEvent);
    // Empty pointers mean that the manager took both events, so from here it alone decides when
    // they end.
    ASSERT_FALSE(rulerEvent || otherEvent) << "both are pending";

    FakeRulerClient client;
    {
        FakeRuler ruler;
        ruler.SetClient(&client, true);
        // A drag still running when the ruler goes leaves nothing behind.
        ruler.HandleMouseDown(At(Px(5), kTabY));
    }
    EXPECT_TRUE(rulerEventGone);
    // Only the queue with the ruler's own event name is cancelled; events of others stay pending.
    EXPECT_FALSE(otherEventGone);
    // The ruler is gone, so this post would reach a destroyed object if the ruler had not stopped
    // listening.
    QSNotificationCenter::The().PostNotification("Selection Changed", &client);
    // Ends the other event while its flag still exists. Its destructor writes through a reference
    // to a local of this test, so it must not stay pending after the test.
    QSDelayedEventQueueMgr::Instance()->RemoveQueue("Other Event");
}

} // namespace
