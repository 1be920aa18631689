/*
 * Checks the lookups that turn an offset or a point into a character, a text pointer, a style or a
 * page count. They share one nine-unit text, in which the emoji takes units 2 and 3, the blank is
 * at 5 and the return at 7.
 */
#include "engine/layout/PgEnginePositions.h"

#include "support/engine/LayoutTestRecord.h"

class PgEnginePositionsTest : public LayoutTestRecord {
protected:
    PgEnginePositionsTest() { Insert(0, u"ab\U0001F600c d\re"); }
};

TEST_F(PgEnginePositionsTest, TheCharacterAtAnOffsetIsTakenWhole) {
    uint16_t units[16] = {};
    EXPECT_EQ(PgEngineCharAt(mRecord, 2, units), 2);
    EXPECT_EQ(units[0], 0xD83D);
    // Offset 3 is the second half of the surrogate pair and still yields both units. The unit
    // buffer may be null, and at the end of the text the length is 0.
    EXPECT_EQ(PgEngineCharAt(mRecord, 3, nullptr), 2);
    EXPECT_EQ(PgEngineCharAt(mRecord, 4, nullptr), 1);
    EXPECT_EQ(PgEngineCharAt(mRecord, 9, nullptr), 0);
}

TEST_F(PgEnginePositionsTest, ClassesAreFoundFromAnOffsetOn) {
    int64_t offset = 0;
    uint16_t unit = 0;
    EXPECT_EQ(PgEngineFindCharClass(mRecord, kPgCharBlank, &offset, &unit), kPgCharBlank);
    EXPECT_EQ(offset, 5);
    EXPECT_EQ(unit, ' ');
    ++offset;
    EXPECT_EQ(PgEngineFindCharClass(mRecord, kPgCharParEnd, &offset, nullptr), kPgCharParEnd);
    EXPECT_EQ(offset, 7);
    // Steps past the return just found, so that the search does not stop there again. With no
    // further match it returns 0 and leaves the offset at the end, 9.
    ++offset;
    EXPECT_EQ(PgEngineFindCharClass(mRecord, kPgCharParEnd, &offset, nullptr), 0u);
    EXPECT_EQ(offset, 9);
}

TEST_F(PgEnginePositionsTest, TheTextPointerReachesToTheBlocksEnd) {
    mem_reference text = nullptr;
    int64_t count = 0;
    const uint16_t* at = PgEngineTextPointer(mRecord, 4, &text, &count);
    ASSERT_NE(at, nullptr);
    EXPECT_EQ(*at, 'c');
    EXPECT_EQ(count, 5);
    // The pointer is valid only while the memory is locked, and the caller has to unlock it. At
    // the end of the text the result is null and there is nothing to unlock.
    PgEngineUnlockMemory(text);
    EXPECT_EQ(PgEngineTextPointer(mRecord, 9, &text, &count), nullptr);
}

TEST_F(PgEnginePositionsTest, TheStyleAtAPointAboveTheTextIsAtItsStart) {
    PgEngineSetActive(mRecord);
    select_pair run{};
    // The vertical coordinate comes first, so this point lies above the text and the next one
    // below it.
    const co_ordinate above{-50, 5};
    EXPECT_EQ(PgEngineStyleAtPoint(mRecord, &above, 0, nullptr, &run), 0);
    EXPECT_EQ(run.end, 9);
    const co_ordinate below{500, 5};
    EXPECT_EQ(PgEngineStyleAtPoint(mRecord, &below, 0, nullptr, nullptr), 9);
}

TEST_F(PgEnginePositionsTest, PagesCountTheRepeatsTheTextReaches) {
    EXPECT_EQ(PgEnginePageCount(mRecord, nullptr), 1);
    // The page holds one 12-unit line, so the two paragraphs need two pages, the second starting
    // at 12.
    SetPage({0, 0, 12, 60}, true);
    rectangle last;
    EXPECT_EQ(PgEnginePageCount(mRecord, &last), 2);
    EXPECT_EQ(last.top, 12);
}
