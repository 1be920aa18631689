#include "engine/tracking/PgEngineTracking.h"

#include "engine/editing/PgEngineLinks.h"
#include "engine/layout/PgEnginePositions.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/tracking/PgEngineAutoScrollThrottle.h"
#include "support/core/FakeClock.h"
#include "support/engine/LayoutTestRecord.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class PgEngineTrackingTest : public LayoutTestRecord {
protected:
    PgEngineTrackingTest() {
        // The sides are top, left, bottom and right, so ten characters fill a line. The wrapped
        // offsets expected below depend on this width.
        SetPage({0, 0, 100000, 60});
        PgEngineSetActive(mRecord);
    }
    select_pair Selection() {
        select_pair range{};
        PgEngineGetSelection(mRecord, &range.begin, &range.end, nullptr, nullptr);
        return range;
    }
};

TEST_F(PgEngineTrackingTest, PointsFindTheNearestCharacterBoundary) {
    struct Case {
        const char* name;
        co_ordinate point;
        int64_t offset;
    };
    // "aaaa bbbb " on the first line, "cc\r" on the second, "dd" on the last.
    Insert(0, "aaaa bbbb cc\rdd");
    // The lines hold offsets 0 to 10, 10 to 13 and 13 to 15. Column 4 is past the first
    // character's middle at 3, so it gives 1. Column 50 on the second line gives 12, not 13, which
    // keeps the caret before the return. Below the text the column no longer counts: {500, 3}
    // gives the end, 15.
    const Case cases[] = {
        {"the left half of a character", {5, 2}, 0},
        {"the right half of a character", {5, 4}, 1},
        {"past the end of a wrapped line", {5, 59}, 10},
        {"right of a paragraph end: before it", {17, 50}, 12},
        {"above the text", {-20, 30}, 0},
        {"below the text", {500, 3}, 15},
        {"left of the text", {30, -10}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PgEnginePointToOffset(mRecord, &c.point, nullptr), c.offset);
    }
}

TEST_F(PgEngineTrackingTest, ADragSelectsAndAReleaseWithoutMovingLeavesACaret) {
    Insert(0, "aaaa bbbb cc\rdd");
    // Column 7 is in the left half of the character from 6 to 12, so the press is at offset 1.
    // Column 8 on the second line is also one character in: 10 + 1 = 11.
    const co_ordinate down{5, 7};
    const co_ordinate moved{17, 8};
    PgEngineTrackClick(mRecord, &down, kPgMouseDown, 0, 0, false);
    PgEngineTrackClick(mRecord, &moved, kPgMouseMoved, 0, 0, false);
    PgEngineTrackClick(mRecord, &moved, kPgMouseUp, 0, 0, false);
    EXPECT_EQ(PgEngineGetSelectCount(mRecord), 1);
    EXPECT_EQ(Selection().begin, 1);
    EXPECT_EQ(Selection().end, 11);

    // The dragged range is still selected here, so the press has to replace it as well as place
    // the caret.
    PgEngineTrackClick(mRecord, &down, kPgMouseDown, 0, 0, false);
    PgEngineTrackClick(mRecord, &down, kPgMouseUp, 0, 0, false);
    EXPECT_EQ(PgEngineGetSelectCount(mRecord), 0);
    EXPECT_EQ(Selection().begin, 1);
    // Keys wait while the mouse is down, and no longer.
    EXPECT_FALSE(PgEngineGetStateFlags(mRecord) & kPgStateNoKeys);
}

TEST_F(PgEngineTrackingTest, DraggingOutsideScrollsAsOftenAsTheThrottleLets) {
    const ScopedFake<PgEngineAutoScrollThrottle, PgEngineAutoScrollThrottle> throttle;
    FakeClock clock;
    int64_t scrolls = 0;
    Locked([&](rozav_rec* rec) {
        // The hook is a lambda without captures, so the counter's address travels in user_refcon.
        // The counter has to outlive the tracking calls that can scroll.
        rec->user_refcon = reinterpret_cast<intptr_t>(&scrolls);
        rec->hooks.auto_scroll_hook = [](rozav_rec* r, int64_t, int64_t, co_ordinate*, int64_t) {
            ++*reinterpret_cast<int64_t*>(r->user_refcon);
        };
        return 0;
    });
    Insert(0, "aaaa bbbb cc\rdd");
    const co_ordinate inside{5, 7};
    const co_ordinate right{5, 200};
    // Whether a move outside, the ticks after the one before, scrolled.
    const auto scrollsAfter = [&](uint64_t ticks) {
        // Time spent on a refused move is not taken back. The ninth scroll below therefore has
        // 16000 + 16667 ticks behind it, the tenth only 16667.
        clock.Advance(ticks);
        const int64_t before = scrolls;
        PgEngineTrackClick(mRecord, &right, kPgMouseMoved, 0, 0, true);
        return scrolls > before;
    };
    PgEngineTrackClick(mRecord, &inside, kPgMouseDown, 0, 0, true);

    // The first scroll needs no wait, but a second one a tick later is too soon.
    EXPECT_TRUE(scrollsAfter(0));
    EXPECT_FALSE(scrollsAfter(1));
    for (int scroll = 2; scroll <= 8; ++scroll)
        EXPECT_TRUE(scrollsAfter(50001)) << scroll;
    // From the ninth scroll on the wait is shorter, and from the twenty-fifth there is none.
    EXPECT_FALSE(scrollsAfter(16000));
    for (int scroll = 9; scroll <= 24; ++scroll)
        EXPECT_TRUE(scrollsAfter(16667)) << scroll;
    EXPECT_TRUE(scrollsAfter(1));
    EXPECT_TRUE(scrollsAfter(1));

    // A point back inside starts the count again.
    PgEngineTrackClick(mRecord, &inside, kPgMouseMoved, 0, 0, true);
    // One tick was enough just before the point went inside; now it is refused again, and the long
    // wait is back.
    EXPECT_FALSE(scrollsAfter(1));
    EXPECT_TRUE(scrollsAfter(50001));
    PgEngineTrackClick(mRecord, &right, kPgMouseUp, 0, 0, true);
}

TEST_F(PgEngineTrackingTest, AWordClickSelectsTheWord) {
    Insert(0, "aaaa bbbb cc");
    const co_ordinate point{5, 40};
    PgEngineTrackClick(mRecord, &point, kPgMouseDown, kPgSelectWords, 0, false);
    PgEngineTrackClick(mRecord, &point, kPgMouseUp, kPgSelectWords, 0, false);
    // Column 40 falls in character 6, within "bbbb" at 5 to 9. The end is 10 because the space
    // after the word is selected with it.
    EXPECT_EQ(Selection().begin, 5);
    EXPECT_EQ(Selection().end, 10);
}

TEST_F(PgEngineTrackingTest, TheRectangleOfARangeCoversItsLines) {
    Insert(0, "aaaa bbbb cc\rdd");
    rectangle rect;
    const select_pair one_line{1, 3};
    PgEngineTextRect(mRecord, &one_line, false, false, &rect);
    EXPECT_EQ(rect, (rectangle{0, 6, 12, 18}));
    // This range starts at column 12, yet its rectangle starts at 0, because the second line is
    // covered from its left edge.
    const select_pair two_lines{2, 12};
    PgEngineTextRect(mRecord, &two_lines, false, false, &rect);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.bottom, 24);
    EXPECT_EQ(rect.left, 0);
    // The end of the text has no width.
    PgEngineCharRect(mRecord, 15, false, false, &rect);
    EXPECT_EQ(rect.left, rect.right);
}

namespace {

// The verbs the clicked links heard, by the link's start.
std::vector<std::pair<int64_t, int64_t>>& HeardClicks() {
    // The list outlives each test, so calls left from one case would show up in the next. It has
    // to be cleared before a press.
    static std::vector<std::pair<int64_t, int64_t>> heard;
    return heard;
}

int64_t HearClick(mem_reference, link_record* link, int64_t verb) {
    HeardClicks().emplace_back(link->begin, verb);
    return 0;
}

} // namespace

TEST_F(PgEngineTrackingTest, AClickInALinkTellsItsActionOnPressAndRelease) {
    using Heard = std::vector<std::pair<int64_t, int64_t>>;
    // The link's range is half open: offset 3 is in it and offset 7 is not. Offset 4 is pressed at
    // column 25, within the character from 24 to 30.
    struct Case {
        const char* name;
        int64_t offset; // of the character pressed and released
        int64_t modifiers;
        Heard heard;
        int64_t answer; // of the release
    };
    // "ab " then the link "link" over 3 to 7, " cd"; a character is 6 units wide.
    const Case cases[] = {
        {"inside", 4, 0, {{3, kPgLinkClicked}, {3, kPgLinkMouseUp}}, 1},
        {"its first character", 3, 0, {{3, kPgLinkClicked}, {3, kPgLinkMouseUp}}, 1},
        {"a word click", 5, kPgSelectWords, {{3, 1}, {3, kPgLinkMouseUp}}, 1},
        {"just after it", 7, 0, {}, 0},
        {"before it", 1, 0, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The constructor prepared only the first record, so the page and the active state are set
        // again for each new one.
        NewRecord();
        SetPage({0, 0, 100000, 60});
        PgEngineSetActive(mRecord);
        Insert(0, "ab link cd");
        const select_pair link{3, 7};
        const std::u16string name = u"l";
        PgEngineAddSourceLink(mRecord, &link, reinterpret_cast<const uint16_t*>(name.c_str()),
                              nullptr, HearClick, 0, 0, 0, false);
        HeardClicks().clear();
        // The character's left half, or its right half when the press takes a word.
        const co_ordinate point{5, c.offset * 6 + 1};
        PgEngineTrackClick(mRecord, &point, kPgMouseDown, c.modifiers, 0, false);
        EXPECT_EQ(PgEngineTrackClick(mRecord, &point, kPgMouseUp, c.modifiers, 0, false),
                  c.answer);
        EXPECT_EQ(HeardClicks(), c.heard);
    }
}

TEST_F(PgEngineTrackingTest, ADragOverALinkTellsItOnlyWhereThePressAndReleaseAre) {
    Insert(0, "ab link cd");
    const select_pair link{3, 7};
    const std::u16string name = u"l";
    PgEngineAddSourceLink(mRecord, &link, reinterpret_cast<const uint16_t*>(name.c_str()),
                          nullptr, HearClick, 0, 0, 0, false);
    HeardClicks().clear();
    const co_ordinate before{5, 1};
    const co_ordinate inside{5, 5 * 6 + 1};
    // The press is at offset 0 and the release at column 31, offset 5, which is within the link.
    // Nothing is heard all the same, since the selection runs from 0.
    PgEngineTrackClick(mRecord, &before, kPgMouseDown, 0, 0, false);
    PgEngineTrackClick(mRecord, &inside, kPgMouseMoved, 0, 0, false);
    PgEngineTrackClick(mRecord, &inside, kPgMouseUp, 0, 0, false);
    // The selection starts before the link: no press or release in it.
    EXPECT_EQ(Selection().begin, 0);
    EXPECT_TRUE(HeardClicks().empty());
}
