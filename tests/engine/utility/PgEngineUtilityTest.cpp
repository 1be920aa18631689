#include "engine/utility/PgEngineUtility.h"

#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/utility/PgEngineAreaLists.h"
#include "engine/utility/PgEngineLineNumbers.h"
#include "engine/utility/PgEnginePlatformServices.h"
#include "engine/utility/PgEngineSmallServices.h"
#include "support/engine/EngineTestRecord.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using PgEngineUtilityTest = EngineTestRecord;

} // namespace

TEST(PgEngineUtility, StringsCopyWithinTheirCapacity) {
    const char16_t source[] = u"abcdefghij";
    uint16_t destination[8];
    std::memset(destination, 0xAA, sizeof destination);
    PgEngineCopyString(destination, 4, reinterpret_cast<const uint16_t*>(source), 10);
    EXPECT_EQ(PgEngineStringLength(destination), 3);
    EXPECT_EQ(destination[2], u'c');
    PgEngineCopyString(destination, 1, reinterpret_cast<const uint16_t*>(source), 10);
    EXPECT_EQ(PgEngineStringLength(destination), 0);
    EXPECT_EQ(PgEngineStringLength(nullptr), 0);

    font_record font{};
    const char16_t name[] = u"FreeMono";
    std::memcpy(font.name, name, sizeof name);
    font.font_words[0] = kPgFontNameZeroTerminated;
    PgEngineNormaliseFontNames(&font);
    EXPECT_EQ(font.name[0], 8);
    EXPECT_EQ(font.name[1], u'F');
    EXPECT_EQ(font.font_words[0], 0);
}

TEST(PgEngineUtility, ByteOrderMarksAndConversions) {
    uint16_t swapped[] = {0xFEFF, 0x4100};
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
        rec->state_flags &= ~kPgStateCreated;
        PgEngineBytesToUnicode(bytes, units, nullptr, 2, rec, nullptr);
        EXPECT_EQ(units[0], 0x00C4); // Mac OS Roman
        rec->text_code = 0x10000100;
        PgEngineBytesToUnicode(bytes, units, nullptr, 2, rec, nullptr);
        EXPECT_EQ(units[0], 0x20AC); // Windows-1252
        return 0;
    });
}

TEST(PgEngineUtility, CharacterClassesAndStyleBits) {
    EXPECT_TRUE(PgEngineIsVisibleChar(0x2013));
    EXPECT_TRUE(PgEngineIsVisibleChar('a'));
    EXPECT_FALSE(PgEngineIsVisibleChar(' '));
    EXPECT_TRUE(PgEngineIsSpaceChar('\t'));
    EXPECT_TRUE(PgEngineIsPunctChar(','));

    style_info style{};
    style.styles[0] = 1;
    style.styles[33] = -1;
    const uint64_t bits = PgEngineStyleEntriesToBits(&style);
    EXPECT_EQ(bits, (uint64_t(1) << 33) | 1);
    style_info back{};
    PgEngineBitsToStyleEntries(bits, &back);
    EXPECT_EQ(back.styles[0], -1);
    EXPECT_EQ(back.styles[1], 0);
    EXPECT_EQ(back.styles[33], -1);

    style_info bold_italic{};
    bold_italic.styles[7] = 1;
    bold_italic.styles[9] = 1;
    EXPECT_EQ(PgEngineFontTraitCode(&bold_italic), 3);
    EXPECT_EQ(PgEngineFontTraitCode(&style), 0);
    style_info sized{};
    EXPECT_EQ(PgEngineDrawPointSize(nullptr, &sized), 12);
    sized.point = 10 << 16;
    sized.styles[20] = 6;
    EXPECT_EQ(PgEngineDrawPointSize(nullptr, &sized), 5);
}

TEST_F(PgEngineUtilityTest, RectanglesAndRegions) {
    const rectangle wide{0, -20000, 10, 20000};
    const co_ordinate offset{1, 0};
    short_rectangle clamped;
    PgEngineRectToShort(&wide, &offset, &clamped);
    EXPECT_EQ(clamped.left, -16380);
    EXPECT_EQ(clamped.top, 1);
    rectangle back;
    PgEngineShortToRect(&clamped, &back);
    EXPECT_EQ(back.right, 16380);

    color_value color;
    const pg_platform_color half{0.5, 1.0, 0.0, 0.3};
    PgEngineColorFromPlatform(&half, &color);
    EXPECT_EQ(color.red, 32767);
    EXPECT_EQ(color.green, 65535);
    EXPECT_EQ(color.alpha, 0);
    pg_platform_color platform;
    PgEngineColorToPlatform(&color, &platform);
    EXPECT_EQ(platform.alpha, 1.0);
    EXPECT_EQ(PgEngineUpperChar('a'), 'A');

    Locked([](rozav_rec* rec) {
        const rectangle page{0, 0, 100, 100};
        PgEngineSetShapeRect(rec->visible_area, &page);
        PgEngineSetShapeRect(rec->page_area, &page);
        QSRectArray rects;
        PgEnginePageAreaRects(rec, nullptr, rects);
        EXPECT_EQ(rects.size(), 1u);
        EXPECT_TRUE(PgEngineExclusionRects(rec, nullptr, rects));
        EXPECT_TRUE(PgEngineAreasChanged(rec, true));
        EXPECT_FALSE(PgEngineAreasChanged(rec, false));
        return 0;
    });
}

TEST_F(PgEngineUtilityTest, LineNumbersNeedLineCounting) {
    Locked([](rozav_rec* rec) {
        const rectangle page{0, 0, 500, 500};
        PgEngineSetShapeRect(rec->page_area, &page);
        return 0;
    });
    Insert(0, "one line");
    EXPECT_EQ(PgEngineLineOfOffset(mRecord, 3, false), 0);
    EXPECT_EQ(PgEngineLineCount(mRecord), 0);
    PgEngineSetAttributes(mRecord, PgEngineGetAttributes(mRecord) | kPgAttrLineCounting);
    EXPECT_EQ(PgEngineLineOfOffset(mRecord, 3, false), 1);
    int64_t start = -1;
    int64_t end = -1;
    PgEngineLineRange(mRecord, 1, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 8);
}

TEST(PgEngineUtility, SmallServices) {
    const uint16_t a[] = {1, 2, 3};
    const uint16_t b[] = {1, 2, 4};
    EXPECT_TRUE(PgEngineSameWords(a, b, 0));
    EXPECT_TRUE(PgEngineSameWords(a, b, 4));
    EXPECT_TRUE(PgEngineSameWords(a, b, 5));
    EXPECT_FALSE(PgEngineSameWords(a, b, 6));
    EXPECT_TRUE(PgEngineIsByteValue(0x10000041));
    EXPECT_FALSE(PgEngineIsByteValue(0x10000141));
    EXPECT_EQ(PgEngineMatchControlWord("rtf1", "rtf["), 4);
    EXPECT_EQ(PgEngineMatchControlWord("fonttbl", "f*["), 3);
    EXPECT_EQ(PgEngineMatchControlWord("par", "pard["), 0);
}

TEST_F(PgEngineUtilityTest, HighCharactersMapThroughATable) {
    uint16_t table[128] = {};
    table[0x96 - 128] = 0xD1;
    uint16_t units[] = {'a', 0x96, 0x80, 0x100};
    PgEngineMapHighChars(&mGlobals, units, 4, table);
    EXPECT_EQ(units[0], 'a');
    EXPECT_EQ(units[1], 0xD1);
    EXPECT_EQ(units[2], mGlobals.special_chars.substitute.units[0]);
    EXPECT_EQ(units[3], 0x100);
}

TEST_F(PgEngineUtilityTest, UniqueIdsCountOnTheLastRecordOfTheChain) {
    mem_reference linked = PgEngineNewLinkedRecord(mRecord, false, nullptr, nullptr, nullptr, 0);
    const int64_t first = PgEngineNextUniqueId(linked);
    EXPECT_EQ(PgEngineNextUniqueId(mRecord), first + 1);
    EXPECT_EQ(PgEngineNextUniqueId(linked), first + 2);
    PgEngineDisposeLinkedRecord(linked);
}

TEST_F(PgEngineUtilityTest, RtfIsRecognisedByItsFirstFiveBytes) {
    const struct {
        const char* text;
        int64_t expected;
    } cases[] = {{"{\\rtf1\\ansi", 0}, {"{\\RTF1", kPgBadSignature}, {"{\\r", kPgBadSignature}};
    for (const auto& c : cases) {
        mem_reference source =
            PgEngineMemoryFromBytes(&mMemory, c.text, 1, int64_t(std::strlen(c.text)));
        EXPECT_EQ(PgEngineIsRtf(source, PgEngineMemoryReadProc, 0), c.expected) << c.text;
        PgEngineDisposeMemory(source);
    }
    std::FILE* file = std::tmpfile();
    std::fputs("{\\rtf1}", file);
    mem_reference handle = PgEngineMemoryFromBytes(&mMemory, &file, sizeof file, 1);
    EXPECT_EQ(PgEngineIsRtf(handle, nullptr, 0), 0);
    PgEngineDisposeMemory(handle);
    std::fclose(file);
}
