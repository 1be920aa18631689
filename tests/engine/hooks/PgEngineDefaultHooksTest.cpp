/*
 * Calls the engine's default hooks directly and checks what they leave behind: justified and
 * spaced lines, a chosen line break, the insertion style, and block text turned into bytes and
 * back. Hand-made runs and totals take the place of a real layout, so the numbers in each case are
 * the input, together with the record's text. The hooks run inside Locked(), which supplies the
 * rozav_rec, and the results are read from the arguments or the return value.
 */
#include "engine/hooks/PgEngineDefaultHooks.h"

#include "engine/layout/PgEngineLineAdjust.h"
#include "engine/styles/PgEngineStyleWalk.h"
#include "support/engine/EngineTestRecord.h"

#include <vector>

namespace {

class PgEngineDefaultHooksTest : public EngineTestRecord {};

// The rectangle goes top, left, bottom, right, so a run is 12 units high, the same height the
// tests put in line_totals.
point_start LineRun(int64_t left, int64_t right, uint16_t flags) {
    point_start run{};
    run.bounds = {0, left, 12, right};
    run.flags = flags;
    return run;
}

} // namespace

TEST_F(PgEngineDefaultHooksTest, LinesAreAlignedByTheirJustification) {
    struct Case {
        int16_t justification;
        std::vector<point_start> runs;
        std::vector<std::pair<int64_t, int64_t>> expected;
    };
    const uint16_t last = kPgRunEndsLine;
    // The line is 100 wide and a run ending at 60 leaves 40 free: centring shifts it by 20, right
    // justification by 40, and the value 4 leaves it in place. In the last case two runs of 30 get
    // 20 each. The first run's share shows as the gap from 30 to 50, the second's stretches that
    // run to 50..100.
    const Case cases[] = {
        {kPgJustifyLeft, {LineRun(0, 60, last)}, {{0, 60}}},
        {kPgJustifyCentre, {LineRun(0, 60, last)}, {{20, 80}}},
        {kPgJustifyRight, {LineRun(0, 60, last)}, {{40, 100}}},
        {4, {LineRun(0, 60, last)}, {{0, 60}}},
        // One run takes the whole free width; several share it by their widths.
        {kPgJustifyFull, {LineRun(0, 60, last)}, {{0, 100}}},
        {kPgJustifyFull, {LineRun(0, 30, 0), LineRun(30, 60, last)}, {{0, 30}, {50, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.justification);
        // The hook moves the runs in place, so each case works on a copy.
        std::vector<point_start> runs = c.runs;
        par_info format{};
        format.justification = c.justification;
        line_info line{0, 10, 100};
        line_totals totals{12};
        Insert(0, std::string(20, 'x'));
        Locked([&](rozav_rec* rec) {
            PgEngineDefaultLineAdjust(rec, &line, runs.data(), int64_t(runs.size()), &totals,
                                      &format);
            return 0;
        });
        for (size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].bounds.left, c.expected[i].first) << i;
            EXPECT_EQ(runs[i].bounds.right, c.expected[i].second) << i;
        }
        // Insert() adds to the text already there, so the next case needs an empty record.
        NewRecord();
    }
}

TEST_F(PgEngineDefaultHooksTest, FullJustificationLeavesTheLastLineOfAParagraph) {
    // This is the 60-unit run that full justification stretches to 100 in the test above;
    // kPgRunLastParLine is the one difference, and it keeps the right edge at 60.
    std::vector<point_start> runs{LineRun(0, 60, kPgRunEndsLine | kPgRunLastParLine)};
    par_info format{};
    format.justification = kPgJustifyFull;
    line_info line{0, 10, 100};
    line_totals totals{12};
    Insert(0, std::string(20, 'x'));
    Locked([&](rozav_rec* rec) {
        PgEngineDefaultLineAdjust(rec, &line, runs.data(), 1, &totals, &format);
        return 0;
    });
    EXPECT_EQ(runs[0].bounds.right, 60);
}

TEST_F(PgEngineDefaultHooksTest, SpacingAndParagraphSpaceGrowTheLine) {
    Insert(0, std::string(20, 'x'));
    // Spacing is 16.16 fixed point: 0x20000 is 2.0 and turns 12 into 24, while 0 leaves the height
    // alone. The format has space before and after in every case, but only the flags of a
    // paragraph's first and last line bring them in, as 12 + 6 + 4 = 22 shows.
    const struct {
        int64_t spacing;
        uint16_t flags;
        int64_t begin;
        int64_t height;
    } cases[] = {{0x20000, kPgRunEndsLine, 5, 24},
                 {0, kPgRunEndsLine, 5, 12},
                 {0, kPgRunEndsLine | kPgRunFirstParLine | kPgRunLastParLine, 5, 12 + 6 + 4},
                 // No space before the first line of the text.
                 {0, kPgRunEndsLine | kPgRunFirstParLine, 0, 12}};
    for (const auto& c : cases) {
        std::vector<point_start> runs{LineRun(0, 10, c.flags)};
        par_info format{};
        format.spacing = c.spacing;
        format.space_before = 6;
        format.space_after = 4;
        line_info line{c.begin, c.begin + 5, 100};
        line_totals totals{12};
        Locked([&](rozav_rec* rec) {
            PgEngineDefaultLineAdjust(rec, &line, runs.data(), 1, &totals, &format);
            return 0;
        });
        EXPECT_EQ(totals.height, c.height);
        // The run's top is 0, so its bottom has to equal the grown line height.
        EXPECT_EQ(runs[0].bounds.bottom, c.height);
    }
}

TEST_F(PgEngineDefaultHooksTest, LinesBreakAfterBlanksOrAtTheFirstCharacterThatDoesNotFit) {
    struct Case {
        const char* text;
        int64_t fits; // the first index that no longer fits
        int64_t force;
        int64_t expected;
    };
    // The index goes in as the first that no longer fits and comes out as the break. In "hello
    // world again" 8 is the r of "world", so the break falls back to 6; in "well-known" 7 falls
    // back to 5. An index of 0 becomes 1, since a line without characters would never get through
    // the text.
    const Case cases[] = {
        {"hello world again", 8, 0, 6}, // after the blank
        {"hello   world", 10, 0, 8},    // trailing blanks stay on the line
        {"unbreakable", 5, 0, 5},       // one long word breaks where it stops fitting
        {"unbreakable", 0, 0, 1},       // not even one character fits: take one
        {"well-known", 7, 0, 5},        // after a hyphen
        {"a\xF0", 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        NewRecord();
        Insert(0, std::string(c.text));
        // The hook reads the characters through a raw pointer, so this copy has to outlive the
        // Locked() call.
        const std::u16string text = Text();
        int64_t break_index = c.fits;
        int64_t width = 0;
        Locked([&](rozav_rec* rec) {
            PgEngineScopedWalk walk(rec, 0, false);
            const select_pair block{0, rec->text_size};
            PgEngineDefaultLineBreak(rec, &block, walk.Get(),
                                     reinterpret_cast<const uint16_t*>(text.data()), 0,
                                     &break_index, nullptr, &width, c.force);
            return 0;
        });
        EXPECT_EQ(break_index, c.expected);
    }
}

TEST_F(PgEngineDefaultHooksTest, TheInsertionProcedureShowsHiddenText) {
    style_info style = ColouredStyle(0);
    style.styles[kPgStyleHidden] = 1;
    style.styles[kPgStyleHiddenSecond] = 1;
    Locked([&](rozav_rec* rec) {
        EXPECT_EQ(PgEngineDefaultInsertProc(rec, &style, 0), 0);
        // The same style goes in twice. Until this attribute is set the hook returns 0; afterwards
        // it returns 1 and clears just the style the attribute belongs to.
        rec->attributes |= kPgAttrHideHiddenSecond;
        EXPECT_EQ(PgEngineDefaultInsertProc(rec, &style, 0), 1);
        EXPECT_EQ(style.styles[kPgStyleHiddenSecond], 0);
        EXPECT_EQ(style.styles[kPgStyleHidden], 1);
        return 0;
    });
}

TEST_F(PgEngineDefaultHooksTest, BlockTextTravelsAsBytesAndBack) {
    Insert(0, "caf\xE9");
    Locked([&](rozav_rec* rec) {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        EXPECT_EQ(PgEngineBlockTextToBytes(rec, &blocks[0]), 4);
        const uint8_t bytes[] = {'c', 'a', 'f', 0xE9};
        mem_reference loaded = PgEngineMemoryFromBytes(rec->globals->mem_globals, bytes, 1, 4);
        PgEngineBytesToBlockText(rec, &blocks[0], loaded);
        PgEngineDisposeMemory(loaded);
        // Text that carries a byte-order mark is kept as 16-bit text.
        const uint16_t marked[] = {0xFFFE, 'o', 'k'};
        // The elements are single bytes, so the count is 6 for three 16-bit units. Two units
        // remain after loading, because the mark is not kept as text.
        loaded = PgEngineMemoryFromBytes(rec->globals->mem_globals, marked, 1, sizeof marked);
        text_block copy = blocks[0];
        // The copy must not share the first block's text memory: what is loaded into it is
        // disposed of below, while the block's own text is read again at the end.
        copy.text = nullptr;
        PgEngineBytesToBlockText(rec, &copy, loaded);
        PgEngineDisposeMemory(loaded);
        PgEngineLocked<uint16_t> units(copy.text);
        EXPECT_EQ(units.Count(), 2);
        EXPECT_EQ(units[1], 'k');
        // The lock has to be given up before the memory under it is disposed of.
        units.Release();
        PgEngineDisposeMemory(copy.text);
        return 0;
    });
    EXPECT_EQ(Text(), u"caf\u00E9");
}
