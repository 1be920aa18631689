/*
 * Checks how the board scrolls by itself while the pointer is held near the edge of the visible
 * part. The fixture presses the button once; each test then sets a tracking mode, calls
 * AutoScrollForPoint and reads the scroll calls noted by the recording delegate. Lasso and drag
 * use different steps, and a resize does not scroll on this board.
 */
#include "board/model/QSDisplayBoard.h"

#include "core/events/QSMouseEvent.h"
#include "support/board/BoardFixture.h"

#include <gtest/gtest.h>

using qs::test::BoardTest;
using qs::test::TestBoard;

namespace {

using Calls = std::vector<std::string>;

class BoardAutoScrollTest : public BoardTest {
protected:
    BoardAutoScrollTest() {
        mBoard = MakeBoard(mDelegate);
        mBoard->SetDisplayArea({0, 0, 2000, 2000});
        mBoard->SetScrollAxisEnabled(3, true);
        // The press matters for the return value, which tells whether the button is down. The
        // calls it causes are cleared so they don't mix with the scrolls.
        mBoard->MouseDown(QSMouseEvent(false, false, false, 0, 1, {900, 800}, 0));
        mDelegate->mCalls.clear();
    }

    // The right edge is at 500 + 800 = 1300 and the bottom at 500 + 600 = 1100, so 1290 and 1090
    // are each 10 inside.
    static constexpr QSGenericRect<int> kVisible{500, 500, 800, 600};
    std::shared_ptr<RecordingBoardDelegate> mDelegate;
    std::shared_ptr<TestBoard> mBoard;
};

TEST_F(BoardAutoScrollTest, ALassoScrollsTowardsTheBandItIsInWithinThePlane) {
    struct Case {
        const char* name;
        QSGenericPoint<int> pointer;
        Calls scrolls;
    };
    const Case cases[] = {
        {"the right band", {1290, 900}, {"scroll 12,0"}},
        {"the left and bottom bands", {510, 1090}, {"scroll -12,12"}},
        {"the middle", {900, 800}, {}},
        {"beyond the visible part", {1400, 900}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mBoard->SetTrackingMode(QSDisplayBoard::kLasso);
        mBoard->BeginLassoSelection({900, 800});
        // Drops whatever starting the lasso has noted, so that the list holds the scrolls of this
        // case alone.
        mDelegate->mCalls.clear();
        EXPECT_TRUE(mBoard->AutoScrollForPoint(c.pointer, kVisible, nullptr));
        EXPECT_EQ(mDelegate->Calls("scroll"), c.scrolls);
    }
}

TEST_F(BoardAutoScrollTest, ALassoAtTheEdgeOfThePlaneScrollsNoFurther) {
    mBoard->SetTrackingMode(QSDisplayBoard::kLasso);
    mBoard->BeginLassoSelection({900, 800});
    // The plane ends 5 beyond the visible part on the right.
    mBoard->SetDisplayArea({0, 0, 1305, 2000});
    mDelegate->mCalls.clear();
    mBoard->AutoScrollForPoint({1290, 900}, kVisible, nullptr);
    // The usual lasso step of 12 is cut to the 1305 - 1300 = 5 that are left.
    EXPECT_EQ(mDelegate->Calls("scroll"), Calls{"scroll 5,0"});
}

TEST_F(BoardAutoScrollTest, ADragMovesOnWithTheScroll) {
    mBoard->SetTrackingMode(QSDisplayBoard::kDragging);
    mBoard->SetLastDragPoint({1200, 900});
    EXPECT_TRUE(mBoard->AutoScrollForPoint({1290, 900}, kVisible, nullptr));
    EXPECT_EQ(mDelegate->Calls("scroll"), Calls{"scroll 30,0"});
    // The content moves under a still pointer, so the drag point is the pointer plus the scroll,
    // 1290 + 30 = 1320. Left at 1290, the next drag would count the scroll as pointer movement.
    EXPECT_EQ(mBoard->GetLastDragPoint(), (QSGenericPoint<int>{1320, 900}));
    // Outside every band nothing moves.
    mDelegate->mCalls.clear();
    mBoard->AutoScrollForPoint({900, 800}, kVisible, nullptr);
    EXPECT_TRUE(mDelegate->Calls("scroll").empty());
}

TEST_F(BoardAutoScrollTest, AResizeScrollsOnlyOnABoardThatCanAutoScroll) {
    mBoard->SetTrackingMode(QSDisplayBoard::kResizing);
    // The same point scrolls by 12 in a lasso.
    mBoard->AutoScrollForPoint({1290, 900}, kVisible, nullptr);
    EXPECT_TRUE(mDelegate->Calls("scroll").empty());
}

TEST_F(BoardAutoScrollTest, TheAnswerIsWhetherTheButtonIsStillDown) {
    mBoard->SetTrackingMode(QSDisplayBoard::kLasso);
    mBoard->MouseUp(QSMouseEvent(false, false, false, 0, 1, {900, 800}, 0));
    // The mode is still a lasso here, so the answer must come from the button and not from the
    // mode.
    EXPECT_FALSE(mBoard->AutoScrollForPoint({900, 800}, kVisible, nullptr));
}

} // namespace
