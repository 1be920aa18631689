/*
 * Checks when the caret and the highlight of a selection are drawn, and what idle time does for
 * them. Hooks installed in the record note blinks, caret verbs and highlights in variables at
 * namespace scope, which the tests compare with what they expect. A fake clock drives the
 * blinking, so time passes only when a test advances it. The fixture makes the record active
 * first, since an inactive one draws no highlight.
 */
#include "engine/display/PgEngineSelectionDisplay.h"

#include "engine/editing/PgEngineInsertText.h"
#include "engine/selection/PgEngineSelection.h"
#include "support/core/FakeClock.h"
#include "support/engine/LayoutTestRecord.h"

#include <vector>

namespace {

// Integer division makes a tick 16666 clock units, so 34 ticks are 566644.
constexpr uint64_t kTick = 1000000 / 60;
// These variables outlive a test, so they are emptied before use; otherwise blinks of an earlier
// test would be compared too.
std::vector<int64_t> gBlinks;
int gHighlightsDrawn = 0;

void RecordBlink(rozav_rec*, int64_t verb, int64_t) {
    gBlinks.push_back(verb);
}

std::vector<int64_t> gCursorVerbs;

void RecordCursor(rozav_rec*, t_select*, int64_t verb) {
    gCursorVerbs.push_back(verb);
}

} // namespace

class PgEngineSelectionDisplayTest : public LayoutTestRecord {
protected:
    PgEngineSelectionDisplayTest() {
        gBlinks.clear();
        Locked([](rozav_rec* rec) {
            rec->hooks.blink_hook = RecordBlink;
            return 0;
        });
        Insert(0, "text");
        PgEngineSetActive(mRecord);
    }

    // As a member it is initialised before the constructor's body runs, so the text is inserted
    // and the record made active in fake time.
    FakeClock mClock{1000 * kTick};
};

TEST_F(PgEngineSelectionDisplayTest, TheCaretBlinksAtMostOncePerThirtyFourTicks) {
    PgEngineIdle(mRecord);
    // Counted from the first idle call, the next three come after 10, 33 and 34 ticks: two report
    // verb 2, no blink yet, and the last reports verb 1.
    mClock.Advance(10 * kTick);
    PgEngineIdle(mRecord);
    mClock.Advance(23 * kTick);
    PgEngineIdle(mRecord);
    mClock.Advance(1 * kTick);
    PgEngineIdle(mRecord);
    EXPECT_EQ(gBlinks, (std::vector<int64_t>{1, 2, 2, 1}));
    // Each blink toggled the caret.
    EXPECT_FALSE(PgEngineIsCaretShown(mRecord));
}

TEST_F(PgEngineSelectionDisplayTest, IdleInsertsTheKeysThatWaited) {
    Locked([](rozav_rec* rec) {
        rec->hooks.key_insert_hook = [](rozav_rec*, const uint16_t*, int64_t, int64_t) {
            return int64_t(1);
        };
        return 0;
    });
    PgEngineSetSelection(mRecord, 4, 4, 0, false);
    const uint16_t key = '!';
    // The draw mode of 1 in the last argument matters: with 0 the key would go in at once,
    // whatever the hook answers.
    PgEngineInsertText(mRecord, &key, 1, -1, 0, 0, 1);
    EXPECT_EQ(Text(), u"text");
    EXPECT_TRUE(PgEngineIdle(mRecord));
    EXPECT_EQ(Text(), u"text!");
}

TEST_F(PgEngineSelectionDisplayTest, ActivationShowsTheCaretAndDeactivationTakesItDown) {
    PgEngineSetActiveStates(mRecord, 2, 2, true);
    EXPECT_FALSE(PgEngineIsCaretShown(mRecord));
    int64_t highlight = 0;
    int64_t caret = 0;
    PgEngineGetActiveStates(mRecord, &highlight, &caret);
    EXPECT_EQ(highlight, 2);
    EXPECT_EQ(caret, 2);
    // An inactive caret is never drawn.
    PgEngineDrawCaret(mRecord, kPgCursorShow);
    EXPECT_FALSE(PgEngineIsCaretShown(mRecord));
    PgEngineSetActiveStates(mRecord, 1, 1, true);
    EXPECT_TRUE(PgEngineIsCaretShown(mRecord));
    // A caret state of 0 takes the caret down just as 2 does.
    PgEngineSetActiveStates(mRecord, 2, 0, true);
    EXPECT_FALSE(PgEngineIsCaretShown(mRecord));
}

// A found or misspelt word stays in sight while a tool window has the keys: the highlight of a
// range is drawn whatever its activity, and only outside an active record is nothing drawn.
TEST_F(PgEngineSelectionDisplayTest, ARangeIsHighlightedWhetherItsTextIsActiveOrNot) {
    Locked([](rozav_rec* rec) {
        rec->hooks.draw_hilite_hook = [](rozav_rec*, mem_block*) { ++gHighlightsDrawn; };
        return 0;
    });
    PgEngineSetSelection(mRecord, 1, 3, 0, false);
    const struct Case {
        const char* what;
        int64_t highlight;
        bool recordActive;
        int drawn;
    } cases[] = {
        {"active", 1, true, 1},
        {"inactive", 2, true, 1},
        {"inactive record", 1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Zeroed before the states change, so a highlight drawn by the activation calls would
        // count too and break the expected number.
        gHighlightsDrawn = 0;
        PgEngineSetActiveStates(mRecord, c.highlight, c.highlight, false);
        if (c.recordActive)
            PgEngineSetActive(mRecord);
        else
            PgEngineSetInactive(mRecord);
        Locked([](rozav_rec* rec) {
            PgEngineShowSelection(rec, kPgCursorShow);
            return 0;
        });
        EXPECT_EQ(gHighlightsDrawn, c.drawn);
    }
}

TEST_F(PgEngineSelectionDisplayTest, ASuppressionWithinAnotherLeavesTheCaretSuppressed) {
    gCursorVerbs.clear();
    Locked([](rozav_rec* rec) {
        rec->hooks.cursor_hook = RecordCursor;
        return 0;
    });
    {
        // The inner suppression ends first and must put back the state it found, not simply allow
        // the caret again. The one verb expected at the end also shows that ending a suppression
        // sends none itself.
        const PgEngineCaretSuppression outer(mRecord);
        { const PgEngineCaretSuppression inner(mRecord); }
        PgEngineDrawCaret(mRecord, kPgCursorShow);
        EXPECT_TRUE(gCursorVerbs.empty());
    }
    PgEngineDrawCaret(mRecord, kPgCursorShow);
    EXPECT_EQ(gCursorVerbs, std::vector<int64_t>{kPgCursorShow});
}
