/*
 * Checks on which page and at what height each line lands. The fixture sets a small repeating
 * page, the tests insert short paragraphs, change formats or page settings, lay the text out and
 * compare the top and the rectangle index of every line or of the ones that matter. Tops run on
 * through the pages, so page n begins at n * 48.
 */
#include "engine/layout/PgEngineLineFlow.h"

#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/LayoutTestRecord.h"

#include <string>

// Pages of four 12-unit lines, ten characters wide.
class PgEngineLineFlowTest : public LayoutTestRecord {
protected:
    PgEngineLineFlowTest() { SetPage({0, 0, 48, 60}, true); }

    std::vector<int64_t> Tops() {
        std::vector<int64_t> tops;
        for (const Record& line : Lines())
            tops.push_back(line.bounds.top);
        return tops;
    }
    std::vector<int64_t> Rects() {
        std::vector<int64_t> rects;
        for (const Record& line : Lines())
            rects.push_back(line.rect);
        return rects;
    }

    // The mask picks the fields that are taken over: all bits set for the flags and the space
    // before, zero for the rest, which keep their values. Both picked fields are written on every
    // call, so passing 0 clears an earlier setting.
    void SetParagraph(int64_t begin, int64_t end, uint16_t flags, int64_t space_before) {
        par_info format{};
        format.par_flags = flags;
        format.space_before = space_before;
        par_info mask;
        PgEngineFillParInfo(&mask, 0);
        mask.par_flags = 0xFFFF;
        mask.space_before = -1;
        const select_pair range{begin, end};
        PgEngineSetParInfo(mRecord, &range, &format, &mask, 0);
    }
    // The size is 16.16 fixed point. The range is the text present now, so the text has to be
    // inserted first.
    void SetPointSize(int64_t points) {
        style_info style{};
        style.point = points << 16;
        style_info mask;
        PgEngineFillStyle(&mask, 0);
        mask.point = -1;
        const select_pair range{0, PgEngineGetTextLength(mRecord)};
        PgEngineSetStyleInfo(mRecord, &range, &style, &mask, 0);
    }
};

TEST_F(PgEngineLineFlowTest, LinesThatReachThePageBottomGoOnTheNextPage) {
    Insert(0, "a\rb\rc\rd\re\rf");
    LayOut();
    // The fourth line ends exactly at 48 and still belongs to the first page; the fifth is the
    // first to move.
    EXPECT_EQ(Tops(), (std::vector<int64_t>{0, 12, 24, 36, 48, 60}));
    EXPECT_EQ(Rects(), (std::vector<int64_t>{0, 0, 0, 0, 1, 1}));
}

TEST_F(PgEngineLineFlowTest, APageBreakMovesTheNextLineToTheNextPage) {
    Insert(0, "a\fb\fc");
    LayOut();
    EXPECT_EQ(Tops(), (std::vector<int64_t>{0, 48, 96}));
    EXPECT_EQ(Lines()[0].flags & 0x0004, 0x0004);
}

TEST_F(PgEngineLineFlowTest, RectanglesNarrowerThanTheMinimumWidthAreSkipped) {
    // The first rectangle is 20 high and would take a 12-unit line, but it is only 10 wide, so the
    // line starts at the second one's top, 20.
    SetPageRects({{0, 0, 20, 10}, {20, 0, 1000, 60}}, false, 0);
    Insert(0, "abc");
    LayOut();
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].rect, 1);
    EXPECT_EQ(Lines()[0].bounds.top, 20);
}

TEST_F(PgEngineLineFlowTest, AZeroWidthAreaTakesACharacterALine) {
    SetPage({0, 0, 1000, 0});
    Insert(0, "abc");
    LayOut();
    EXPECT_EQ(LineStarts(), (std::vector<int64_t>{0, 1, 2}));
}

TEST_F(PgEngineLineFlowTest, ALineTallerThanAPageStaysAtTheTopOfEachPage) {
    Insert(0, "a\rb\rc");
    SetPointSize(2000);
    LayOut();
    EXPECT_EQ(Rects(), (std::vector<int64_t>{0, 1, 2}));
    // The tops are one page height apart, not one line height: a line that fits no page has to be
    // accepted at a page top, or the search for room would not end.
    EXPECT_EQ(Tops(), (std::vector<int64_t>{0, 48, 96}));
}

TEST_F(PgEngineLineFlowTest, SpaceBeforeGoesAtAPageTopAndANewAreaParagraphStartsAPage) {
    // Four one-line paragraphs fill the first page; the fifth has 6 units of space before.
    Insert(0, "a\rb\rc\rd\re");
    SetParagraph(8, 9, 0, 6);
    LayOut();
    EXPECT_EQ(Lines()[4].bounds.top, 48);
    // The line is 12 high, not 18: the 6 units of space before are dropped at the page top.
    EXPECT_EQ(Lines()[4].bounds.bottom, 60);

    // A paragraph that starts a new area does so even with room left.
    SetParagraph(8, 9, kPgParNewArea, 6);
    Delete(6, 8);
    LayOut();
    ASSERT_EQ(Lines().size(), 4u);
    EXPECT_EQ(Lines()[2].bounds.top, 24);
    EXPECT_EQ(Lines()[3].rect, 1);
    EXPECT_EQ(Lines()[3].bounds.top, 48);
}

TEST_F(PgEngineLineFlowTest, AKeepTogetherParagraphMovesWhole) {
    // Two one-line paragraphs, then one of three lines that would straddle the page.
    Insert(0, "a\rb\r" + std::string(25, 'x'));
    // Nine characters fit a line, so 25 make lines of 9, 9 and 7. They would start at 24, 36 and
    // 48, across the page end, so all three begin at 48 instead.
    SetParagraph(4, 29, kPgParKeepTogether, 0);
    LayOut();
    EXPECT_EQ(Tops(), (std::vector<int64_t>{0, 12, 48, 60, 72}));
}

TEST_F(PgEngineLineFlowTest, ParagraphsBreakOnlyWithTheLinesTheRecordAsksFor) {
    struct Case {
        int16_t before;
        int16_t after;
        bool moves;
    };
    // A paragraph of five lines that starts on the third line of a page: two lines before
    // the break, three after.
    const Case cases[] = {{0, 0, false}, {2, 0, false}, {3, 0, true},
                          {0, 3, false}, {0, 4, true},  {2, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "before " << c.before << ", after " << c.after);
        NewRecord();
        SetPage({0, 0, 48, 60}, true);
        Locked([&](rozav_rec* rec) {
            rec->page_settings.min_lines_before_break = c.before;
            rec->page_settings.min_lines_after_break = c.after;
            return 0;
        });
        // The 41 characters make five lines, starting at 24 if nothing moves them. That puts two
        // before the page end and three after it, so a minimum of 3 before or 4 after moves the
        // paragraph to 48, while 2 and 3 are just met.
        Insert(0, "a\rb\r" + std::string(41, 'x'));
        LayOut();
        ASSERT_EQ(Lines().size(), 7u);
        EXPECT_EQ(Lines()[2].bounds.top, c.moves ? 48 : 24);
    }
}
