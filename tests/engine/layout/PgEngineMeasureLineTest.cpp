#include "engine/layout/PgEngineMeasureLine.h"

#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/LayoutTestRecord.h"

#include <cstring>

class PgEngineMeasureLineTest : public LayoutTestRecord {};

TEST_F(PgEngineMeasureLineTest, AnEmptyBlockGetsOneLineOfItsStyle) {
    LayOut();
    const std::vector<Record> records = Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].flags, 0x8E00);
    // With no characters to measure, the record still spans the full width and has a line's
    // height.
    EXPECT_EQ(records[0].bounds, (rectangle{0, 0, 12, 60}));
    EXPECT_EQ(records[0].baseline, 3);
    Locked([](rozav_rec* rec) {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        EXPECT_EQ(blocks[0].bounds.bottom, 12);
        EXPECT_EQ(blocks[0].end_record.bounds.bottom, 12);
        PgEngineLocked<point_start> lines(blocks[0].lines);
        // The stored lines end with a terminator, which Records() leaves out of its count of one.
        EXPECT_EQ(lines[1].flags, kPgRunTerminator);
        return 0;
    });
}

TEST_F(PgEngineMeasureLineTest, WordsWrapAndTrailingBlanksHangOutsideTheWidth) {
    // Ten characters of 6 units reach the 60-unit width, which already overflows: the blank
    // there, and the run of blanks after the c's, hang at the ends of their lines.
    Insert(0, "aaaa bbbb cccccccc   dd");
    LayOut();
    EXPECT_EQ(LineStarts(), (std::vector<int64_t>{0, 10, 21}));
    const std::vector<Record> lines = Lines();
    // Nine characters make 54 and the eight c's make 48: the blanks belong to their lines but add
    // nothing to the right edges.
    EXPECT_EQ(lines[0].bounds.right, 54);
    EXPECT_EQ(lines[1].bounds.right, 48);
    EXPECT_EQ(lines[1].bounds.top, 12);
    EXPECT_EQ(lines[2].bounds.top, 24);
}

TEST_F(PgEngineMeasureLineTest, AWordWiderThanTheLineBreaksInsideIt) {
    Insert(0, "abcdefghijklmnopqrstu");
    LayOut();
    // Nine characters reach 54; a tenth would reach 60, which counts as too wide, so the word is
    // cut at every ninth character.
    EXPECT_EQ(LineStarts(), (std::vector<int64_t>{0, 9, 18}));
}

TEST_F(PgEngineMeasureLineTest, WithoutWrappingAParagraphIsOneLine) {
    PgEngineSetAttributes(mRecord, PgEngineGetAttributes(mRecord) | kPgAttrNoWrap);
    Insert(0, "aaaa bbbb cccc dddd eeee\rnext");
    LayOut();
    // The first paragraph is 24 characters and its return, far wider than the page, so the second
    // line starts at 25.
    EXPECT_EQ(LineStarts(), (std::vector<int64_t>{0, 25}));
}

TEST_F(PgEngineMeasureLineTest, AParagraphBreakAtTheEndAddsAnEmptyLastLine) {
    Insert(0, "one\rtwo\r");
    LayOut();
    const std::vector<Record> lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].flags & kPgRunLastParLine, kPgRunLastParLine);
    EXPECT_EQ(lines[1].offset, 4);
    EXPECT_EQ(lines[1].flags & kPgRunFirstParLine, kPgRunFirstParLine);
    // Offset 8 is the end of the text: the last line has a place and a height but no characters.
    EXPECT_EQ(lines[2].offset, 8);
    EXPECT_EQ(lines[2].bounds.top, 24);
    EXPECT_EQ(lines[2].bounds.bottom, 36);
}

TEST_F(PgEngineMeasureLineTest, LineHeightsFollowTheParagraphAndTheStyle) {
    struct Case {
        const char* name;
        int64_t minimum;
        int64_t fixed;
        int16_t superscript;
        int64_t height;
        int16_t baseline;
    };
    // The style: ascent 10, descent 3, leading 0.
    const Case cases[] = {
        {"as measured", 0, 0, 0, 13, 3},
        {"a minimum height wins and leaves leading out", 20, 0, 0, 20, 3},
        {"a fixed height only grows the line", 0, 18, 0, 18, 3},
        {"a fixed height below the text's does nothing", 0, 8, 0, 13, 3},
        {"superscript 33 percent raises the baseline by 4", 0, 0, 33, 13, 7},
    };
    Insert(0, "text");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Locked([&](rozav_rec* rec) {
            // All cases share one record, so each writes every value, zeros included, to undo the
            // case before. The tables are written directly, so the range has to be invalidated by
            // hand for LayOut() to measure it again.
            PgEngineLocked<style_info> styles(rec->style_table);
            styles[0].ascent = 10;
            styles[0].descent = 3;
            styles[0].styles[kPgStyleSuperscript] = c.superscript;
            styles[0].shift_verb = 1;
            PgEngineLocked<par_info> pars(rec->par_table);
            pars[0].spacing_values[kPgParMinimumHeight] = c.minimum;
            pars[0].spacing_values[kPgParFixedHeight] = c.fixed;
            PgEngineInvalidateRange(rec, 0, rec->text_size);
            return 0;
        });
        LayOut();
        const Record line = Lines()[0];
        EXPECT_EQ(line.bounds.bottom - line.bounds.top, c.height);
        EXPECT_EQ(line.baseline, c.baseline);
    }
}

TEST_F(PgEngineMeasureLineTest, ATabEndsARecordAtItsStop) {
    SetPage({0, 0, 100000, 120});
    // Default stops every 24 units: the tab after "a" (at 6) reaches 24.
    Insert(0, "a\tb");
    LayOut();
    const std::vector<Record> records = Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].flags & kPgRunEndsAtTab, kPgRunEndsAtTab);
    EXPECT_EQ(records[0].bounds.right, 24);
    EXPECT_EQ(records[1].offset, 2);
    EXPECT_EQ(records[1].bounds.left, 24);
    EXPECT_EQ(records[1].bounds.right, 30);
}

TEST_F(PgEngineMeasureLineTest, LineBreaksEndLinesUnlessTheRecordSaysOtherwise) {
    Insert(0, "ab\ncd\r\nef");
    LayOut();
    // The line break at 6, right after the return at 5, gets a line to itself here; with the
    // attribute set below it joins the line before, and "ef" at 7 starts the second line.
    EXPECT_EQ(LineStarts(), (std::vector<int64_t>{0, 3, 6, 7}));
    EXPECT_EQ(Lines()[0].flags & kPgRunLineBreak, kPgRunLineBreak);

    // A line break is then no break, and one after a paragraph break goes with it.
    PgEngineSetAttributes(mRecord, PgEngineGetAttributes(mRecord) | kPgAttrSoftBreakNoStop);
    Locked([](rozav_rec* rec) {
        PgEngineInvalidateRange(rec, 0, rec->text_size);
        return 0;
    });
    LayOut();
    EXPECT_EQ(LineStarts(), (std::vector<int64_t>{0, 7}));
    // The line break inside the line still ends a record of it.
    const std::vector<Record> records = Records();
    // The records are "ab" and "cd", each with its marks, on the first line and "ef" on the
    // second.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].flags & kPgRunEndsAtMark, kPgRunEndsAtMark);
    EXPECT_EQ(records[1].flags & 0xE000, 0xE000);
}

// In a record that keeps the empty paragraph after a final return as a paragraph of its own,
// the empty last line is laid out in that paragraph's format, not the one above it: the caret
// stands there where the first character typed will go.
TEST_F(PgEngineMeasureLineTest, TheEmptyLastLineTakesTheFormatOfTheParagraphItStarts) {
    struct Case {
        const char* name;
        int64_t left;
        int64_t right;
        int64_t before;
        rectangle line;
    };
    // On a 60-unit width the indents leave 20 to 50. The space before stays inside the line: it
    // begins at 12 and ends at 12 + 5 + 12 = 29.
    const Case cases[] = {
        {"its indents", 20, 10, 0, {12, 20, 24, 50}},
        {"its space before", 0, 0, 5, {12, 0, 29, 60}},
    };
    par_info mask;
    // A field is taken over where the mask has its bits set, so the mask is cleared and then
    // filled for just the three fields the cases use.
    std::memset(static_cast<void*>(&mask), 0, sizeof mask);
    std::memset(static_cast<void*>(&mask.left_indent), 0xFF, sizeof mask.left_indent);
    std::memset(static_cast<void*>(&mask.right_indent), 0xFF, sizeof mask.right_indent);
    std::memset(static_cast<void*>(&mask.space_before), 0xFF, sizeof mask.space_before);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        SetPage({0, 0, 100000, 60});
        PgEngineSetAttributes(mRecord, PgEngineGetAttributes(mRecord) | kPgAttrKeepTrailingPar);
        Insert(0, "one\r");
        par_info format{};
        format.left_indent = c.left;
        format.right_indent = c.right;
        format.space_before = c.before;
        // The empty range at the end of the text names the paragraph that the final return starts,
        // which kPgAttrKeepTrailingPar keeps separate from "one".
        const select_pair last{4, 4};
        PgEngineSetParInfo(mRecord, &last, &format, &mask, 0);
        LayOut();
        const std::vector<Record> lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].bounds, (rectangle{0, 0, 12, 18})) << "the line above keeps its own";
        EXPECT_EQ(lines[1].offset, 4);
        EXPECT_EQ(lines[1].bounds, c.line);
    }
}
