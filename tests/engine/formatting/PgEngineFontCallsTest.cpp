/*
 * Exercises the calls that set styles, point sizes, font names and indents over a range of one
 * short record, then reads the result back. The setters take their range as a select_pair, while
 * the style bit, size and font getters are given no range and report on the selection, so the
 * selection has to be set before each of those is called. The indent getter takes its own range.
 */
#include "engine/formatting/PgEngineFontCalls.h"

#include "engine/formatting/PgEngineIndents.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/EngineTestRecord.h"

class PgEngineFontCallsTest : public EngineTestRecord {
protected:
    // Ten characters: "plain" fills 0 to 5, the space is at 5 and "bold" fills 6 to 10, ends
    // excluded.
    PgEngineFontCallsTest() { Insert(0, "plain bold"); }
    // Leaves the selection on the range it was asked about, and drops the uniform bits.
    uint64_t Bits(int64_t begin, int64_t end) {
        PgEngineSetSelection(mRecord, begin, end, 0, false);
        uint64_t bits = 0;
        uint64_t uniform = 0;
        PgEngineGetStyleBits(mRecord, &bits, &uniform);
        return bits;
    }
};

TEST_F(PgEngineFontCallsTest, AStyleBitSwitchesWhereItIsEverywhereAndSetsWhereItIsInPart) {
    const select_pair bold{6, 10};
    const uint64_t bit = uint64_t(1) << kPgStyleBold;
    PgEngineSetStyleBits(mRecord, bit, bit, &bold, false);
    EXPECT_EQ(Bits(6, 10), bit);
    // Over part bold and part plain, the bit is set everywhere.
    const select_pair across{3, 10};
    PgEngineSetStyleBits(mRecord, bit, bit, &across, false);
    EXPECT_EQ(Bits(3, 10), bit);
    // Where it is set everywhere it switches off.
    PgEngineSetStyleBits(mRecord, bit, bit, &across, false);
    EXPECT_EQ(Bits(3, 10), 0u);
}

TEST_F(PgEngineFontCallsTest, CapitalsAndLowerCaseExcludeEachOther) {
    const select_pair all{0, 10};
    const uint64_t lower = uint64_t(1) << kPgStyleLowerCase;
    const uint64_t caps = uint64_t(1) << kPgStyleAllCaps;
    PgEngineSetStyleBits(mRecord, lower, lower, &all, false);
    PgEngineSetStyleBits(mRecord, caps, caps, &all, false);
    // Comparing the whole value, not just the caps bit, proves that the lower case bit set first
    // has gone.
    EXPECT_EQ(Bits(0, 10), caps);
}

TEST_F(PgEngineFontCallsTest, PointSizesRoundToWholePoints) {
    style_info style{};
    // Sizes are 16.16 fixed point, so this is 12.5 points; cutting off the fraction would give 12,
    // not 13.
    style.point = (12 << 16) + 0x8000;
    style_info mask;
    PgEngineFillStyle(&mask, 0);
    // All ones lets the point size through; the fields left at zero are not applied.
    mask.point = -1;
    const select_pair all{0, 10};
    PgEngineSetStyleInfo(mRecord, &all, &style, &mask, 0);
    PgEngineSetSelection(mRecord, 0, 10, 0, false);
    int64_t size = 0;
    EXPECT_TRUE(PgEngineGetPointSize(mRecord, &size));
    EXPECT_EQ(size, 13);
}

TEST_F(PgEngineFontCallsTest, FontNamesAreSetAndReadBackCutTo63Units) {
    // Unit 0 holds the length, 70, and the characters start at unit 1. Reading back gives length
    // 63, so unit 63 is the last one kept.
    uint16_t name[80] = {70};
    for (int i = 1; i <= 70; ++i)
        name[i] = uint16_t('a' + i % 26);
    const select_pair first{0, 5};
    PgEngineSetFontByName(mRecord, name, &first, 0);
    PgEngineSetSelection(mRecord, 0, 5, 0, false);
    uint16_t read[80] = {};
    EXPECT_TRUE(PgEngineGetFontName(mRecord, read));
    EXPECT_EQ(read[0], 63);
    EXPECT_EQ(read[63], name[63]);
    // Over two fonts the name is not the same throughout.
    PgEngineSetSelection(mRecord, 0, 10, 0, false);
    EXPECT_FALSE(PgEngineGetFontName(mRecord, read));
    // A caret reports the insertion style's font, all of it the same.
    PgEngineSetSelection(mRecord, 8, 8, 0, false);
    font_record font;
    font_record mask;
    PgEngineGetSelectionFont(mRecord, nullptr, false, &font, &mask);
    EXPECT_EQ(mask.name[0], 0xFFFF);
}

TEST_F(PgEngineFontCallsTest, IndentsOfParagraphsThatDifferAreMaskedOut) {
    // The return at 10 ends the first paragraph, so offset 11 starts the second and the range 0 to
    // 15 reaches into both.
    Insert(10, "\rsecond");
    const select_pair first{0, 3};
    pg_indents indents{36, 0, 0};
    const pg_indents all{-1, -1, -1};
    PgEngineSetIndents(mRecord, &first, &indents, &all, 0);
    const select_pair both{0, 15};
    pg_indents got;
    pg_indents same;
    PgEngineGetIndents(mRecord, &both, &got, &same, nullptr, nullptr);
    // The value comes from the first paragraph even though the mask says that left differs.
    EXPECT_EQ(got.left, 36);
    EXPECT_EQ(same.left, 0);
    EXPECT_EQ(same.right, -1);
}
