/*
 * Checks the strip's zoom levels, scroll limits and double clicks. At level 100 the strip is 2000
 * pixels wide however many pages it covers, so the page count decides the width of an eighth and
 * the view's width decides the lowest level. The tests set both through Strip before they ask for
 * a level, since the limits are worked out from them. Double clicks are followed through the
 * notification center, where an observer counts the requests to show a card.
 */
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "core/app/QSApp.h"
#include "core/events/QSMouseEvent.h"
#include "core/lists/QSListItem.h"
#include "core/notify/QSBoardMessages.h"
#include "core/notify/QSNotification.h"
#include "core/notify/QSNotificationCenter.h"
#include "core/notify/QSObserver.h"
#include "support/board/RozovEdoBoard.h"

#include <gtest/gtest.h>

#include <string>

using qs::test::RozovEdoTest;

class RozovEdoZoomTest : public RozovEdoTest {
protected:
    // The strip over the pages, shown in a view of the width.
    void Strip(int pages, int viewWidth) {
        // The length is set before RefreshItems so that the strip is built over the right number
        // of eighths. The view's width is held by the delegate, which is where the strip learns
        // what is visible.
        mScript.SetTargetScriptLength(pages);
        mStrip->RefreshItems();
        mStrip->SetDisplayArea({0, 0, 0, 75});
        mStripDelegate->mVisibleArea = {true, {0, 0, viewWidth, 75}};
    }
};

TEST_F(RozovEdoZoomTest, ARequestedLevelIsWidenedToTheViewOrRefusedWhenAnEighthGrowsPast30) {
    struct Case {
        const char* name;
        int pages;
        int view;
        double from;
        double asked;
        double level;
    };
    // Each expected level follows from the 2000 pixels at 100. Taken: 4000 pixels over 960 eighths
    // is about 4.2 each, well under 30. Fit: a view of 1500 needs 1500 / 2000, or 75. Refused:
    // 4000 pixels over 80 eighths is 50 each.
    const Case cases[] = {
        {"taken", 120, 1000, 100, 200, 200},
        // 20 pages at 50 % are 1000 pixels, narrower than the view of 1500.
        {"fit to the view's width", 20, 1500, 100, 50, 75},
        // 10 pages at 200 % give eighths of 50 pixels: the level stays.
        {"an eighth past 30 pixels", 10, 500, 100, 200, 100},
        {"a level of 0 keeps the level", 120, 0, 100, 0, 100},
        {"a negative level keeps the level", 120, 0, 100, -50, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Strip(c.pages, c.view);
        // The strip is shared by the cases and keeps its level, so each one first goes back to its
        // own starting level.
        mStrip->SetZoomLevel(c.from);
        mStrip->SetZoomLevel(c.asked);
        EXPECT_DOUBLE_EQ(mStrip->GetZoomLevel(), c.level);
    }
}

TEST_F(RozovEdoZoomTest, TheDelegatesHearOfEveryRequestAndTheStripIsLaidOutAtTheNewWidth) {
    Strip(120, 1000);
    mStrip->SetZoomLevel(200);
    const std::vector<std::string> calls = mStripDelegate->Calls("will zoom");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "will zoom 200");
    // Only the last call of each kind is compared, since setting up the strip may have made
    // others.
    EXPECT_EQ(mStripDelegate->Calls("zoomed from").back(), "zoomed from 100");
    // Eighth 960 is the end of 120 pages, so its place is the full width: 2000 pixels doubled.
    EXPECT_EQ(mStrip->EighthToX(960), 4000);
    EXPECT_NEAR(mStrip->GetPixelsPerPage(), 4000.0 / 120, 1e-3);
}

TEST_F(RozovEdoZoomTest, TheViewShowsTheWidthOfAnEighth) {
    Strip(20, 1000);
    ASSERT_EQ(mStrip->GetEighthCount(), 160u);
    // 2000 pixels over 160 eighths make 12.5 pixels for each; the next line takes the same value
    // back to the level.
    EXPECT_DOUBLE_EQ(mStrip->ZoomLevelToViewValue(100), 12.5);
    EXPECT_DOUBLE_EQ(mStrip->ZoomLevelFromViewValue(12.5), 100);
    // The view of 1000 pixels is half of the 2000, so below 50 the strip would no longer fill it.
    EXPECT_DOUBLE_EQ(mStrip->GetMinZoomLevel(), 50);
    // The level at which an eighth reaches 30 pixels: 160 * 30 = 4800 pixels, or 240.
    EXPECT_DOUBLE_EQ(mStrip->GetMaxZoomLevel(), 160 * 30 * 100 / 2000.0);
    // A strip that was given no script still has to answer with usable numbers.
    QSRozovEdoDisplayBoard empty;
    EXPECT_DOUBLE_EQ(empty.ZoomLevelToViewValue(100), 5);
    EXPECT_DOUBLE_EQ(empty.GetMaxZoomLevel(), 30);
}

TEST_F(RozovEdoZoomTest, TheStripScrollsOnlySidewaysAndStopsAtItsEnds) {
    Strip(120, 1000);
    // The answer is the part of the requested move that is possible: from x 30 only 30 of the 50
    // pixels are left before the start.
    EXPECT_DOUBLE_EQ(mStrip->ClampScrollLeft({30, 0, 1000, 75}, -50), -30);
    EXPECT_DOUBLE_EQ(mStrip->ClampScrollLeft({300, 0, 1000, 75}, -50), -50);
    // The view's right edge stands at 1900 of 2000, so 100 of the 500 remain.
    EXPECT_DOUBLE_EQ(mStrip->ClampScrollRight({900, 0, 1000, 75}, 500), 100);
    EXPECT_DOUBLE_EQ(mStrip->ClampScrollRight({0, 0, 1000, 75}, 500), 500);
    EXPECT_DOUBLE_EQ(mStrip->ClampScrollUp({0, 0, 1000, 75}, -20), 0);
    EXPECT_DOUBLE_EQ(mStrip->ClampScrollDown({0, 0, 1000, 75}, 20), 0);
    // Axis 3 cannot be switched on, and asking for it must not switch on axis 0 or 1 either.
    mStrip->SetScrollAxisEnabled(3, true);
    EXPECT_FALSE(mStrip->IsScrollAxisEnabled(0));
    EXPECT_FALSE(mStrip->IsScrollAxisEnabled(1));
    EXPECT_FALSE(mStrip->IsScrollAxisEnabled(3));
    mStrip->SetScrollAxisEnabled(0, true);
    EXPECT_TRUE(mStrip->IsScrollAxisEnabled(0));
    EXPECT_TRUE(mStrip->CanAutoScroll());
}

namespace {

// Counts the requests to show a card on the Ruru Rired.
class ShowCounter : public QSObserver {
public:
    // The center is given this object's address, so the destructor has to take it out again before
    // the address goes stale.
    ShowCounter() {
        QSNotificationCenter::The().AddObserver(this, QSUpdateBoardMessage::kName, nullptr);
    }
    ~ShowCounter() override { QSNotificationCenter::The().RemoveObserver(this, ""); }
    void Notify(const QSNotification& notification) override {
        // The cast gives null for a message of another type, and board updates other than a
        // request to show a card are passed over.
        const auto* message = dynamic_cast<const QSUpdateBoardMessage*>(notification.GetMessage());
        if (message != nullptr && message->GetUpdate() == QSBoardMessageTexts::kShowBoardItem)
            ++mCount;
    }
    int mCount = 0;
};

} // namespace

TEST_F(RozovEdoZoomTest, ADoubleClickShowsABeatAndLeavesAnOutlineCardWithoutItsParagraphs) {
    Strip(120, 1000);
    std::shared_ptr<QSListItem> beat = Beat(10, 2);
    mStrip->AddBeatCard(beat);
    // The card needs its place before its rectangle is read for the point to click.
    mStrip->LayoutItem(*beat);
    const QSGenericRect<int> r = mStrip->FindItem(beat->GetUUID())->GetRect();
    const QSGenericPoint<int> inside{r.x + r.width / 2, r.y + r.height / 2};
    ShowCounter shown;
    mStrip->MouseDoubleClick(QSMouseEvent(false, false, false, 0, 2, inside, 0), beat);
    EXPECT_EQ(shown.mCount, 1);
    // An outline card whose Ruru Rired item covers no paragraphs is no beat to show.
    const std::shared_ptr<QSListItem> outline = mScript.CreateListItem(2, QSUUIDTools::Generate());
    outline->GetAttributeValue(QSListItemKeys::kPrincipal)->SetValue(Beat(12, 1));
    mStrip->AddBeatCard(outline);
    // Proves the outline has a card, so that the unchanged count below comes from its principal
    // and not from a missing card.
    ASSERT_NE(mStrip->FindItem(outline->GetUUID()), nullptr);
    mStrip->MouseDoubleClick(QSMouseEvent(false, false, false, 0, 2, inside, 0), outline);
    EXPECT_EQ(shown.mCount, 1);
    // Empty space outside the ruler does nothing.
    mStrip->MouseDoubleClick(QSMouseEvent(false, false, false, 0, 2, {1900, 70}, 0), nullptr);
    EXPECT_EQ(shown.mCount, 1);
    EXPECT_FALSE(mStrip->GetSceneIndexAtPoint({1900, 70}).has_value());
}
