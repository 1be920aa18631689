/*
 * Checks small engine helpers by giving them hand-made values and comparing the results unit by
 * unit. The plain tests need no engine record. The fixture tests borrow mRecord and mGlobals from
 * EngineTestRecord, because character sets, the substitute character and the id counter are found
 * through a record or the globals.
 */
#include "engine/utility/PgEngineUtility.h"

#include "engine/record/PgEngineRecordAccess.h"
#include "engine/utility/PgEnginePlatformServices.h"
#include "engine/utility/PgEngineSmallServices.h"
#include "support/engine/EngineTestRecord.h"

#include <cstring>

namespace {

using PgEngineUtilityTest = EngineTestRecord;

} // namespace

TEST(PgEngineUtility, StringsCopyWithinTheirCapacity) {
    const char16_t source[] = u"abcdefghij";
    uint16_t destination[8];
    std::memset(destination, 0xAA, sizeof destination);
    // The capacity counts the terminator: 4 leaves room for "abc" and a zero, and unit 4 keeps the
    // 0xAA fill, which shows that nothing is written past the end.
    PgEngineCopyString(destination, 4, reinterpret_cast<const uint16_t*>(source), 10);
    EXPECT_EQ(destination[2], u'c');
    EXPECT_EQ(destination[3], 0);
    EXPECT_EQ(destination[4], 0xAAAA);
    // A capacity of 1 holds just the terminator, so unit 1 is still the 'b' of the copy before.
    PgEngineCopyString(destination, 1, reinterpret_cast<const uint16_t*>(source), 10);
    EXPECT_EQ(destination[0], 0);
    EXPECT_EQ(destination[1], u'b');

    font_record font{};
    const char16_t name[] = u"FreeMono";
    std::memcpy(font.name, name, sizeof name);
    font.font_words[0] = kPgFontNameZeroTerminated;
    // The zero-terminated name becomes length-prefixed in place: the letters move up one unit, 8
    // goes in front, and the flag is cleared so that a second call would not shift them again.
    PgEngineNormaliseFontNames(&font);
    EXPECT_EQ(font.name[0], 8);
    EXPECT_EQ(font.name[1], u'F');
    EXPECT_EQ(font.font_words[0], 0);
}

TEST(PgEngineUtility, ByteOrderMarksAndConversions) {
    uint16_t swapped[] = {0xFEFF, 0x4100};
    // The mark is dropped from the count and the units move down over it. 0xFEFF announces swapped
    // units, so 0x4100 becomes 0x0041; 0xFFFE below announces units already in order.
    EXPECT_EQ(PgEngineNormaliseUnicode(swapped, 2, false), 1);
    EXPECT_EQ(swapped[0], 0x0041);
    uint16_t host[] = {0xFFFE, 0x0042, 0x0043};
    EXPECT_EQ(PgEngineNormaliseUnicode(host, 3, false), 2);
    EXPECT_EQ(host[1], 0x0043);
    uint16_t mark_only[] = {0xFEFF};
    EXPECT_EQ(PgEngineNormaliseUnicode(mark_only, 1, false), 0);

    const uint16_t units[] = {0xFFFE, 0x0041};
    uint8_t bytes[2] = {};
    EXPECT_EQ(PgEngineUnicodeToBytes(units, bytes, nullptr, 2, nullptr, nullptr), 1);
    EXPECT_EQ(bytes[0], 0x41);

    // Without a record each byte keeps its value; a record's character set maps the rest.
    uint8_t latin[4] = {'a', 0x80, 0xE9, 'z'};
    uint16_t wide[4] = {};
    EXPECT_EQ(PgEngineBytesToUnicode(latin, wide, nullptr, 4, nullptr, nullptr), 4);
    EXPECT_EQ(wide[1], 0x80);
    EXPECT_EQ(wide[2], 0xE9);
}

TEST_F(PgEngineUtilityTest, ByteConversionFollowsTheRecordsCharacterSet) {
    Locked([](rozav_rec* rec) {
        uint8_t bytes[2] = {0x80, 0x8E};
        uint16_t units[2] = {};
        PgEngineBytesToUnicode(bytes, units, nullptr, 2, rec, nullptr);
        EXPECT_EQ(units[0], 0x80); // a record made here keeps Latin-1
        // While this flag is set the bytes pass as Latin-1. Once it is cleared, the same byte 0x80
        // goes by the record's character set, which text_code then changes.
        rec->state_flags &= ~kPgStateCreated;
        PgEngineBytesToUnicode(bytes, units, nullptr, 2, rec, nullptr);
        EXPECT_EQ(units[0], 0x00C4); // Mac OS Roman
        rec->text_code = 0x10000100;
        PgEngineBytesToUnicode(bytes, units, nullptr, 2, rec, nullptr);
        EXPECT_EQ(units[0], 0x20AC); // Windows-1252
        return 0;
    });
}

TEST(PgEngineUtility, StyleBits) {
    style_info style{};
    style.styles[0] = 1;
    style.styles[33] = -1;
    // An entry that isn't zero sets the bit of its index, whatever its sign: entries 0 and 33 give
    // bits 0 and 33. The way back writes -1 for a set bit, so the 1 returns as -1.
    const uint64_t bits = PgEngineStyleEntriesToBits(&style);
    EXPECT_EQ(bits, (uint64_t(1) << 33) | 1);
    style_info back{};
    PgEngineBitsToStyleEntries(bits, &back);
    EXPECT_EQ(back.styles[0], -1);
    EXPECT_EQ(back.styles[1], 0);
    EXPECT_EQ(back.styles[33], -1);

}

TEST(PgEngineUtility, ColoursAndCase) {
    color_value color;
    const pg_platform_color half{0.5, 1.0, 0.0, 0.3};
    PgEngineColorFromPlatform(&half, &color);
    // 0.5 * 65535 is 32767.5, and the fraction is cut off, not rounded up.
    EXPECT_EQ(color.red, 32767);
    EXPECT_EQ(color.green, 65535);
    // The alpha of 0.3 is not carried over; the colour comes back opaque.
    EXPECT_EQ(color.alpha, 0);
    pg_platform_color platform;
    PgEngineColorToPlatform(&color, &platform);
    EXPECT_EQ(platform.alpha, 1.0);
}

TEST(PgEngineUtility, SmallServices) {
    const uint16_t a[] = {1, 2, 3};
    const uint16_t b[] = {1, 2, 4};
    // The length is in bytes and an odd last byte is ignored: 5 compares two words, while 6
    // reaches the third, where 3 meets 4.
    EXPECT_TRUE(PgEngineSameWords(a, b, 0));
    EXPECT_TRUE(PgEngineSameWords(a, b, 4));
    EXPECT_TRUE(PgEngineSameWords(a, b, 5));
    EXPECT_FALSE(PgEngineSameWords(a, b, 6));
    EXPECT_TRUE(PgEngineIsByteValue(0x10000041));
    EXPECT_FALSE(PgEngineIsByteValue(0x10000141));
}

TEST_F(PgEngineUtilityTest, HighCharactersMapThroughATable) {
    uint16_t table[128] = {};
    // The table starts at unit 128 and covers 128 to 255. An entry left at 0, as for 0x80, yields
    // the substitute character; units outside that range stay as they are.
    table[0x96 - 128] = 0xD1;
    uint16_t units[] = {'a', 0x96, 0x80, 0x100};
    PgEngineMapHighChars(&mGlobals, units, 4, table);
    EXPECT_EQ(units[0], 'a');
    EXPECT_EQ(units[1], 0xD1);
    EXPECT_EQ(units[2], mGlobals.special_chars.substitute.units[0]);
    EXPECT_EQ(units[3], 0x100);
}

TEST_F(PgEngineUtilityTest, UniqueIdsCountOnTheLastRecordOfTheChain) {
    // Both records draw on one counter, so ids asked of either in turn follow on without a repeat.
    mem_reference linked = PgEngineNewLinkedRecord(mRecord, false, nullptr, nullptr, nullptr, 0);
    const int64_t first = PgEngineNextUniqueId(linked);
    EXPECT_EQ(PgEngineNextUniqueId(mRecord), first + 1);
    EXPECT_EQ(PgEngineNextUniqueId(linked), first + 2);
    PgEngineDisposeLinkedRecord(linked);
}
