/*
 * Checks how other writers' carets are drawn on a page: a bar two units wide at the end of the
 * writer's selection, in that writer's colour, kept inside the page, and absent when there is
 * nothing to draw it from. The fixture lays out a short text, puts users into a fake session and
 * draws under the engine lock into a recording device. The tests then compare the recorded fills
 * with the geometry the engine gives for the same offset.
 */
#include "collabedit/carets/QSCollabCarets.h"

#include "engine/display/PgEngineSelectionDisplay.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "support/core/FakeCollabController.h"
#include "support/engine/LayoutTestRecord.h"

namespace {

// One page (top 0, left 0, bottom 48, right 60) holding "abc def".
class QSCollabCaretsTest : public LayoutTestRecord {
protected:
    QSCollabCaretsTest() {
        SetPage({0, 0, 48, 60});
        Insert(0, "abc def");
        LayOut();
    }
    void Select(std::uint64_t id, std::int32_t start, std::int32_t end) {
        QSSessionUser user;
        user.name = "Jo";
        user.color = QSColor::kBlue;
        user.selections[0] = QSUserSelection{start, end, true};
        session->users[id] = user;
    }
    // Asks the engine itself where a caret at this offset stands, so the expected values follow
    // the layout instead of being fixed numbers. The point starts zeroed, hence the flag that has
    // its position worked out.
    pg_device_rect CaretAt(std::int64_t offset) {
        return Locked([&](rozav_rec* rec) {
            t_select point{};
            point.offset = offset;
            point.flags = kPgSelectRecompute;
            return PgEngineCaretGeometry(rec, &point);
        });
    }
    void DrawCaret(std::uint64_t id) {
        Locked([&](rozav_rec* rec) {
            DrawWriterCaret(rec, id);
            return 0;
        });
    }

    ScopedCollabController session;
};

} // namespace

TEST_F(QSCollabCaretsTest, AWritersCaretIsABarAtTheEndOfTheSelectionInTheWritersColour) {
    Select(7, 1, 3);
    mDevice.ClearDrawing();
    DrawCaret(7);
    ASSERT_EQ(mDevice.mFills.size(), 1u);
    // The selection runs from 1 to 3, so the bar is compared with offset 3, not 1.
    const pg_device_rect expected = CaretAt(3);
    const pg_device_rect& bar = mDevice.mFills[0];
    EXPECT_DOUBLE_EQ(bar.left, expected.left);
    EXPECT_DOUBLE_EQ(bar.right - bar.left, 2);
    EXPECT_DOUBLE_EQ(bar.top, expected.top);
    EXPECT_DOUBLE_EQ(bar.bottom, expected.bottom);
    EXPECT_GT(bar.bottom, bar.top);
    const color_value blue = ToRozavColor(QSColor::kBlue);
    EXPECT_EQ(mDevice.mFillColors[0].red, blue.red);
    EXPECT_EQ(mDevice.mFillColors[0].blue, blue.blue);

    Select(8, 0, 0);
    mDevice.ClearDrawing();
    DrawCaret(8);
    ASSERT_EQ(mDevice.mFills.size(), 1u);
    EXPECT_DOUBLE_EQ(mDevice.mFills[0].bottom - mDevice.mFills[0].top,
                     CaretAt(0).bottom - CaretAt(0).top) << "offset 0 takes its own style";
}

TEST_F(QSCollabCaretsTest, ABarPastThePagesRightEdgeIsDrawnOneUnitInside) {
    mDevice.ClearDrawing();
    Locked([&](rozav_rec* rec) {
        t_select point{};
        point.offset = 7;
        point.flags = kPgSelectRecompute;
        PgEngineCaretGeometry(rec, &point); // locates the point
        // Set after the geometry call, so that call cannot replace it. 1000 lies far beyond the
        // right edge of 60, and the bar comes back to 60 - 1 = 59.
        point.caret_h = 1000;
        DrawCaretBar(rec, &point, 0, ToRozavColor(QSColor::kRed));
        return 0;
    });
    ASSERT_EQ(mDevice.mFills.size(), 1u);
    EXPECT_DOUBLE_EQ(mDevice.mFills[0].left, 59) << "the page ends at 60";
}

TEST_F(QSCollabCaretsTest, NothingIsDrawnForAnUnknownWriterAnUnsetSelectionOrWithoutADevice) {
    Select(7, 1, 3);
    QSSessionUser unset;
    unset.name = "Al";
    unset.color = QSColor::kGreen;
    session->users[9] = unset;
    mDevice.ClearDrawing();
    DrawCaret(8);
    DrawCaret(9);
    EXPECT_TRUE(mDevice.mFills.empty());
    // Writer 7 has a valid selection, so from here on the device, and then the session, is the
    // reason that nothing is drawn.
    mDevice.mCanDraw = false;
    DrawCaret(7);
    EXPECT_TRUE(mDevice.mFills.empty());
    mDevice.mCanDraw = true;
    session.Drop();
    DrawCaret(7);
    EXPECT_TRUE(mDevice.mFills.empty()) << "no session";
}
