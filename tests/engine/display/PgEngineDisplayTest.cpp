#include "engine/display/PgEngineDisplay.h"

#include "engine/display/PgEngineSelectionDisplay.h"
#include "engine/layout/PgEngineTabs.h"
#include "engine/selection/PgEngineSelection.h"
#include "support/engine/LayoutTestRecord.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Global because the hook is a plain function; the test that uses it has to clear it first.
std::vector<int64_t> gBackground;

void RecordBackground(rozav_rec*, int64_t phase, pg_port*, const rectangle*, int64_t) {
    gBackground.push_back(phase);
}

} // namespace

class PgEngineDisplayTest : public LayoutTestRecord {
protected:
    // A page 60 wide holds ten characters to a line and is too high for these texts to run out of
    // it. The record is made active because an inactive one draws nothing.
    PgEngineDisplayTest() {
        SetPage({0, 0, 100000, 60});
        PgEngineSetActive(mRecord);
    }
    // Covers the whole text, -1 standing for its end. Of the modes used here, 5 erases and then
    // draws, 9 draws between the background hooks without erasing, 3 draws without reaching below
    // the changed lines, and 0 draws nothing.
    int64_t Display(int64_t mode) {
        return Locked([&](rozav_rec* rec) {
            return PgEngineDisplay(rec, nullptr, 0, -1, nullptr, nullptr, mode, false);
        });
    }
};

TEST_F(PgEngineDisplayTest, TextLandsWhereItWasMeasured) {
    Insert(0, "ab\rcd");
    Display(5);
    ASSERT_EQ(mDevice.mRuns.size(), 2u);
    // Each line's baseline: its bottom less its descent; the paragraph end is not drawn.
    EXPECT_EQ(mDevice.mRuns[0].text, u"ab");
    EXPECT_EQ(mDevice.mRuns[0].h, 0);
    // The first line ends at 12 and the descent is 3, which gives 9; the second ends at 24, which
    // gives 21.
    EXPECT_EQ(mDevice.mRuns[0].v, 9);
    // One position more than there are characters: the last is the run's right edge.
    EXPECT_EQ(mDevice.mRuns[0].positions, (std::vector<float>{0, 6, 12}));
    EXPECT_EQ(mDevice.mRuns[1].text, u"cd");
    EXPECT_EQ(mDevice.mRuns[1].v, 21);
}

TEST_F(PgEngineDisplayTest, TheScrollPositionAndThePortOriginMoveTheText) {
    Insert(0, "ab\rcd");
    Locked([](rozav_rec* rec) {
        // Scrolling takes 12 off the vertical position and the origin adds 100, so the second
        // baseline goes from 21 to 109. Horizontally the origin's 50 is all that is added.
        rec->draw_scroll = {12, 0};
        rec->port.origin = {100, 50};
        return 0;
    });
    Display(5);
    // The last run is examined, so it doesn't matter whether the first line, scrolled out at the
    // top, is still drawn.
    ASSERT_FALSE(mDevice.mRuns.empty());
    EXPECT_EQ(mDevice.mRuns.back().text, u"cd");
    EXPECT_EQ(mDevice.mRuns.back().h, 50);
    EXPECT_EQ(mDevice.mRuns.back().v, 109);
}

TEST_F(PgEngineDisplayTest, AnInactiveRecordDrawsNothing) {
    Insert(0, "text");
    // The text is in place before the record goes inactive, so an empty device is due to the state
    // and not to a lack of text.
    PgEngineSetInactive(mRecord);
    EXPECT_EQ(Display(5), 0);
    EXPECT_TRUE(mDevice.mRuns.empty());
}

TEST_F(PgEngineDisplayTest, OutsideAPassTheLinesToDrawAreGatheredForTheView) {
    Insert(0, "ab\rcd\ref");
    PgEngineSetInactive(mRecord);
    // Makes one display call and takes what it gathered, so each case starts with nothing left
    // over from the one before.
    const auto gather = [&](int64_t from, int64_t to, int64_t mode) {
        Locked([&](rozav_rec* rec) {
            return PgEngineDisplay(rec, nullptr, from, to, nullptr, nullptr, mode, false);
        });
        rectangle area;
        const bool any = PgEngineTakeChangedArea(mRecord, &area);
        return std::pair(any, area);
    };
    // An expected strip always has the full width of the visible area; only its top and bottom
    // vary.
    const auto strip = [](int64_t top, int64_t bottom) {
        return std::pair(true, rectangle{top, 0, bottom, 60});
    };
    // {top, left, bottom, right}: the visible area is 60 wide, each line 12 high, and the ink of
    // a line may reach half a line past it.
    const struct Case {
        const char* what;
        int64_t from, to, mode;
        std::pair<bool, rectangle> gathered;
    } cases[] = {
        {"a change in one line draws over it", 3, 5, 3, strip(6, 30)},
        {"a change over two lines", 1, 4, 3, strip(0, 30)},
        {"at the end of the text, the last line", 8, -1, 3, strip(18, 42)},
        {"an erasing mode reaches the bottom of the visible area", 3, 5, 5, strip(6, 100000)},
        {"no drawing gathers nothing", 3, 5, 0, std::pair(false, rectangle{})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [any, area] = gather(c.from, c.to, c.mode);
        EXPECT_EQ(any, c.gathered.first);
        EXPECT_EQ(area.top, c.gathered.second.top);
        EXPECT_EQ(area.bottom, c.gathered.second.bottom);
        EXPECT_EQ(area.left, c.gathered.second.left);
        EXPECT_EQ(area.right, c.gathered.second.right);
    }
    EXPECT_TRUE(mDevice.mRuns.empty());

    // Two calls are gathered into one strip, taken once; the scroll moves it up.
    Locked([](rozav_rec* rec) {
        // The two calls reach over -6..18 and 18..42, together -6..42. A scroll of 6 moves that to
        // -12..36, and the top is cut to 0.
        rec->draw_scroll = {6, 0};
        PgEngineDisplay(rec, nullptr, 0, 1, nullptr, nullptr, 3, false);
        return PgEngineDisplay(rec, nullptr, 7, 8, nullptr, nullptr, 3, false);
    });
    rectangle area;
    ASSERT_TRUE(PgEngineTakeChangedArea(mRecord, &area));
    EXPECT_EQ(area.top, 0);
    EXPECT_EQ(area.bottom, 36);
    // Taking the area also empties it, so a second take finds nothing.
    EXPECT_FALSE(PgEngineTakeChangedArea(mRecord, &area));
}

TEST_F(PgEngineDisplayTest, HeldEditsGatherFromTheLineBeforeTheirParagraphDown) {
    // An edit may move all that comes after it, so the expected strips run down to the bottom of
    // the visible area.
    const auto strip = [](int64_t top) { return std::pair(true, rectangle{top, 0, 100000, 60}); };
    const std::pair<bool, rectangle> nothing(false, rectangle{});
    // Lines 12 high: "ab" from 0, "cd" from 12, "ef" from 24; the ink of a line may reach half a
    // line above it.
    const struct Case {
        const char* what;
        std::function<void()> edit;
        bool gather;
        std::pair<bool, rectangle> gathered;
    } cases[] = {
        {"typing in the last paragraph", [this] { Insert(7, "x"); }, true, strip(6)},
        {"a deletion in the second paragraph", [this] { Delete(3, 4); }, true, strip(0)},
        {"two edits, the later one higher up",
         [this] {
             Insert(7, "x");
             Insert(4, "y");
         },
         true, strip(0)},
        {"a new paragraph at the end", [this] { Insert(8, "\rgh"); }, true, strip(6)},
        {"the text emptied: all of the visible area", [this] { Delete(0, 8); }, true,
         std::pair(true, rectangle{0, 0, 100000, 60})},
        {"held without an edit", [] {}, true, nothing},
        {"released without drawing", [this] { Insert(7, "x"); }, false, nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case changes the text, so it needs a fresh record, with the page set and the record
        // made inactive again.
        NewRecord();
        SetPage({0, 0, 100000, 60});
        Insert(0, "ab\rcd\ref");
        PgEngineSetInactive(mRecord);
        // Edits are gathered between the hold and the release. The flag given to the release
        // decides whether they become a changed area or are dropped.
        PgEngineHoldChanges(mRecord);
        c.edit();
        PgEngineReleaseChanges(mRecord, c.gather);
        rectangle area;
        EXPECT_EQ(PgEngineTakeChangedArea(mRecord, &area), c.gathered.first);
        EXPECT_EQ(area.top, c.gathered.second.top);
        EXPECT_EQ(area.bottom, c.gathered.second.bottom);
        EXPECT_EQ(area.left, c.gathered.second.left);
        EXPECT_EQ(area.right, c.gathered.second.right);
        // Edits after the release are noted no more.
        Insert(0, "z");
        // This release has no hold before it, so the insertion above must leave no area behind.
        PgEngineReleaseChanges(mRecord, true);
        EXPECT_FALSE(PgEngineTakeChangedArea(mRecord, &area));
    }
    EXPECT_TRUE(mDevice.mRuns.empty());
}

TEST_F(PgEngineDisplayTest, ALimitedPassDrawsOnlyTheLinesWhoseInkMayMeetTheLimit) {
    Insert(0, "ab\rcd\ref\rgh");
    // Clears the runs of the pass before, draws again, and returns the text of each run in drawing
    // order.
    const auto drawn = [&] {
        mDevice.mRuns.clear();
        Display(5);
        std::vector<std::u16string> texts;
        for (const auto& run : mDevice.mRuns)
            texts.push_back(run.text);
        return texts;
    };
    // {top, left, bottom, right}; lines 12 high, their ink reaching up to half a line past them.
    const struct Case {
        const char* what;
        rectangle limit;
        std::vector<std::u16string> lines;
    } cases[] = {
        {"the second line and the lines beside it", {12, 0, 24, 60}, {u"ab", u"cd", u"ef"}},
        {"a pixel of each of two lines", {23, 0, 25, 60}, {u"cd", u"ef"}},
        {"just below the text", {50, 0, 60, 60}, {u"gh"}},
        {"below the text", {60, 0, 80, 60}, {}},
        {"no limit", {}, {u"ab", u"cd", u"ef", u"gh"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PgEngineLimitDrawing(mRecord, c.limit);
        EXPECT_EQ(drawn(), c.lines);
    }
}

// A line's ink may reach into the next line's rectangle: no erase may follow the drawing of
// any line, or it would wipe that ink.
TEST_F(PgEngineDisplayTest, AnErasingPassErasesEveryLineBeforeItDrawsAny) {
    Insert(0, "ab\rcd\ref");
    // Run once without a limit and once with one that cuts through the lines.
    for (const rectangle limit : {rectangle{}, rectangle{12, 0, 30, 60}}) {
        SCOPED_TRACE(limit.bottom);
        PgEngineLimitDrawing(mRecord, limit);
        mDevice.ClearDrawing();
        Display(5);
        ASSERT_FALSE(mDevice.mRuns.empty());
        ASSERT_FALSE(mDevice.mFills.empty());
        // Each run carries the number of fills made before it. If that equals the final number, no
        // fill came after the run.
        for (const auto& run : mDevice.mRuns)
            EXPECT_EQ(run.fills_before, mDevice.mFills.size()) << "erased after drawing";
    }
}

TEST_F(PgEngineDisplayTest, ATabWithALeaderFillsItsSpaceWithAsManyLeadersAsFit) {
    // Characters are 6 units wide: "ab" ends at 12 and the tab's stop is at 50, so 6 dots fit
    // and the seventh would pass the stop.
    const struct Case {
        const char* what;
        int64_t leader;
        std::vector<std::u16string> drawn;
    } cases[] = {
        {"a tab with dots", '.', {u"ab", u"......", u"c"}},
        {"a tab without a leader", 0, {u"ab", u"c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewRecord();
        SetPage({0, 0, 100000, 100});
        PgEngineSetActive(mRecord);
        Insert(0, "ab\tc");
        // The stop at 50 leaves 38 units after "ab"; six dots take 36 of them and a seventh would
        // end at 54.
        const tab_record tab{kPgTabLeft, c.leader, 50, 0};
        const select_pair all{0, 4};
        PgEngineSetTab(mRecord, &all, &tab, 0);
        // Drops anything the active record drew while the text and the tab were being set, so that
        // only the pass below is compared.
        mDevice.ClearDrawing();
        Display(5);
        std::vector<std::u16string> drawn;
        for (const auto& run : mDevice.mRuns)
            drawn.push_back(run.text);
        EXPECT_EQ(drawn, c.drawn);
        // A failed EXPECT_EQ lets the test go on, so the number of runs is checked again before
        // the runs are indexed.
        if (c.leader != 0 && mDevice.mRuns.size() == 3) {
            EXPECT_EQ(mDevice.mRuns[1].h, 12);
            EXPECT_EQ(mDevice.mRuns[1].v, mDevice.mRuns[0].v);
            // The text after the tab starts at the stop, not at 48 where the last dot ends.
            EXPECT_EQ(mDevice.mRuns[2].h, 50);
        }
    }
}

TEST_F(PgEngineDisplayTest, OffscreenModesDrawBetweenTheBackgroundHooksWithoutErasing) {
    Insert(0, "text");
    gBackground.clear();
    Locked([](rozav_rec* rec) {
        rec->hooks.background_hook = RecordBackground;
        return 0;
    });
    Display(9);
    // Phase 0 comes before the drawing and phase 1 after it, once each for the whole pass.
    EXPECT_EQ(gBackground, (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(mDevice.mRuns.size(), 1u);
    EXPECT_TRUE(mDevice.mFills.empty());
    // The same record in an erasing mode does fill, which shows that the empty list above comes
    // from the mode.
    Display(5);
    EXPECT_FALSE(mDevice.mFills.empty());
}

TEST_F(PgEngineDisplayTest, TheCursorHookKeepsTheShownFlagInStep) {
    struct Step {
        int64_t verb;
        bool shown;
        int drawn;
    };
    // Drawing twice takes the caret off again, so the drawings must follow the shown flag.
    const Step steps[] = {{kPgCursorShow, true, 1},
                          {kPgCursorShow, true, 0},
                          {kPgCursorToggle, false, 1},
                          {kPgCursorHideIfShown, false, 0},
                          {kPgCursorShowAfterEdit, true, 1},
                          {kPgCursorIdle, true, 0},
                          {kPgCursorHide, false, 1},
                          {kPgCursorHide, false, 0},
                          {kPgCursorShowOnActivation, true, 1},
                          {kPgCursorHideForRange, false, 1}};
    Insert(0, "text");
    for (const Step& step : steps) {
        SCOPED_TRACE(step.verb);
        // Cleared for each step, so that the count is of that step's drawings alone.
        mDevice.ClearDrawing();
        PgEngineDrawCaret(mRecord, step.verb);
        EXPECT_EQ(PgEngineIsCaretShown(mRecord), step.shown);
        EXPECT_EQ(int(mDevice.mInverted.size()), step.drawn);
    }
}

TEST_F(PgEngineDisplayTest, TheCaretSpansItsStyleAtTheCharacterBefore) {
    Insert(0, "ab\rcd");
    // Offset 4 lies between "c" and "d" on the second line: one character in, at 6, and the caret
    // is one unit wide and as high as the line, 12..24.
    PgEngineSetSelection(mRecord, 4, 4, 0, false);
    PgEngineDrawCaret(mRecord, kPgCursorShow);
    ASSERT_EQ(mDevice.mInverted.size(), 1u);
    const pg_device_rect caret = mDevice.mInverted[0];
    EXPECT_EQ(caret.left, 6);
    EXPECT_EQ(caret.right, 7);
    EXPECT_EQ(caret.top, 12);
    EXPECT_EQ(caret.bottom, 24);
}

TEST_F(PgEngineDisplayTest, AHighlightIsDrawnOverEachLineOfARange) {
    Insert(0, "aaaa bbbb cccc dddd");
    // Setting the selection with true as the last argument draws the highlight at once, without a
    // display call. The first line holds ten characters, so 2..12 covers 12..60 there and two
    // characters, 0..12, on the next line.
    PgEngineSetSelection(mRecord, 2, 12, 0, true);
    ASSERT_EQ(mDevice.mHighlights.size(), 2u);
    EXPECT_EQ(mDevice.mHighlights[0].left, 12);
    EXPECT_EQ(mDevice.mHighlights[0].right, 60);
    EXPECT_EQ(mDevice.mHighlights[1].left, 0);
    EXPECT_EQ(mDevice.mHighlights[1].right, 12);
    EXPECT_FALSE(mDevice.mExclusion);

    // On a dark background the highlight is blended by exclusion.
    Locked([](rozav_rec* rec) {
        // The page colour is changed directly in the record, and the next selection has to choose
        // its way of blending from it.
        rec->bk_color = {0x1000, 0x1000, 0x1000, 0};
        return 0;
    });
    PgEngineSetSelection(mRecord, 0, 3, 0, true);
    EXPECT_TRUE(mDevice.mExclusion);
}
