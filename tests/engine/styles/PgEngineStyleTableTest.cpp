/*
 * Checks how an engine record's tables of styles, paragraph formats and fonts are searched,
 * changed and read back. Most tests insert text, change a range through a value and a mask of the
 * same type, then query a range or selection, or lock the record and look at the table entries. In
 * a mask, a word of all ones selects that word and a zero word leaves it out; the queries answer
 * in the same form, with ones where the compared text agrees. Table entries and runs hold indices,
 * which can shift when an unused entry is dropped, so expected indices depend on the order of the
 * calls. Named styles, formats and entries are numbered from 1, and a table entry derived from one
 * carries the negative of its number.
 */
#include "engine/styles/PgEngineStyleTable.h"

#include "engine/formatting/PgEngineIndents.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineNamedStyles.h"
#include "engine/styles/PgEngineStyleMasks.h"
#include "engine/styles/PgEngineStyleScaling.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "support/engine/EngineTestRecord.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

using PgEngineStyleTableTest = EngineTestRecord;

// All bits set, so a comparison that clears differing words can start from it and leave ones just
// where the two styles agree.
style_info FullMask() {
    style_info mask;
    PgEngineFillStyle(&mask, 0xFF);
    return mask;
}

// Gives a copy of entry 0, the style a new text is in, so a test can change some fields and be
// sure the others equal the table's. The record is locked for the length of the copy alone.
style_info DefaultStyle(mem_reference record) {
    style_info style;
    PgEngineRecordLock rec(record);
    PgEngineGetRecord(rec->style_table, 0, &style);
    return style;
}

// A format whose left indent is 36 units, and the mask that selects that indent alone.
struct IndentOf36 {
    // The mask has no initialiser, so it is zeroed first; the -1 then sets all the bits of the one
    // word that is to be selected. Filling after that assignment would wipe it.
    IndentOf36() {
        PgEngineFillParInfo(&mask, 0);
        format.left_indent = 36;
        mask.left_indent = -1;
    }
    par_info format{};
    par_info mask;
};

} // namespace

// The use counter and the maintenance word differ from entry 0 here, yet index 0 comes back, so
// neither takes part in the comparison. Adding isn't using: red is entry 1 with a count of 0. The
// 2 for entry 0 comes from the run list of an empty text, which holds a first run and a closing
// one, both in style 0.
TEST_F(PgEngineStyleTableTest, FindOrAddReturnsAnEqualRecord) {
    style_info same = DefaultStyle(mRecord);
    same.used_ctr = 99;
    same.maintenance = 0x1000;
    EXPECT_EQ(AddStyle(same), 0);
    EXPECT_EQ(UseCounts().size(), 1u);

    const int64_t red = AddStyle(ColouredStyle(0xFFFF));
    EXPECT_EQ(red, 1);
    EXPECT_EQ(AddStyle(ColouredStyle(0xFFFF)), 1);
    EXPECT_EQ(UseCounts(), (std::vector<int64_t>{2, 0}));
}

// A style with small caps gets a second table entry, whose index it keeps in small_caps_index; 0
// there stands for no companion. The companion has its own small caps word cleared, and its size
// is held with 16 fractional bits, so 9 << 16 is 9 points.
TEST_F(PgEngineStyleTableTest, SmallCapsMakeACompanionOfTheSmallerSize) {
    style_info style = DefaultStyle(mRecord);
    style.styles[kPgStyleSmallCaps] = -1;
    const int64_t index = AddStyle(style);
    Locked([&](rozav_rec* rec) {
        PgEngineLocked<style_info> styles(rec->style_table);
        const style_info& base = styles[index];
        EXPECT_NE(base.small_caps_index, 0);
        const style_info& companion = styles[base.small_caps_index];
        EXPECT_EQ(companion.point, 9 << 16);
        EXPECT_EQ(companion.styles[kPgStyleSmallCaps], 0);
        return 0;
    });
    // Uses of the base style are mirrored on its companion.
    Locked([&](rozav_rec* rec) {
        // One retain of the base raises both counters from 0 to 1. Were the companion not counted
        // too, it would look unused while text still needs it, and unused styles are dropped when
        // runs are merged.
        PgEngineRetainStyle(rec, index);
        PgEngineLocked<style_info> styles(rec->style_table);
        EXPECT_EQ(styles[index].used_ctr, 1);
        EXPECT_EQ(styles[styles[index].small_caps_index].used_ctr, 1);
        return 0;
    });
}

// One name is given in two forms: with its length, 4, in the first unit, and as plain text closed
// by a zero. Both must lead to entry 1, so the form is no part of what is compared. A record
// without a name yields -1 instead of an entry.
TEST_F(PgEngineStyleTableTest, FontsAreFoundByName) {
    font_record font{};
    font.name[0] = 4;
    font.name[1] = 'M';
    font.name[2] = 'o';
    font.name[3] = 'n';
    font.name[4] = 'o';
    font_record zero_terminated{};
    const char16_t name[] = u"Mono";
    // The size of the array counts the closing zero, so five units are copied. The flag set after
    // it tells the lookup to read the name from its first unit, not to take that unit as a length.
    std::memcpy(zero_terminated.name, name, sizeof name);
    zero_terminated.font_words[0] = kPgFontNameZeroTerminated;
    Locked([&](rozav_rec* rec) {
        const int64_t index = PgEngineFindOrAddFont(rec, &font);
        EXPECT_EQ(index, 1);
        EXPECT_EQ(PgEngineFindOrAddFont(rec, &zero_terminated), 1);
        font_record nameless{};
        EXPECT_EQ(PgEngineFindOrAddFont(rec, &nameless), -1);
        return 0;
    });
}

TEST_F(PgEngineStyleTableTest, MasksCompareCopyAndMatchWordByWord) {
    style_info a = DefaultStyle(mRecord);
    style_info b = a;
    b.fg_color.red = 0x1234;
    b.point = 0x100000;
    style_info mask = FullMask();
    // With the last argument false, the comparison clears the words that differ and leaves the
    // rest as they were, so the mask must start full. Red is the one part of the text colour that
    // differs, but green is cleared with it.
    PgEngineCompareUnderMask(&a, &b, &mask, kPgMaskStyle, false);
    // A colour is compared as one value.
    EXPECT_EQ(mask.fg_color.red, 0);
    EXPECT_EQ(mask.fg_color.green, 0);
    EXPECT_EQ(mask.bk_color.red, 0xFFFF);
    EXPECT_EQ(mask.point, 0);
    EXPECT_EQ(mask.char_width, -1);

    style_info only_colour;
    PgEngineFillStyle(&only_colour, 0);
    std::memset(&only_colour.fg_color, 0xFF, sizeof only_colour.fg_color);
    style_info target = a;
    // The result tells whether the target changed. The first copy brings in the colour and leaves
    // the size, which the mask doesn't select; the second finds the colour equal already and
    // answers false.
    EXPECT_TRUE(PgEngineCopyUnderMask(&target, &b, &only_colour, kPgStyleCompareBytes));
    EXPECT_EQ(target.fg_color.red, 0x1234);
    EXPECT_EQ(target.point, a.point);
    EXPECT_FALSE(PgEngineCopyUnderMask(&target, &b, &only_colour, kPgStyleCompareBytes));
    // The sizes of target and b still differ, but matching looks at selected words alone, so the
    // equal colours are enough. Style a, which kept the old colour, fails under the same mask.
    EXPECT_TRUE(PgEngineMatchUnderMask(&target, &b, &only_colour, nullptr, kPgStyleCompareBytes));
    EXPECT_FALSE(PgEngineMatchUnderMask(&a, &b, &only_colour, nullptr, kPgStyleCompareBytes));
}

// Paragraph formats are compared in groups of words; a difference anywhere in a group, or in
// the words after the last whole group, clears only its own word, in either mode.
TEST_F(PgEngineStyleTableTest, AParagraphFormatMaskMarksEachDifferingWordAlone) {
    struct Case {
        const char* name;
        size_t offset;
    };
    const Case cases[] = {
        {"a short word", offsetof(par_info, par_flags)},
        {"the first tab, at a group's start", offsetof(par_info, tabs)},
        {"a tab inside a group", offsetof(par_info, tabs) + 3 * sizeof(tab_record) + 16},
        {"the last compared word", size_t(kPgParCompareBytes) - 8},
    };
    // The offsets are bytes into the format. The tab case, for example, lies 16 bytes into the
    // fourth tab stop, and the last case is the final 8 bytes that the comparison covers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        par_info a;
        PgEngineFillParInfo(&a, 0);
        par_info b = a;
        // One changed byte is enough to make its whole word differ. The word is 2 bytes wide
        // before the tab stops and 8 bytes wide from there on, and the expected hole in the mask
        // has that width.
        reinterpret_cast<uint8_t*>(&b)[c.offset] = 7;
        const size_t word = c.offset < offsetof(par_info, tabs) ? 2 : 8;
        for (const bool set_mode : {false, true}) {
            par_info mask;
            // The two modes start from opposite masks: one begins empty and fills in the words
            // that are equal, the other begins full and clears those that differ. Both must end
            // with the same bytes.
            PgEngineFillParInfo(&mask, set_mode ? 0 : 0xFF);
            PgEngineCompareUnderMask(&a, &b, &mask, kPgMaskParagraph, set_mode);
            const auto* bytes = reinterpret_cast<const uint8_t*>(&mask);
            for (size_t at = 0; at < size_t(kPgParCompareBytes); ++at) {
                const bool differing = at >= c.offset && at < c.offset + word;
                ASSERT_EQ(bytes[at], differing ? 0 : 0xFF) << at << (set_mode ? " set" : " clear");
            }
        }
    }
}

// The copy takes whole 16-bit words only: every word of every length up to a few wide words is
// copied where the mask selects it and reported as a change, and an odd last byte is left alone.
TEST(PgEngineCopyUnderMaskTest, EveryWholeWordOfAnyLengthIsCopiedAndReported) {
    // The buffers hold one byte more than the greatest length, so the byte at index 27 lies
    // outside each copy and shows a write past the end.
    constexpr int kMost = 27;
    for (int length = 0; length <= kMost; ++length) {
        // Walks the whole words of the length: for 5 bytes the changed word starts at 0, then at
        // 2. Lengths 0 and 1 hold no word, so the loop body is skipped for them.
        for (int changed = 0; changed + 2 <= length; changed += 2) {
            std::vector<uint8_t> target(kMost + 1, 0x11);
            std::vector<uint8_t> source(kMost + 1, 0x11);
            std::vector<uint8_t> mask(kMost + 1, 0xFF);
            source[size_t(changed)] = 0x5A;
            source[size_t(changed) + 1] = 0xA5;
            // Unselected bits keep the target's.
            mask[size_t(changed) + 1] = 0x0F;
            // Differs from the target's last byte, but must neither be copied nor make the copy
            // report a change.
            source.back() = 0x77;
            EXPECT_TRUE(PgEngineCopyUnderMask(target.data(), source.data(), mask.data(), length))
                << length << " " << changed;
            std::vector<uint8_t> expected(kMost + 1, 0x11);
            expected[size_t(changed)] = 0x5A;
            // The mask 0x0F takes the low four bits from the source's 0xA5, giving 0x05, and the
            // high four from the target's 0x11, giving 0x10; together 0x15.
            expected[size_t(changed) + 1] = 0x15;
            EXPECT_EQ(target, expected) << length << " " << changed;
            // A repeat finds the selected bits equal and reports nothing, even though the second
            // byte still differs from the source in the bits left out.
            EXPECT_FALSE(PgEngineCopyUnderMask(target.data(), source.data(), mask.data(), length));
        }
        // Bytes past the whole words are never copied.
        std::vector<uint8_t> target(kMost + 1, 0);
        const std::vector<uint8_t> source(kMost + 1, 0xFF);
        const std::vector<uint8_t> mask(kMost + 1, 0xFF);
        // With all bits selected and all bytes different, a change is reported as soon as there is
        // one whole word, so from length 2. Length 5 copies 4 bytes and leaves the fifth at 0.
        EXPECT_EQ(PgEngineCopyUnderMask(target.data(), source.data(), mask.data(), length),
                  length >= 2);
        for (int at = 0; at <= kMost; ++at)
            EXPECT_EQ(target[size_t(at)], at < length / 2 * 2 ? 0xFF : 0) << length << " " << at;
    }
}

TEST_F(PgEngineStyleTableTest, GettingTheStyleOfTwoRunsThatDifferInColour) {
    Insert(0, "abcdef");
    const style_info red = ColouredStyle(0xFFFF);
    style_info colour_mask;
    PgEngineFillStyle(&colour_mask, 0);
    std::memset(&colour_mask.fg_color, 0xFF, sizeof colour_mask.fg_color);
    const select_pair second_half{3, 6};
    // Only the colour is selected, so the new style is the old one with a red text colour. It
    // becomes entry 1 and the run from 3 takes it. The closing run stands at the text's length
    // plus 2, here 8, and repeats the last style.
    PgEngineSetStyleInfo(mRecord, &second_half, &red, &colour_mask, 0);
    EXPECT_EQ(Runs(), (std::vector<std::pair<int64_t, int>>{{0, 0}, {3, 1}, {8, 1}}));

    // The range from 1 to 5 crosses the border at 3, so it meets both styles. Where they differ
    // the mask is 0 and the returned style has the first run's value: red is 0, not 0xFFFF.
    PgEngineSetSelection(mRecord, 1, 5, 0, false);
    style_info style;
    style_info mask;
    EXPECT_EQ(PgEngineGetSelectionStyle(mRecord, nullptr, false, &style, &mask), 1);
    EXPECT_EQ(mask.fg_color.red, 0);
    EXPECT_EQ(mask.fg_color.green, 0);
    EXPECT_EQ(mask.bk_color.green, uint16_t(0xFFFF));
    EXPECT_EQ(mask.point, -1);
    EXPECT_EQ(mask.font_index, -1);
    EXPECT_EQ(style.fg_color.red, 0);
}

TEST_F(PgEngineStyleTableTest, SettingAStyleAtTheCaretOfAnEmptyTextRestylesItsLine) {
    style_info big = DefaultStyle(mRecord);
    big.point = 24 << 16;
    style_info mask;
    PgEngineFillStyle(&mask, 0);
    mask.point = -1;
    // Without a range the call works on the selection, which is a caret in an empty text. The mask
    // selects the size alone, so the rest of the old style carries over into the new one.
    PgEngineSetStyleInfo(mRecord, nullptr, &big, &mask, 0);
    // The old style, now used by nothing, is dropped; the one run is in the new style.
    EXPECT_EQ(Runs(), (std::vector<std::pair<int64_t, int>>{{0, 0}, {2, 0}}));
    EXPECT_EQ(UseCounts(), std::vector<int64_t>{2});
    EXPECT_EQ(DefaultStyle(mRecord).point, 24 << 16);
    // Its empty line was laid out again in the new style.
    Locked([](rozav_rec* rec) {
        // The new style moved to index 0 when the old one was dropped, and the insertion style
        // must follow; a stale index would point past the table's one entry.
        EXPECT_EQ(rec->insert_style, 0);
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        EXPECT_EQ(blocks[0].flags & kPgBlockNeedsLayout, 0);
        EXPECT_TRUE(blocks[0].flags & kPgBlockLinesKept);
        return 0;
    });
}

TEST_F(PgEngineStyleTableTest, ADerivedStyleKeepsItsOwnColourAndFollowsTheNamedSize) {
    style_info definition = DefaultStyle(mRecord);
    definition.point = 12 << 16;
    const int64_t id = PgEngineAddNamedStyle(mRecord, &definition, nullptr);
    EXPECT_EQ(id, 1);
    EXPECT_EQ(PgEngineCountNamedStyles(mRecord), 1);
    Insert(0, "named text");
    // Without a range, this call and the next one work on the current selection. The text is
    // selected as a whole in between, so the second one is sure to reach all ten characters.
    PgEngineApplyNamedStyle(mRecord, nullptr, id, 0);
    PgEngineSetSelection(mRecord, 0, 10, 0, false);
    PgEngineApplyNamedStyle(mRecord, nullptr, id, 0);

    // A local colour on the first half.
    style_info colour_mask;
    PgEngineFillStyle(&colour_mask, 0);
    std::memset(&colour_mask.fg_color, 0xFF, sizeof colour_mask.fg_color);
    const style_info red = ColouredStyle(0xFFFF);
    const select_pair first_half{0, 5};
    PgEngineSetStyleInfo(mRecord, &first_half, &red, &colour_mask, 0);

    // Changes two things in the definition: the size, which no text has set for itself, and the
    // blue part of the colour, which the first half has set for itself.
    style_info changed = definition;
    changed.point = 20 << 16;
    changed.fg_color.blue = 0x8000;
    PgEngineChangeNamedStyle(mRecord, id, &changed, nullptr, 0);

    style_info style;
    style_info mask;
    const select_pair at_start{0, 1};
    PgEngineGetSelectionStyle(mRecord, &at_start, false, &style, &mask);
    EXPECT_EQ(style.point, 20 << 16);
    EXPECT_EQ(style.fg_color.red, 0xFFFF);
    // Blue stays 0 although red was the only part that differed locally: a colour is one value, so
    // a style with its own colour takes none of the definition's. The size wasn't set locally and
    // follows to 20 points.
    EXPECT_EQ(style.fg_color.blue, 0);
    EXPECT_EQ(style.style_sheet_id, -id);
    // The second half has no colour of its own, so it takes both the new size and the new blue.
    const select_pair at_end{8, 9};
    PgEngineGetSelectionStyle(mRecord, &at_end, false, &style, &mask);
    EXPECT_EQ(style.point, 20 << 16);
    EXPECT_EQ(style.fg_color.blue, 0x8000);
    // The halves differ in colour, yet the selection counts as uniform, because both still belong
    // to the same named style. The answer is the positive number, not the negative one kept in the
    // derived style.
    int64_t uniform_id = 0;
    EXPECT_TRUE(PgEngineGetSelectionStyleId(mRecord, nullptr, &uniform_id));
    EXPECT_EQ(uniform_id, id);
}

// A name of 70 units is cut to 63, and the stored name still ends in a zero, which the counting
// loop relies on. The entry has neither a style nor a format, since both are given as 0. A second
// deletion of the same number answers false.
TEST_F(PgEngineStyleTableTest, NamedEntriesKeepAtMost63Units) {
    std::u16string name(70, u'n');
    name.push_back(0);
    const int64_t number =
        PgEngineSetNamedEntry(mRecord, reinterpret_cast<const uint16_t*>(name.data()), 0, 0);
    EXPECT_EQ(number, 1);
    named_style entry;
    ASSERT_TRUE(PgEngineGetNamedEntry(mRecord, 1, &entry));
    int length = 0;
    while (entry.name[length])
        ++length;
    EXPECT_EQ(length, 63);
    EXPECT_EQ(PgEngineCountNamedEntries(mRecord), 1);
    EXPECT_EQ(PgEngineFindNamedEntry(mRecord, entry.name), 1);
    EXPECT_TRUE(PgEngineDeleteNamedEntry(mRecord, 1));
    EXPECT_FALSE(PgEngineDeleteNamedEntry(mRecord, 1));
}

TEST_F(PgEngineStyleTableTest, TheOverlayOfANamedStyleIsDrawn) {
    style_info definition = DefaultStyle(mRecord);
    definition.point = 30 << 16;
    // Clears the style words the definition took over from the default, so that word 3 is the one
    // it brings to the overlay.
    std::memset(definition.styles, 0, sizeof definition.styles);
    definition.styles[3] = -1;
    const int64_t id = PgEngineAddNamedStyle(mRecord, &definition, nullptr);
    style_info plain = DefaultStyle(mRecord);
    plain.styles[3] = 1;
    // This word holds the number of the named style to lay over the text when drawing. The result
    // has it back at 0, so the drawn style doesn't ask for a further overlay.
    plain.styles[kPgStyleOverlay] = int16_t(id);
    style_info drawn;
    Locked([&](rozav_rec* rec) {
        PgEngineApplyOverlay(rec, &plain, &drawn, nullptr, 0);
        return 0;
    });
    EXPECT_EQ(drawn.point, 30 << 16);
    // The definition's -1 flips the bits of the word below it instead of replacing them: 1 becomes
    // ~1, which is -2.
    EXPECT_EQ(drawn.styles[3], int16_t(~1));
    EXPECT_EQ(drawn.styles[kPgStyleOverlay], 0);
}

TEST_F(PgEngineStyleTableTest, ScalingParagraphFormatsAboutTheHorizontalOrigin) {
    par_info format{};
    format.left_indent = 100;
    format.space_before = 10;
    format.tab_count = 1;
    format.tabs[0].position = 50;
    Locked([&](rozav_rec* rec) {
        // The second value is the horizontal origin. Positions move about it at the scale of 2 to
        // 1: 100 becomes 20 + 80 * 2 = 180 and the tab at 50 becomes 20 + 30 * 2 = 80. The space
        // before is a distance with no origin, so 10 simply doubles to 20.
        rec->scale_origin = {0, 20};
        PgEngineScaleParInfo(rec, &format, 2, 1);
        return 0;
    });
    EXPECT_EQ(format.left_indent, 180);
    EXPECT_EQ(format.tabs[0].position, 80);
    EXPECT_EQ(format.space_before, 20);
}

TEST_F(PgEngineStyleTableTest, ParagraphFormatsAreSetOnWholeParagraphs) {
    Insert(0, "one\rtwo\rthree");
    par_info indented{};
    par_info mask;
    PgEngineFillParInfo(&mask, 0);
    indented.left_indent = 36;
    mask.left_indent = -1;
    // Covers one character of "two", but the format reaches the whole paragraph with its return,
    // from 4 to 8. The closing run is at 15, the text's 13 characters plus 2.
    const select_pair inside_two{5, 6};
    PgEngineSetParInfo(mRecord, &inside_two, &indented, &mask, 0);
    EXPECT_EQ(Runs(true), (std::vector<std::pair<int64_t, int>>{{0, 0}, {4, 1}, {8, 0}, {15, 0}}));
    par_info format;
    par_info uniform;
    // Touches all three paragraphs. One is indented, so the indent's mask is 0, while the right
    // indent is the same in all and stays -1.
    const select_pair across{2, 10};
    PgEngineGetParInfo(mRecord, &across, false, &format, &uniform);
    EXPECT_EQ(uniform.left_indent, 0);
    EXPECT_EQ(uniform.right_indent, -1);
    PgEngineGetParInfo(mRecord, &inside_two, false, &format, &uniform);
    EXPECT_EQ(format.left_indent, 36);
    EXPECT_EQ(uniform.left_indent, -1);
}

// Comparing against a format of the caller's: the mask marks the words in which some paragraph
// of the range equals it, and the format stays as given.
TEST_F(PgEngineStyleTableTest, ComparingParagraphsWithAGivenFormatMarksTheWordsSomeShare) {
    Insert(0, "one\rtwo\rthree");
    const IndentOf36 indent;
    const select_pair first{0, 1};
    PgEngineSetParInfo(mRecord, &first, &indent.format, &indent.mask, 0);
    par_info plain;
    par_info uniform;
    // Reads the format of an unindented paragraph, so that in the cases below the words other than
    // the indent equal those of the text and their masks must be full.
    const select_pair last{9, 10};
    PgEngineGetParInfo(mRecord, &last, false, &plain, &uniform);

    const struct Case {
        const char* what;
        select_pair range;
        int64_t given_indent;
        int64_t left_indent_mask;
    } cases[] = {
        {"no paragraph has the indent", {0, 12}, 72, 0},
        {"the indented paragraph has it", {0, 12}, 36, -1},
        {"the plain paragraphs have the other", {4, 12}, 36, 0},
    };
    // With the third argument true the format is an input, and one equal paragraph is enough to
    // mark a word. For 0 to 12 and an indent of 36 the first paragraph matches and the mask is -1,
    // though the other two have 0; from 4 on none has 36 and it is 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        par_info format = plain;
        format.left_indent = c.given_indent;
        par_info shared;
        PgEngineGetParInfo(mRecord, &c.range, true, &format, &shared);
        EXPECT_EQ(shared.left_indent, c.left_indent_mask);
        EXPECT_EQ(shared.right_indent, -1);
        EXPECT_EQ(shared.space_before, -1);
        EXPECT_EQ(format.left_indent, c.given_indent);
    }
}

// Only the formats that match the pattern under the mask take the hooks and the host's words.
TEST_F(PgEngineStyleTableTest, ParagraphFormatsMatchingAPatternTakeItsHooksAndHostWords) {
    Insert(0, "one\rtwo");
    const IndentOf36 indent;
    const select_pair first{0, 1};
    PgEngineSetParInfo(mRecord, &first, &indent.format, &indent.mask, 0);
    pg_par_hooks hooks{};
    hooks.tab_proc = [](rozav_rec*, style_walk*, int64_t, int64_t, int64_t, int64_t, const float*,
                        int64_t*) -> int64_t { return 99; };
    // The pattern and its mask pick the formats with an indent of 36, whatever their other words.
    // The 42 and the 7 end up in the two host words of those formats.
    PgEngineSetMatchingParHooks(mRecord, &hooks, &indent.format, &indent.mask, nullptr, 42, 7, true,
                                0);
    Locked([&hooks](rozav_rec* rec) {
        PgEngineLocked<par_info> formats(rec->par_table);
        // Looks through the table instead of the text, because hooks and host words belong to a
        // format and so to all paragraphs that share it. The unindented format must keep its zeros
        // and its own tab hook.
        for (int64_t i = 0; i < formats.Count(); ++i) {
            SCOPED_TRACE(formats[i].left_indent);
            const bool matches = formats[i].left_indent == 36;
            EXPECT_EQ(formats[i].par_values[kPgParHostWordA], matches ? 42 : 0);
            EXPECT_EQ(formats[i].par_values[kPgParHostWordB], matches ? 7 : 0);
            EXPECT_EQ(formats[i].procs.tab_proc == hooks.tab_proc, matches);
        }
        return 0;
    });
}

// A selection of separate ranges has one format only when every range has it: the first range's
// format answers, with the mask cleared where a later range differs.
TEST_F(PgEngineStyleTableTest, SeparateRangesShareOnlyWhatEveryRangeHas) {
    Insert(0, "one\rtwo\rthree\rfour");
    par_info indented{};
    par_info indent_mask;
    PgEngineFillParInfo(&indent_mask, 0);
    indented.left_indent = 36;
    indent_mask.left_indent = -1;
    const select_pair first_paragraph{0, 1};
    PgEngineSetParInfo(mRecord, &first_paragraph, &indented, &indent_mask, 0);
    style_info big = DefaultStyle(mRecord);
    big.point = 24;
    style_info point_mask;
    PgEngineFillStyle(&point_mask, 0);
    point_mask.point = -1;
    // The same range reaches differently far: a paragraph format covers the whole paragraph, from
    // 0 to 4, a style just the character at 0.
    PgEngineSetStyleInfo(mRecord, &first_paragraph, &big, &point_mask, 0);

    // The first range replaces the old selection and the later ones are added to it; with the flag
    // on the first as well, ranges of an earlier call could remain.
    const auto select = [&](std::initializer_list<select_pair> ranges) {
        bool add = false;
        for (const select_pair& r : ranges) {
            PgEngineSetSelection(mRecord, r.begin, r.end, add ? kPgSelectAddRange : 0, false);
            add = true;
        }
    };
    par_info format;
    par_info uniform;
    style_info style;
    style_info same;
    // The ranges lie in the first and the third paragraph. The answers come from the first range,
    // indent 36 and size 24, and the masks are 0 because the unchanged third paragraph differs in
    // both.
    select({{0, 2}, {8, 10}});
    PgEngineGetParInfo(mRecord, nullptr, false, &format, &uniform);
    EXPECT_EQ(format.left_indent, 36);
    EXPECT_EQ(uniform.left_indent, 0);
    PgEngineGetSelectionStyle(mRecord, nullptr, false, &style, &same);
    EXPECT_EQ(style.point, 24);
    EXPECT_EQ(same.point, 0);

    // Leaves out the changed paragraph. The second and third agree, so the same words that were
    // cleared before are now full.
    select({{4, 6}, {8, 10}});
    PgEngineGetParInfo(mRecord, nullptr, false, &format, &uniform);
    EXPECT_EQ(format.left_indent, 0);
    EXPECT_EQ(uniform.left_indent, -1);
    PgEngineGetSelectionStyle(mRecord, nullptr, false, &style, &same);
    EXPECT_EQ(same.point, -1);
}

// A paragraph whose format was derived from one named format and then changed by hand takes
// another named format: the words it still shares with its definition follow the new one,
// its own words stay, and it is then derived from the new one. Before the tab stops the
// words are two bytes wide, so an alignment of its own keeps the flags beside it following.
TEST_F(PgEngineStyleTableTest, AFormatOfItsOwnKeepsItsOwnWordsUnderAnotherNamedFormat) {
    struct Case {
        const char* name;
        int64_t leftIndent;    // set by hand before the second format; -1: not set
        int16_t justification; // set by hand before the second format; -1: not set
        bool firstRemoved;
        int64_t expectedLeft;
        int16_t expectedJustification;
        uint16_t expectedFlags;
        int64_t expectedFirst;
    };
    const Case cases[] = {
        {"nothing of its own", -1, -1, false, 72, kPgJustifyCentre, kPgParKeepTogether, 18},
        {"its own indent", 36, -1, false, 36, kPgJustifyCentre, kPgParKeepTogether, 18},
        {"its own alignment", -1, kPgJustifyRight, false, 72, kPgJustifyRight, kPgParKeepTogether,
         18},
        {"its definition gone", -1, -1, true, 0, kPgJustifyLeft, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewRecord();
        Insert(0, "one\rtwo");
        // The first definition is all zeros, so any word set to something else by hand counts as
        // the paragraph's own. In the second case the indent of 36 differs from 0 and stays, while
        // the alignment, the flags and the first indent still equal 0 and take the second
        // definition's values.
        par_info first{};
        const int64_t firstId = PgEngineAddNamedParInfo(mRecord, &first);
        par_info second{};
        second.justification = kPgJustifyCentre;
        second.par_flags = kPgParKeepTogether;
        second.left_indent = 72;
        second.first_indent = 18;
        const int64_t secondId = PgEngineAddNamedParInfo(mRecord, &second);
        const select_pair paragraph{0, 3};
        PgEngineApplyNamedParInfo(mRecord, &paragraph, firstId, 0);

        par_info own{};
        par_info ownMask;
        PgEngineFillParInfo(&ownMask, 0);
        if (c.leftIndent >= 0) {
            own.left_indent = c.leftIndent;
            ownMask.left_indent = -1;
        }
        if (c.justification >= 0) {
            own.justification = c.justification;
            ownMask.justification = -1;
        }
        // When neither value is set, the mask is empty and the call leaves the paragraph's words
        // as they are.
        PgEngineSetParInfo(mRecord, &paragraph, &own, &ownMask, 0);
        // Must come before the second format is applied. With the definition gone there is nothing
        // to tell shared words from own ones, so the paragraph keeps all its words, here zeros,
        // and is still recorded as derived from the second format.
        if (c.firstRemoved)
            PgEngineRemoveNamedParInfo(mRecord, firstId);
        PgEngineApplyNamedParInfo(mRecord, &paragraph, secondId, 0);

        par_info format;
        par_info uniform;
        const select_pair inside{1, 2};
        PgEngineGetParInfo(mRecord, &inside, false, &format, &uniform);
        EXPECT_EQ(format.left_indent, c.expectedLeft);
        EXPECT_EQ(format.justification, c.expectedJustification);
        EXPECT_EQ(format.par_flags, c.expectedFlags);
        EXPECT_EQ(format.first_indent, c.expectedFirst);
        EXPECT_EQ(format.style_sheet_id, -secondId);
        // The paragraph after it keeps the format it had.
        const select_pair after{5, 6};
        PgEngineGetParInfo(mRecord, &after, false, &format, &uniform);
        EXPECT_EQ(format.style_sheet_id, 0);
        EXPECT_EQ(format.left_indent, 0);
    }
}

// The same wherever the words lie: among the two-byte words before the tab stops, deep in the
// tab stops (which both formats mostly leave empty) and among the values after them. Every word
// the paragraph still shares with its first definition takes the new one's, and every word of
// its own stays, whichever of them it set by hand.
TEST_F(PgEngineStyleTableTest, EveryWordOfItsOwnStaysWhereverItLies) {
    struct Field {
        const char* name;
        size_t offset;
        size_t size;
    };
    const size_t tabs = offsetof(par_info, tabs);
    const size_t refcon = offsetof(tab_record, refcon);
    // Offsets and widths in bytes, chosen from both sides of the point where the words change from
    // 2 to 8 bytes. The order matters to the bits of own and to the values, which are both worked
    // out from the index.
    const Field fields[] = {
        {"its direction", offsetof(par_info, direction), 2},
        {"its last word", offsetof(par_info, par_words) + 3 * sizeof(int16_t), 2},
        {"its last reserved word", offsetof(par_info, reserved) + 2 * sizeof(int16_t), 2},
        {"its first tab stop", tabs + refcon, 8},
        {"its twentieth tab stop", tabs + 19 * sizeof(tab_record) + refcon, 8},
        {"its last tab stop", tabs + (kPgMaxTabs - 1) * sizeof(tab_record) + refcon, 8},
        {"its space after", offsetof(par_info, space_after), 8},
        {"its last value", offsetof(par_info, par_values) + 15 * sizeof(int64_t), 8},
    };
    const size_t count = std::size(fields);
    // Copies the first bytes of the value, so a 2-byte field gets the low part on a little-endian
    // machine. A value of -1 sets all bits at either width, which is how the mask is filled.
    const auto put = [](par_info& format, const Field& field, int64_t value) {
        std::memcpy(reinterpret_cast<uint8_t*>(&format) + field.offset, &value, field.size);
    };
    // Starts from 0 because a 2-byte field fills just part of the value; the cast then restores
    // the sign of such a field.
    const auto get = [](const par_info& format, const Field& field) {
        int64_t value = 0;
        std::memcpy(&value, reinterpret_cast<const uint8_t*>(&format) + field.offset, field.size);
        return field.size == 2 ? int64_t(int16_t(value)) : value;
    };
    // Which fields the paragraph sets by hand, one bit a field.
    for (const unsigned own : {0u, 0x55u, 0xAAu, 0xFFu}) {
        SCOPED_TRACE(testing::Message() << "own fields " << own);
        NewRecord();
        Insert(0, "one\rtwo");
        par_info first{};
        const int64_t firstId = PgEngineAddNamedParInfo(mRecord, &first);
        par_info second{};
        for (size_t i = 0; i < count; ++i)
            put(second, fields[i], int64_t(i + 1) * 3);
        const int64_t secondId = PgEngineAddNamedParInfo(mRecord, &second);
        const select_pair paragraph{0, 3};
        PgEngineApplyNamedParInfo(mRecord, &paragraph, firstId, 0);
        par_info byHand{};
        par_info mask;
        PgEngineFillParInfo(&mask, 0);
        // The definition holds 3 times the field's place and the hand-set value is 5 times it, so
        // the two never coincide and neither is 0. With 0x55 the third field, set by hand, must
        // read 15, and the second must follow the definition with 6.
        for (size_t i = 0; i < count; ++i) {
            if (own & (1u << i)) {
                put(byHand, fields[i], int64_t(i + 1) * 5);
                put(mask, fields[i], -1);
            }
        }
        PgEngineSetParInfo(mRecord, &paragraph, &byHand, &mask, 0);
        PgEngineApplyNamedParInfo(mRecord, &paragraph, secondId, 0);

        par_info format;
        par_info uniform;
        const select_pair inside{1, 2};
        PgEngineGetParInfo(mRecord, &inside, false, &format, &uniform);
        for (size_t i = 0; i < count; ++i)
            EXPECT_EQ(get(format, fields[i]), int64_t(i + 1) * ((own & (1u << i)) ? 5 : 3))
                << fields[i].name;
        EXPECT_EQ(format.style_sheet_id, -secondId);
    }
}

TEST_F(PgEngineStyleTableTest, StyleRunsAreFoundAndGivenHooksByPattern) {
    Insert(0, "plain red plain");
    style_info colour_mask;
    PgEngineFillStyle(&colour_mask, 0);
    std::memset(&colour_mask.fg_color, 0xFF, sizeof colour_mask.fg_color);
    const style_info red = ColouredStyle(0xFFFF);
    const select_pair word{6, 9};
    PgEngineSetStyleInfo(mRecord, &word, &red, &colour_mask, 0);

    int64_t offset = 0;
    int64_t end = 0;
    // The offset goes in as the place to start and comes back, with the end, as the bounds of the
    // run found. The search runs forward, so from 9, just behind the red word, it finds nothing.
    EXPECT_TRUE(PgEngineFindStyleRun(mRecord, &offset, &end, &red, &colour_mask, nullptr));
    EXPECT_EQ(offset, 6);
    EXPECT_EQ(end, 9);
    offset = 9;
    EXPECT_FALSE(PgEngineFindStyleRun(mRecord, &offset, &end, &red, &colour_mask, nullptr));

    // Starts from the hooks red already has and replaces the merge hook alone. The new hook
    // ignores its arguments, which is why it can be called with null pointers below.
    pg_style_hooks hooks = red.procs;
    hooks.merge = [](rozav_rec*, style_info*, style_info*) -> int64_t { return 5; };
    PgEngineSetMatchingHooks(mRecord, &hooks, &red, &colour_mask, nullptr, 42, 7, true, 0);
    Locked([](rozav_rec* rec) {
        PgEngineLocked<style_info> styles(rec->style_table);
        // Red is entry 1, the only style that matches the colour under the mask, so it takes the
        // hook and the user id while entry 0 keeps its 0.
        EXPECT_EQ(styles[1].user_id, 42);
        EXPECT_EQ(styles[1].procs.merge(nullptr, nullptr, nullptr), 5);
        EXPECT_EQ(styles[0].user_id, 0);
        return 0;
    });

    // The bits are set for the red word alone: offset 7 lies inside it and has them, offset 2 lies
    // before it and must not.
    PgEngineSetStyleClassBits(mRecord, &word, ~uint64_t(0), kPgClassNoHighlight, 0);
    EXPECT_EQ(PgEngineGetClassBitsAt(mRecord, 7, nullptr) & kPgClassNoHighlight,
              kPgClassNoHighlight);
    EXPECT_EQ(PgEngineGetClassBitsAt(mRecord, 2, nullptr) & kPgClassNoHighlight, 0u);
}

TEST_F(PgEngineStyleTableTest, NamedEntriesPairAStyleWithAFormat) {
    Insert(0, "one\rtwo");
    style_info style = DefaultStyle(mRecord);
    style.point = 18 << 16;
    par_info format{};
    format.space_before = 12;
    const char16_t name[] = u"Heading";
    const int64_t number = PgEngineAddNamedEntry(mRecord, reinterpret_cast<const uint16_t*>(name),
                                                 &style, nullptr, &format);
    EXPECT_EQ(number, 1);
    const select_pair first{0, 3};
    // Applies the entry's style and format together to the first paragraph; the second one belongs
    // to no entry.
    PgEngineApplyNamedEntry(mRecord, &first, number, 0);
    PgEngineSetSelection(mRecord, 1, 2, 0, false);
    // Without a name, the search goes by the selection and gives the number of the entry its text
    // belongs to.
    EXPECT_EQ(PgEngineFindNamedEntry(mRecord, nullptr), 1);
    // Room for the longest name an entry keeps, 63 units, and its closing zero.
    uint16_t found[64];
    EXPECT_TRUE(PgEngineSelectionEntryName(mRecord, found));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(found)), u"Heading");
    PgEngineSetSelection(mRecord, 5, 6, 0, false);
    EXPECT_FALSE(PgEngineSelectionEntryName(mRecord, found));
}
