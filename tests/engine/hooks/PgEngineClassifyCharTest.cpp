/*
 * Tests the class bits given to a character, first from the character and its neighbours, then
 * with styles that change the answer, and last by comparing two ways of asking. The classifying
 * call takes a text, an index into it, a mask of the classes wanted and a style walk. The walk has
 * to be made while the record is locked, so each query runs inside Locked.
 */
#include "engine/hooks/PgEngineClassifyChar.h"

#include "engine/styles/PgEngineCharClasses.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"
#include "engine/styles/PgEngineStyleWalk.h"
#include "support/engine/EngineTestRecord.h"

#include <cstring>

class PgEngineClassifyCharTest : public EngineTestRecord {
protected:
    // The text is handed over directly and is never inserted, so the record contributes only its
    // styles and attributes.
    uint64_t Classes(const std::u16string& text, int64_t index, uint64_t mask) {
        return Locked([&](rozav_rec* rec) {
            PgEngineScopedWalk walk(rec, 0, false);
            return PgEngineClassifyChar(rec, walk.Get(),
                                        reinterpret_cast<const uint16_t*>(text.data()), -1, -1,
                                        int64_t(text.size()), index, mask);
        });
    }
};

TEST_F(PgEngineClassifyCharTest, ClassesComeFromTheSpecialCharacters) {
    struct Case {
        const char* name;
        std::u16string text;
        int64_t index;
        uint64_t mask;
        uint64_t classes;
    };
    // Classes outside the mask are not reported: the same "." gives 0 for mask 0x0001 and 0x80000
    // when that bit is asked for. Context counts too: a low surrogate gets 0x1000 after its high
    // half, but nothing from 0x3000 after "a".
    const Case cases[] = {
        {"space", u" ", 0, 0x0449, 0x0001},
        {"optional break", u"\x1F", 0, 0x0449, 0x0049},
        {"tab", u"\t", 0, 0x0449, 0x0441},
        {"a letter", u"a", 0, 0x0449, 0},
        {"paragraph break", u"\r", 0, 0xFFFF, 0x0147},
        {"page break", u"\f", 0, 0xFFFF, 0x8047},
        {"decimal point, blank mask", u".", 0, 0x0001, 0},
        {"decimal point, decimal mask", u".", 0, 0x80000, 0x80000},
        {"a letter is a word character", u"a", 0, 0xFFFF, 0x0030},
        {"a hyphen breaks words", u"-", 0, 0xFFFF, 0x0032},
        {"punctuation", u"!", 0, 0xFFFF, 0x0014},
        {"apostrophe", u"'", 0, kPgCharQuotes, 0x0C000000},
        {"straight double quote", u"\"", 0, kPgCharQuotes, 0x04000000},
        {"opening single quote", u"\u2018", 0, kPgCharQuotes, 0x18000000},
        {"closing single quote", u"\u2019", 0, kPgCharQuotes, 0x28000000},
        {"opening double quote", u"\u201C", 0, kPgCharQuotes, 0x10000000},
        {"closing double quote", u"\u201D", 0, kPgCharQuotes, 0x20000000},
        // The units of one character stay together.
        {"second unit of a surrogate pair", u"\U0001F600", 1, 0x3000, 0x1000},
        {"first unit of a surrogate pair", u"\U0001F600", 0, 0x0800, 0x0800},
        {"a combining mark", u"e\u0301", 1, 0x3000, 0x2000},
        {"an unpaired low surrogate", u"a\xDC00", 1, 0x3000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Classes(c.text, c.index, c.mask), c.classes);
    }
}

TEST_F(PgEngineClassifyCharTest, HiddenTextHasNoClasses) {
    Locked([](rozav_rec* rec) {
        rec->attributes |= kPgAttrHideHidden;
        PgEngineLocked<style_info> styles(rec->style_table);
        // Edits the style entry in place, so no text or selection is needed for it to apply.
        styles[0].styles[kPgStyleHidden] = 1;
        return 0;
    });
    // The character asked about is the return, which has classes of its own when visible (0x0147
    // under mask 0xFFFF), so a zero here can only come from hiding.
    EXPECT_EQ(Classes(u" \r", 1, 0xFFFFFFFF), 0u);
}

TEST_F(PgEngineClassifyCharTest, AStyleOfTwoUnitsACharacterMarksEachUnit) {
    Insert(0, "abcdef");
    Locked([](rozav_rec* rec) {
        PgEngineLocked<style_info> styles(rec->style_table);
        styles[0].char_bytes = 2;
        return 0;
    });
    const std::u16string text = u"abcdef";
    const uint64_t expected[] = {0x02000806, 0x02002000, 0x02001036, 0x02000806};
    for (int64_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Locked([&](rozav_rec* rec) {
                      // The walk starts at the unit asked about, not at 0, so the style in force
                      // is the one at i.
                      PgEngineScopedWalk walk(rec, i, false);
                      return PgEngineClassifyChar(rec, walk.Get(),
                                                  reinterpret_cast<const uint16_t*>(text.data()), 0,
                                                  0, 6, i, 0x0200FFFF);
                  }),
                  expected[i]);
    }
}

// One character's classes, asked for alone, are those a reader walking its block from the
// block's first character finds for it, whichever style run holds it.
TEST_F(PgEngineClassifyCharTest, OneCharacterHasTheClassesAWalkAlongItsBlockFinds) {
    Insert(0, "Ab, cd.\rEf gh\r\r'ij' -kl\r");
    // The ranges cut through words and part marks from their neighbours: {4, 5} is the "c" of
    // "cd", {15, 16} the first quote and {16, 18} the "ij" after it. The last takes in the final
    // return.
    const int64_t runs[][2] = {{1, 3}, {4, 5}, {8, 13}, {15, 16}, {16, 18}, {21, 24}};
    uint16_t red = 1000;
    for (const auto& run : runs) {
        // Each run gets its own red, starting at 2000, so the touching runs at 16 cannot merge
        // into one.
        const style_info style = ColouredStyle(red += 1000);
        style_info mask;
        PgEngineFillStyle(&mask, 0);
        // Only the colour is let through, which splits the runs without changing anything else in
        // the style.
        std::memset(static_cast<void*>(&mask.fg_color), 0xFF, sizeof mask.fg_color);
        const select_pair range{run[0], run[1]};
        PgEngineSetStyleInfo(mRecord, &range, &style, &mask, 0);
    }
    // The six ranges divide the 24 characters into eleven stretches. With few runs the comparison
    // below would pass without crossing many style changes.
    ASSERT_GT(Runs().size(), 8u);
    const int64_t length = int64_t(Text().size());
    Locked([&](rozav_rec* rec) {
        // One reader serves the whole loop and is asked in rising order, so it can carry what it
        // knows from one character to the next, while PgEngineCharClassesAt gets only an offset.
        // The reader counts from the start of its block, hence the subtraction of Begin.
        PgEngineCharClassReader walk(rec, 0);
        for (int64_t offset = 0; offset < length; ++offset) {
            SCOPED_TRACE(offset);
            const uint64_t walked = walk.Classes(offset - walk.Begin(), ~uint64_t{0});
            EXPECT_EQ(PgEngineCharClassesAt(rec, offset, ~uint64_t{0}), walked);
        }
        return 0;
    });
}
