/*
 * Pins down the strip's geometry in exact pixels: how a target length becomes eighths, how a
 * height becomes lanes and a ruler, and how goals become card frames. Every strip here is 2000
 * pixels wide, and each page is cut into eight eighths whose mX values are the base for all
 * placing by page. Tests that place by page therefore set a target and refresh first, while those
 * on heights and lanes need just a display area.
 */
#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include "script/pages/QSLockedPageMgr.h"
#include "script/text/QSSPText.h"
#include "support/board/RozovEdoBoard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using qs::test::RozovEdoTest;

namespace {

using Rect = QSGenericRect<int>;

class RozovEdoLayoutTest : public RozovEdoTest {
protected:
    // The strip over the target length in pages, the script's one page within it.
    void Target(int pages) {
        mScript.SetTargetScriptLength(pages);
        mStrip->RefreshItems();
    }
};

// 120 pages of 8 make 960 eighths. Page indexes count from 0 and page numbers from 1, and a label
// is held by the first eighth of a page alone.
TEST_F(RozovEdoLayoutTest, EighthsRunToTheTargetLengthWithARunningSingleStepSum) {
    Target(120);
    const std::vector<QSRozovEdoEighth>& eighths = mStrip->GetEighths();
    ASSERT_EQ(eighths.size(), 960u);
    EXPECT_EQ(mStrip->GetPageMarks().size(), 960u);
    // Divided in single precision and only then widened. The positions are compared for exact
    // equality, so the sum has to be built by the same repeated adding; k * step could differ in
    // the last bits.
    const double step = static_cast<double>(2000.0f / 960.0f);
    double x = 0;
    for (std::size_t k = 0; k < eighths.size(); ++k) {
        ASSERT_EQ(eighths[k].mX, x) << k;
        ASSERT_EQ(eighths[k].mEighthIndex, static_cast<int>(k));
        ASSERT_EQ(eighths[k].mPageIndex, k / 8);
        ASSERT_EQ(eighths[k].mPageNumber, static_cast<int64_t>(k / 8 + 1));
        ASSERT_EQ(eighths[k].mLabel.empty(), k % 8 != 0) << k;
        x += step;
    }
    EXPECT_EQ(eighths[8].mLabel, "2");
    EXPECT_NEAR(mStrip->GetPixelsPerPage(), 2000.0 / 120, 1e-4);
}

// The run for page 1 has two further pages after it, so three pages share index 0 and the second
// and third carry no label and count as inserted. The numbers go on through them, and the next
// page has index 4 and label 4. The total still equals the target, 6 pages.
TEST_F(RozovEdoLayoutTest, ALockedPagesFurtherPagesFollowItAndTheTargetsPagesAreNumbered) {
    QSPageRun first(0, 0, 0, "1");
    first.mRemovedAfter = 2;
    mScript.GetSPText()->PageNumbers().GetLockedPageMgr().SetPageRuns({first});
    Target(6);
    const std::vector<QSRozovEdoEighth>& eighths = mStrip->GetEighths();
    ASSERT_EQ(eighths.size(), 8u * 6u);
    struct Page {
        uint64_t index;
        std::string label;
        int64_t number;
        bool inserted;
    };
    const Page pages[] = {{0, "1", 1, false}, {0, "", 2, true},   {0, "", 3, true},
                          {4, "4", 4, false}, {5, "5", 5, false}, {6, "6", 6, false}};
    for (std::size_t page = 0; page < std::size(pages); ++page) {
        SCOPED_TRACE(page);
        const QSRozovEdoEighth& start = eighths[8 * page];
        EXPECT_EQ(start.mPageIndex, pages[page].index);
        EXPECT_EQ(start.mLabel, pages[page].label);
        EXPECT_EQ(start.mPageNumber, pages[page].number);
        EXPECT_EQ(start.mInsertedPage, pages[page].inserted);
        EXPECT_FALSE(start.mUnnumbered);
    }
    // A further page is never where an eighth is found.
    EXPECT_EQ(mStrip->EighthAt(static_cast<int>(eighths[12].mX) + 1), 7.0);
}

// A target of 2000000 is cut to 9999 pages, which gives 8 * 9999 = 79992 eighths and 9999 as the
// last page number.
TEST_F(RozovEdoLayoutTest, ATargetFromAFileCountsAtMostTheOffStripMark) {
    Target(2000000);
    EXPECT_EQ(mStrip->GetEighthCount(), 8u * 9999u);
    EXPECT_EQ(mStrip->GetPageMarks().back().mPageNumber, 9999);
}

// A board that was never refreshed has no eighths and zero pixels per page. The label step must
// still come out as 1, as 72 divided by that zero would give no usable step, and a placed item
// lands at the right end, x 2000, with no width.
TEST_F(RozovEdoLayoutTest, WithoutEighthsNothingIsPlacedByPage) {
    QSRozovEdoDisplayBoard loose;
    EXPECT_EQ(loose.GetEighthCount(), 0u);
    EXPECT_EQ(loose.GetPixelsPerPage(), 0.0);
    EXPECT_EQ(loose.GetItemRectForPage(2, 3), Rect(2000, 5, 0, 16));
    EXPECT_EQ(loose.GetLabelStep(), 1);
    EXPECT_EQ(loose.EighthAt(500), 0.0);
    EXPECT_FALSE(loose.RecalculateDisplayArea(-1));
}

// Both ends of the range are tested with their neighbours: 15 is kept, 16 and 74 become 75, and 75
// is kept. The width passed in, 10, is ignored in favour of 2000.
TEST_F(RozovEdoLayoutTest, AStripBetween16And74HighBecomes75) {
    struct Case {
        int height;
        int kept;
    };
    const Case cases[] = {{0, 0}, {15, 15}, {16, 75}, {50, 75}, {74, 75}, {75, 75}, {300, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        mStrip->SetDisplayArea({0, 0, 10, c.height});
        EXPECT_EQ(mStrip->GetDisplayArea(), Rect(0, 0, 2000, c.kept));
    }
    // The content area follows the same rule, so 20 becomes 75 here too.
    mStrip->SetContentArea({0, 0, 10, 20});
    EXPECT_EQ(mStrip->GetDisplayArea().height, 75);
}

// Counted from the bottom of 75: 15 pixels of reserve, the scene lane from 47 to 60, one pixel,
// the ruler from 30 to 46, then the two beat lanes from 0 to 26. Lanes 0, 1 and 2 hold levels 2, 3
// and 4. A lane index outside 0 to 2 gives an empty rect, and a point in the reserve gives the
// pair 0, 0.
TEST_F(RozovEdoLayoutTest, LanesStandAboveTheBottomReserveWithTheRulerAtopTheSceneLane) {
    mStrip->SetDisplayArea({0, 0, 0, 75});
    EXPECT_EQ(mStrip->GetRulerRect(), Rect(0, 30, 2000, 16));
    EXPECT_EQ(mStrip->GetLaneRect(0), Rect(0, 47, 2000, 13));
    EXPECT_EQ(mStrip->GetLaneRect(1), Rect(0, 13, 2000, 13));
    EXPECT_EQ(mStrip->GetLaneRect(2), Rect(0, 0, 2000, 13));
    EXPECT_EQ(mStrip->GetLaneRect(3), Rect(0, 0, 0, 0));
    EXPECT_EQ(mStrip->GetLaneRect(-1), Rect(0, 0, 0, 0));
    EXPECT_EQ(mStrip->LaneLevelAtPoint({10, 20}).first, 3);
    EXPECT_EQ(mStrip->LaneLevelAtPoint({10, 5}).first, 4);
    EXPECT_EQ(mStrip->LaneLevelAtPoint({10, 50}).first, 2);
    EXPECT_EQ(mStrip->LaneLevelAtPoint({10, 70}), std::make_pair(0, 0));
}

// A length of 0 is widened to one eighth. Level 7 has no lane, so the frame keeps its width but
// has no height, and goal 130 on a 120 page strip sits at x 2000 with no width. The structure
// point ignores the lanes: eighth 80 is at x 166, and its 16 pixels are centred there, from 158 to
// 174.
TEST_F(RozovEdoLayoutTest, BeatsSpanTheirGoalsInTheirLevelsLane) {
    Target(120);
    mStrip->SetDisplayArea({0, 0, 0, 75});
    const auto x = [this](int eighth) {
        return static_cast<int>(std::floor(mStrip->GetPageMarks()[eighth].mX));
    };
    struct Case {
        const char* name;
        double goal;
        double length;
        int level;
        QSListItemType kind;
        Rect frame;
    };
    const Case cases[] = {
        {"two pages in level 3", 10, 2, 3, 1, {x(80), 13, x(96) - x(80), 13}},
        {"no length spans an eighth", 10, 0, 3, 1, {x(80), 13, x(81) - x(80), 13}},
        {"level 4 takes the top lane", 1, 0.5, 4, 1, {x(8), 0, x(12) - x(8), 13}},
        {"a level of no lane", 1, 1, 7, 1, {x(8), 0, x(16) - x(8), 0}},
        {"past the strip", 130, 1, 3, 1, {2000, 13, 0, 13}},
        {"a structure point", 10, 1, 3, 4, {x(80) - 8, 0, 16, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<QSListItem> beat = Beat(c.goal, c.length, c.level, c.kind);
        // The beats stay on the strip from case to case, and several overlap at page 10. Each
        // still gets its full frame, so neighbours do not push one another aside.
        ASSERT_FALSE(mStrip->AddBeatCard(beat).is_nil());
        EXPECT_EQ(mStrip->FindItem(beat->GetUUID())->GetRect(), c.frame);
    }
}

// Negative eighths and NaN give -1, while 960 and anything beyond give the strip's right end. A
// fraction is dropped, so 8.9 stands where 8 does. The way back is held within 0 to 959 instead,
// so a pixel off either end still names an eighth.
TEST_F(RozovEdoLayoutTest, EighthsMapToPixelsAndBack) {
    Target(120);
    EXPECT_EQ(mStrip->EighthToX(-0.5), -1);
    EXPECT_EQ(mStrip->EighthToX(std::nan("")), -1);
    EXPECT_EQ(mStrip->EighthToX(960), 2000);
    EXPECT_EQ(mStrip->EighthToX(1e300), 2000);
    EXPECT_EQ(mStrip->EighthToX(8.9), static_cast<int>(std::floor(mStrip->GetPageMarks()[8].mX)));
    EXPECT_EQ(mStrip->EighthAt(mStrip->EighthToX(100)), 100.0);
    EXPECT_EQ(mStrip->EighthAt(-5), 0.0);
    EXPECT_EQ(mStrip->EighthAt(1000000), 959.0);
    EXPECT_EQ(mStrip->GetItemRectForPage(5, 8).x, mStrip->EighthToX(8) - 8);
    EXPECT_EQ(mStrip->GetItemRectForPage(4, 8), Rect(0, 0, 0, 0));
}

} // namespace
