/*
 * Checks the panel that names the strip's lanes: its titles and tips, its width, and where a title
 * sits within a lane. Lane rects are taken from the board, which the panel does not keep alive, so
 * its answers change once the board is gone.
 */
#include "board/rozovedo/QSRozovEdoPanel.h"

#include "board/rozovedo/QSRozovEdoDisplayBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using Rect = QSGenericRect<int>;

// Lane 0 is the deepest level and is indented by four spaces, lane 1 by two, lane 2 by none. An
// index outside 0 to 2 gives an empty lane instead of failing.
TEST(RozovEdoPanel, NamesTheThreeLanesIndentedByLevelWithTheirTips) {
    auto board = std::make_shared<QSRozovEdoDisplayBoard>();
    const QSRozovEdoPanel panel(board);
    ASSERT_EQ(panel.GetLanes().size(), 3u);
    EXPECT_EQ(panel.GetLane(0).mTitle, "    Script");
    EXPECT_EQ(panel.GetLane(1).mTitle, "  Outline 2");
    EXPECT_EQ(panel.GetLane(2).mTitle, "Outline 1");
    EXPECT_EQ(panel.GetLane(0).mToolTip, "Actual script content");
    EXPECT_EQ(panel.GetLane(1).mToolTip, "Sub level");
    EXPECT_EQ(panel.GetLane(2).mToolTip, "Top level");
    EXPECT_EQ(panel.GetLane(3).mToolTip, "");
    EXPECT_EQ(panel.GetLane(-1).mTitle, "");
}

TEST(RozovEdoPanel, IsSeventyWideWhileTheBoardLivesAndTakesItsLanes) {
    auto board = std::make_shared<QSRozovEdoDisplayBoard>();
    board->SetDisplayArea({0, 0, 0, 75});
    const QSRozovEdoPanel panel(board);
    EXPECT_EQ(panel.GetWidth(), 70);
    EXPECT_EQ(panel.GetLaneRect(1),
              Rect(0, board->GetLaneRect(1).y, 70, board->GetLaneRect(1).height));
    // This drops the last owner, since the panel holds no share in the board. The lane rect then
    // turns empty, and the width comes from the widest title plus 16.
    board.reset();
    EXPECT_EQ(panel.GetLaneRect(1), Rect(0, 0, 0, 0));
    EXPECT_EQ(panel.GetWidth(), 16 + std::max({panel.GetLane(0).mExtent.width,
                                                panel.GetLane(1).mExtent.width,
                                                panel.GetLane(2).mExtent.width}));
}

// The lane starts at y 10. In 14 the title is centred at 10 + (14 - 12) / 2 = 11; in 16 the offset
// of 4 and the title's 12 fill the lane exactly, giving 14. No board is needed, as the lane is
// passed in.
TEST(RozovEdoPanel, ATitleMovesNearTheLanesTopOnlyWithRoomAboveAndBelow) {
    const QSRozovEdoPanel panel(std::weak_ptr<QSRozovEdoDisplayBoard>{});
    struct Case {
        int laneHeight;
        int top;
    };
    // A title 12 high: centred in 14 (1 above), 4 from the top in 16 and in 30.
    const Case cases[] = {{14, 11}, {16, 14}, {30, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laneHeight);
        const Rect r = panel.GetTitleRect({40, 12}, {0, 10, 70, c.laneHeight});
        EXPECT_EQ(r, Rect(8, c.top, 40, 16));
    }
}

} // namespace
