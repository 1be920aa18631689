/*
 * Draws carets on a recording test device and counts the bars filled there. Other writers' carets
 * are drawn for a range of one line and depend on the session's users, while the local caret
 * follows a show, hide or toggle verb and keeps a flag in the record. The drawing is cleared
 * before a step whose bars are counted, since the device goes on collecting.
 */
#include "collabedit/carets/QSCollabCaretHooks.h"

#include "engine/display/PgEngineSelectionDisplay.h"
#include "enginetext/bridge/QSRozavConversions.h"
#include "support/core/FakeCollabController.h"
#include "support/engine/LayoutTestRecord.h"

namespace {

// "abc def" on one line of one page; writer 1 is the local one, in red.
class QSCollabCaretHooksTest : public LayoutTestRecord {
protected:
    QSCollabCaretHooksTest() {
        SetPage({0, 0, 48, 60});
        Insert(0, "abc def");
        LayOut();
        // An inactive text shows no local caret, so the text is made active before any test runs.
        Locked([](rozav_rec* rec) {
            rec->state_flags |= kPgStateActive;
            return 0;
        });
        session->sessionID = 1;
        AddWriter(1, QSColor::kRed, QSUserSelection{0, 2, true});
    }
    // An entry with the same number is replaced, which lets a loop give writer 2 a new selection
    // for each case.
    void AddWriter(std::uint64_t id, const QSColor& color, const QSUserSelection& selection) {
        QSSessionUser user;
        user.name = "Writer " + std::to_string(id);
        user.color = color;
        user.selections[0] = selection;
        session->users[id] = user;
    }
    void DrawLine(std::int64_t start, std::int64_t end) {
        Locked([&](rozav_rec* rec) {
            DrawOtherWritersCarets(rec, start, end);
            return 0;
        });
    }
    void Cursor(std::int64_t verb) {
        Locked([&](rozav_rec* rec) {
            // The hook takes a plain pointer, so the selection list stays locked for the whole
            // call.
            PgEngineLocked<t_select> selection(rec->select_list);
            DrawLocalCollabCaret(rec, selection.Get(), verb);
            return 0;
        });
    }
    bool CaretShown() {
        return Locked([](rozav_rec* rec) { return (rec->attributes & kPgAttrCaretShown) != 0; });
    }

    ScopedCollabController session;
};

} // namespace

TEST_F(QSCollabCaretHooksTest, ALineShowsTheCaretsOfTheOtherWritersWhoseSelectionEndsOnIt) {
    struct Case {
        const char* name;
        QSUserSelection selection;
        std::int64_t lineStart;
        std::int64_t lineEnd;
        std::size_t bars;
    };
    const Case cases[] = {
        {"the end inside the line", {1, 3, true}, 0, 7, 1},
        {"the end on the line's start", {0, 0, true}, 0, 7, 1},
        {"the end on the line's end", {5, 7, true}, 0, 7, 1},
        {"the end on an earlier line", {1, 3, true}, 4, 7, 0},
        {"a start on the line does not count", {4, 7, true}, 0, 3, 0},
        {"no selection recorded", {}, 0, 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddWriter(2, QSColor::kBlue, c.selection);
        mDevice.ClearDrawing();
        DrawLine(c.lineStart, c.lineEnd);
        ASSERT_EQ(mDevice.mFills.size(), c.bars);
        if (c.bars == 1) {
            EXPECT_EQ(mDevice.mFillColors[0].blue, ToRozavColor(QSColor::kBlue).blue);
        }
    }
}

TEST_F(QSCollabCaretHooksTest, TheLocalWriterAndAWriterOutsideASessionGetNoBarFromTheLine) {
    AddWriter(2, QSColor::kBlue, QSUserSelection{3, 3, true});
    // Makes writer 2 the local one, so the single bar has to be the red one of writer 1.
    session->sessionID = 2;
    mDevice.ClearDrawing();
    DrawLine(0, 7);
    ASSERT_EQ(mDevice.mFills.size(), 1u) << "only writer 1, who is not local now";
    EXPECT_EQ(mDevice.mFillColors[0].red, ToRozavColor(QSColor::kRed).red);

    session->connected = false;
    mDevice.ClearDrawing();
    DrawLine(0, 7);
    EXPECT_TRUE(mDevice.mFills.empty());
}

TEST_F(QSCollabCaretHooksTest, TheLocalCaretIsABarInTheWritersColourThatHidingRedraws) {
    mDevice.ClearDrawing();
    Cursor(kPgCursorShow);
    ASSERT_EQ(mDevice.mFills.size(), 1u);
    EXPECT_EQ(mDevice.mFillColors[0].green, ToRozavColor(QSColor::kRed).green);
    EXPECT_TRUE(mDevice.mInverted.empty()) << "a coloured bar is never inverted";
    EXPECT_TRUE(CaretShown());

    mDevice.ClearDrawing();
    // The caret is shown at this point, so the toggle hides it and adds no bar. The next toggle
    // shows it again.
    Cursor(kPgCursorToggle);
    EXPECT_FALSE(CaretShown());
    EXPECT_TRUE(mDevice.mFills.empty());
    Cursor(kPgCursorToggle);
    EXPECT_TRUE(CaretShown());
    Cursor(kPgCursorHide);
    EXPECT_FALSE(CaretShown());
    EXPECT_TRUE(mDevice.mInverted.empty());

    // With the flag cleared, even an explicit request to show the caret is ignored.
    Locked([](rozav_rec* rec) {
        rec->state_flags &= ~kPgStateActive;
        return 0;
    });
    mDevice.ClearDrawing();
    Cursor(kPgCursorShow);
    EXPECT_TRUE(mDevice.mFills.empty()) << "an inactive text shows no caret";
    EXPECT_FALSE(CaretShown());
}

TEST_F(QSCollabCaretHooksTest, NoCaretIsDrawnWhileItIsSuppressed) {
    Locked([](rozav_rec* rec) {
        // The other tests call the hook directly. Here it is installed in the record, so that
        // PgEngineDrawCaret() decides whether it is reached.
        rec->hooks.cursor_hook = DrawLocalCollabCaret;
        return 0;
    });
    {
        const PgEngineCaretSuppression suppressed(mRecord);
        mDevice.ClearDrawing();
        PgEngineDrawCaret(mRecord, kPgCursorShow);
        EXPECT_TRUE(mDevice.mFills.empty());
        EXPECT_FALSE(CaretShown());
    }
    PgEngineDrawCaret(mRecord, kPgCursorShow);
    // The drawing was last cleared inside the block, so a single bar also shows that the end of
    // the suppression draws none by itself.
    EXPECT_EQ(mDevice.mFills.size(), 1u) << "drawn again once the command is applied";
}
