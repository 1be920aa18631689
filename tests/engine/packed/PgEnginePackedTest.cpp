/*
 * Checks the packed form of a record at three levels: single values in a stream, blocks that carry
 * such streams, and whole records saved and loaded again. A block is a 20-character header of
 * hexadecimal digits (4 for the key, 8 for the length, 8 for the count) followed by its stream.
 * Most record tests fill mRecord, Save it to bytes, alter the bytes or leave them, Load them into
 * a new default record and compare. Other tests build blocks by hand to offer data of another age
 * or data that must be refused. Text(), Blocks() and Runs() look at mRecord, so a loaded record is
 * swapped into it for the comparison and swapped back before it is disposed of.
 */
#include "support/engine/packed/PackedTestRecord.h"

#include "support/engine/packed/EightBitPackedData.h"

#include "engine/editing/PgEngineNormalise.h"
#include "engine/packed/PgEnginePackWriter.h"
#include "engine/packed/PgEngineValueReader.h"
#include "engine/record/PgEngineSelect.h"
#include "engine/selection/PgEngineSelection.h"
#include "engine/styles/PgEngineStyleSelection.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// One value to pack. The kind becomes the type byte of the stream: 1 for a 16-bit value, 2 for a
// long.
struct Item {
    int kind;
    int64_t value;
};

// The pack state gathers the values, and PgEngineFinishPack puts the finished stream, end byte
// included, into memory that starts out empty. That memory has one-byte elements, so its Count()
// is the length in bytes.
Bytes Pack(const std::vector<Item>& items, mem_globals* memory) {
    pg_pack_state state;
    for (const Item& item : items)
        PgEnginePackValue(&state, item.kind, item.value);
    mem_reference out = PgEngineAllocMemory(memory, 1, 0, 0, false);
    PgEngineFinishPack(&state, out);
    Bytes bytes;
    {
        // The lock has a scope of its own so that it is gone before the memory is disposed of; the
        // bytes are copied out while it holds.
        PgEngineLocked<char> data(out);
        bytes.assign(data.Get(), size_t(data.Count()));
    }
    PgEngineDisposeMemory(out);
    return bytes;
}

// The signature block and the settings block that open packed data.
Bytes Head(const Bytes& packed) {
    // The signature takes 26 bytes: a header of 20 and a stream of 6. The settings block follows,
    // and its length stands after its 4-digit key. With a length of 0000002A, the head is 26 + 20
    // + 42 = 88 bytes.
    const size_t settings = 26 + 20 + std::stoul(packed.substr(26 + 4, 8), nullptr, 16);
    return packed.substr(0, settings);
}

// Adds one well-filled record to the fixture, for the tests that need many kinds of block to hold
// something.
class PgEnginePackedTest : public PackedTestRecord {
protected:
    // Text of three blocks with a surrogate pair, two styles and two paragraph formats, tabs,
    // a selection and page values.
    void FillRecord() {
        std::u16string text;
        // Each line is 13 units long, so the text has 32500 of them and 32502 with the surrogate
        // pair: enough for normalising to make the three blocks that a later test insists on.
        for (int i = 0; i < 2500; ++i)
            text += u"Scene line " + std::u16string(1, char16_t('A' + i % 26)) + u"\r";
        // The pair goes into the middle of a line, as 100 is 9 units into the eighth one, and
        // takes two units there.
        text.insert(100, u"\U0001F3AC");
        Insert(0, text);
        // Normalising comes after the insertions and before the styles, so the ranges below are
        // set on text already divided into blocks.
        Locked([](rozav_rec* rec) { return PgEngineNormaliseBlocks(rec); });
        style_info bold = ColouredStyle(0x8000);
        bold.styles[kPgStyleBold] = 1;
        style_info mask;
        // The mask starts at zero throughout, and only the fields to be changed are then made
        // non-zero: the colour and the bold entry.
        PgEngineFillStyle(&mask, 0);
        mask.fg_color = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
        mask.styles[kPgStyleBold] = -1;
        const select_pair range{20, 4000};
        PgEngineSetStyleInfo(mRecord, &range, &bold, &mask, 0);
        par_info format{};
        format.left_indent = 144;
        format.tab_count = kPgMaxTabs;
        // The tab positions run from 36 to 36 * 32 = 1152, and the last number of each tab is its
        // index, so a lost or misplaced tab shows up in a comparison. The table is filled to
        // kPgMaxTabs to try the upper limit.
        for (int t = 0; t < kPgMaxTabs; ++t)
            format.tabs[t] = {1, 0, 36 * (t + 1), t};
        par_info par_mask;
        PgEngineFillParInfo(&par_mask, 0);
        par_mask.left_indent = -1;
        std::fill(std::begin(par_mask.tabs), std::end(par_mask.tabs), tab_record{-1, -1, -1, -1});
        par_mask.tab_count = 0xFFFF;
        const select_pair pars{12000, 13000};
        // The range lies well away from the styled range 20 to 4000, so style runs and paragraph
        // runs change at different places.
        PgEngineSetParInfo(mRecord, &pars, &format, &par_mask, 0);
        PgEngineSetSelection(mRecord, 30, 40, 0, false);
        Locked([](rozav_rec* rec) {
            // The size must be set before the values are written, or index 2 could lie past the
            // end. The three values are a negative one, one that needs more than 32 bits, and
            // zero.
            PgEngineSetMemorySize(rec->page_values, 3);
            PgEngineLocked<int64_t> values(rec->page_values);
            values[0] = -7;
            values[1] = int64_t(1) << 40;
            values[2] = 0;
            return 0;
        });
    }
};

} // namespace

// A type byte comes before the hexadecimal digits of its value, and 3 ends the stream. The type
// byte with 0x80 added repeats the previous value once; with 0xC0 added it is followed by a count
// of further repeats. Five 7s therefore pack as 02 '7' C2 04 03: one value written out and four
// more of it. A repeat needs the same type as well as the same value, which is why a short 3 after
// a long 3 is written in full.
TEST_F(PgEnginePackedTest, ValuesPackToTheirBytesAndReadBack) {
    // The packed form is stored in documents: these bytes must not change.
    const struct {
        const char* name;
        std::vector<Item> items;
        // The literals below are split after an escape because \x takes in all the hexadecimal
        // digits that follow it: "\x011F" would be one escape, not a type byte and two digits.
        Bytes bytes;
    } cases[] = {
        {"short, repeat, negative long",
         {{1, 31}, {1, 31}, {2, -5}},
         Bytes("\x01"
               "1F"
               "\x81"
               "\x02"
               "-5"
               "\x03")},
        {"zero",
         {{2, 0}},
         Bytes("\x02"
               "0"
               "\x03")},
        {"minus one",
         {{2, -1}},
         Bytes("\x02"
               "-1"
               "\x03")},
        {"0x10000",
         {{2, 0x10000}},
         Bytes("\x02"
               "10000"
               "\x03")},
        {"the same value twice",
         {{2, 9}, {2, 9}},
         Bytes("\x02"
               "9"
               "\x82"
               "\x03")},
        {"five equal longs",
         {{2, 7}, {2, 7}, {2, 7}, {2, 7}, {2, 7}},
         Bytes("\x02"
               "7"
               "\xC2\x04"
               "\x03")},
        {"a short is 16 bits",
         {{1, 0x12345}},
         Bytes("\x01"
               "2345"
               "\x03")},
        {"beyond 32 bits",
         {{2, int64_t(1) << 40}},
         Bytes("\x02"
               "10000000000"
               "\x03")},
        {"a 16-bit value after a long of that value",
         {{2, 3}, {1, 3}},
         Bytes("\x02"
               "3"
               "\x01"
               "3"
               "\x03")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = Pack(c.items, &mMemory);
        EXPECT_EQ(bytes, c.bytes);
        mem_reference ref = RefOf(&mMemory, bytes);
        {
            // The memory stays locked for as long as the stream reads from it, and the scope ends
            // before the memory is disposed of.
            PgEngineLocked<uint8_t> locked(ref);
            pg_value_stream stream;
            PgEngineInitValueStream(&stream, ref, 0);
            for (const Item& item : c.items) {
                // A short comes back as its low 16 bits with their sign, so 0x12345 is expected as
                // 0x2345.
                const int64_t expected = item.kind == 1 ? int16_t(item.value) : item.value;
                EXPECT_EQ(PgEngineUnpackValue(&stream), expected);
            }
            // After the last item the stream stands at the end byte, which must not pass for a
            // value.
            EXPECT_FALSE(PgEngineNextIsValue(&stream));
        }
        PgEngineDisposeMemory(ref);
    }
}

// Reads a run from fixed bytes instead of from the packer's output, so an error that writer and
// reader share could not hide. The count 4 comes on top of the 7 already written out, which makes
// five 7s, and the 8 after it shows that the run stops where it should.
TEST_F(PgEnginePackedTest, ARunCountGivesThePreviousValueThatManyTimes) {
    mem_reference ref = RefOf(&mMemory, Bytes("\x01"
                                              "7"
                                              "\xC1\x04"
                                              "\x01"
                                              "8"
                                              "\x03"));
    {
        PgEngineLocked<uint8_t> locked(ref);
        pg_value_stream stream;
        PgEngineInitValueStream(&stream, ref, 0);
        std::vector<int64_t> values;
        // Asking first whether a value comes next ends the loop at the end byte, and the run has
        // to count as a value until it is used up.
        while (PgEngineNextIsValue(&stream))
            values.push_back(PgEngineUnpackValue(&stream));
        EXPECT_EQ(values, (std::vector<int64_t>{7, 7, 7, 7, 7, 8}));
    }
    PgEngineDisposeMemory(ref);
}

// Compares the bytes of a second save as well as the loaded contents: a field that was read
// wrongly but has no check of its own below would still change those bytes.
TEST_F(PgEnginePackedTest, ARecordWithEveryKeyReadsBackAndWritesTheSameBytes) {
    FillRecord();
    const Bytes first = Save(mRecord);
    ASSERT_EQ(first.substr(0, 26), Bytes("FFFF0000000600030001\x01"
                                         "77AA\x03"));
    // The closing block is 26 bytes long like the signature, so its key stands 26 bytes before the
    // end.
    EXPECT_EQ(first.substr(first.size() - 26, 4), "FFFE");

    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    ASSERT_EQ(Load(copy, first), 0);
    ExpectConsistent(copy);
    // Compared as a flag, not with EXPECT_EQ, which would print two long binary texts.
    EXPECT_TRUE(Save(copy) == first);

    const std::u16string text = Text();
    const auto blocks = Blocks();
    // Fewer than three blocks would leave the joining of text across block boundaries poorly
    // tested.
    ASSERT_GE(blocks.size(), 3u);
    // From here to the swap back, mRecord is the loaded copy, and the values taken above are those
    // of the original.
    std::swap(copy, mRecord);
    EXPECT_EQ(Text(), text);
    EXPECT_EQ(Blocks(), blocks);
    const auto runs = Runs();
    const auto pars = Runs(true);
    std::swap(copy, mRecord);
    EXPECT_EQ(Runs(), runs);
    EXPECT_EQ(Runs(true), pars);
    {
        PgEngineRecordLock rec(copy);
        EXPECT_EQ(rec->select_count, 1);
        PgEngineLocked<par_info> formats(rec->par_table);
        // The format set by FillRecord is looked for at the end of the table, and tab 31 must
        // still be at 36 * 32 = 1152.
        EXPECT_EQ(formats[formats.Count() - 1].tab_count, kPgMaxTabs);
        EXPECT_EQ(formats[formats.Count() - 1].tabs[31].position, 36 * 32);
        PgEngineLocked<int64_t> values(rec->page_values);
        EXPECT_EQ(values[1], int64_t(1) << 40);
    }
    PgEngineDisposeRecord(copy);
}

// Pairs of current and total in the order in which the hook received them. The hook is a plain
// function and cannot carry state, so the list is global and the test clears it before it saves.
std::vector<std::pair<int64_t, int64_t>> gSaveProgress;

int64_t RecordSaveProgress(rozav_rec*, int64_t verb, int64_t current, int64_t total, int64_t,
                           int64_t) {
    // Calls with another verb are answered but not recorded, as their numbers would upset the
    // order that the test checks.
    if (verb == 3)
        gSaveProgress.emplace_back(current, total);
    return 0;
}

TEST_F(PgEnginePackedTest, ASaveReportsItsProgressFromNothingToTheWhole) {
    FillRecord();
    // The lock is a temporary that ends with this statement, so the record is not left locked when
    // Save starts.
    PgEngineRecordLock(mRecord)->hooks.wait_hook = RecordSaveProgress;
    gSaveProgress.clear();
    Save(mRecord);
    ASSERT_GE(gSaveProgress.size(), 3u);
    const int64_t total = gSaveProgress.front().second;
    // The text alone has over 60000 bytes, at two bytes a unit and more than 12 units a line, so a
    // total counted in characters would fall short.
    EXPECT_GT(total, 2500 * 2 * 12);
    EXPECT_EQ(gSaveProgress.front().first, 0);
    EXPECT_EQ(gSaveProgress.back(), std::make_pair(total, total));
    // The loop leaves out the last report, which alone may reach the total. Reports in between may
    // repeat a number but not go back.
    for (size_t i = 1; i + 1 < gSaveProgress.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(gSaveProgress[i].second, total);
        EXPECT_GE(gSaveProgress[i].first, gSaveProgress[i - 1].first);
        EXPECT_LT(gSaveProgress[i].first, total);
    }
}

// Data of a writer that kept one byte a character, in the Mac Roman set.
TEST_F(PgEnginePackedTest, EightBitTextAndFontNamesReadThroughTheRecordsCharacterSet) {
    Insert(0, u"Caf\u00E9 \u2020");
    // The font name begins with its length: 5, then the five bytes of the name, hence the 6 given
    // to the string.
    const Bytes older = qs::test::EightBitPackedData(mRecord, Save(mRecord), "Caf\x8E \xA0",
                                                     std::string("\x05" "Cr\x8E" "ne", 6));
    mem_reference record = PgEngineNewDefaultRecord(&mGlobals);
    ASSERT_EQ(Load(record, older), 0);
    EXPECT_EQ(TextOf(record), u"Caf\u00E9 \u2020");
    {
        PgEngineRecordLock rec(record);
        PgEngineLocked<font_record> fonts(rec->font_table);
        ASSERT_GT(fonts.Count(), 0);
        // Once read, the name holds 16-bit units with the length in unit 0, so the characters
        // start at name + 1.
        EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(fonts[0].name + 1),
                                 fonts[0].name[0]),
                  u"Cr\u00E9ne");
    }
    ExpectConsistent(record);
    PgEngineDisposeRecord(record);
}

// Each case breaks one rule of the form, and Load has to answer 769 for it. The record must then
// be consistent and still take text, so a failed read may not leave lists or counts half changed.
TEST_F(PgEnginePackedTest, RefusedInputFailsWith769AndLeavesAUsableRecord) {
    FillRecord();
    const Bytes good = Save(mRecord);
    const Bytes signature("FFFF0000000600030001\x01"
                          "77AA\x03",
                          26);
    // Writes the length from the data it is given but takes the count as text, so a case can state
    // a count that its data do not bear out.
    const auto block = [](const char* key, const Bytes& data, const char* count) {
        // Twenty characters of header and the terminating zero; the zero is not copied into the
        // block.
        char header[21];
        std::snprintf(header, sizeof header, "%s%08X%s", key, unsigned(data.size()), count);
        return Bytes(header, 20) + data;
    };
    // The length case announces 0xFFFF bytes and brings 10. The case of 20 digits has more than
    // the 16 that a 64-bit number can have. The odd-length text is a raw run of 3 bytes, and
    // 16-bit characters need an even number. The case with key 5 first has no signature before it.
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"first key 5", block("0005",
                              Bytes("\x02"
                                    "0\x01"
                                    "0\x03"),
                              "00000001")},
        {"signature 77AB", Bytes("FFFF0000000600030001\x01"
                                 "77AB\x03",
                                 26)},
        {"a length past the end", signature + "00010000FFFF00000001" + Bytes(10, '\x02')},
        {"count FFFFFFFF in 10 bytes", signature + block("0004",
                                                         Bytes("\x02"
                                                               "0\x01"
                                                               "0\x82\x81\x82\x81\x03",
                                                               10),
                                                         "FFFFFFFF")},
        {"a negative page-value count", signature + block("0010",
                                                          Bytes("\x02"
                                                                "5\x03"),
                                                          "0000FFFF")},
        {"20 digits", signature + block("0010",
                                        Bytes("\x02"
                                              "12345678901234567890\x03"),
                                        "00000001")},
        {"odd-length text", Head(good) + block("0002",
                                               Bytes("\x00"
                                                     "3,abc\x03",
                                                     7),
                                               "00000000")},
        {"a header that is not hexadecimal", signature + "00xz0000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mem_reference record = PgEngineNewDefaultRecord(&mGlobals);
        EXPECT_EQ(Load(record, c.bytes), 769);
        ExpectConsistent(record);
        // Still a text that takes edits.
        std::swap(record, mRecord);
        // Insert and Text work on mRecord, so the refused record has to stand in its place for
        // this check.
        Insert(0, "ok");
        EXPECT_EQ(Text().substr(0, 2), u"ok");
        std::swap(record, mRecord);
        PgEngineDisposeRecord(record);
    }
}

// A list block whose count its values cannot feed is refused part way: the list keeps the
// records it held, rather than being sized for records that were never read, which would keep
// and write again whatever the memory they took up held before.
TEST_F(PgEnginePackedTest, AListRefusedPartWayKeepsWhatItHeld) {
    const Bytes signature("FFFF0000000600030001\x01"
                          "77AA\x03",
                          26);
    // 128 values: a 7, then 127 more of it.
    const Bytes values("\x01"
                       "7\xC1\x7F\x03",
                       5);
    const struct {
        const char* name;
        const char* key;
        const char* count;
        // A pointer to member lets one loop look at a different list of the record in each case.
        mem_reference rozav_rec::*list;
    } cases[] = {
        {"style runs", "0004", "00000046", &rozav_rec::style_runs},
        {"paragraph runs", "0005", "00000046", &rozav_rec::par_runs},
        {"page area", "000A", "00000028", &rozav_rec::page_area},
        {"exclusion area", "000B", "00000028", &rozav_rec::exclusion_area},
        {"selection", "000C", "00000014", &rozav_rec::select_list},
        {"copied ranges", "000E", "00000046", &rozav_rec::copied_ranges},
        {"page values", "0010", "000000C8", &rozav_rec::page_values},
        {"exclusion anchors", "001A", "00000046", &rozav_rec::exclusion_anchors},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mem_reference record = PgEngineNewDefaultRecord(&mGlobals);
        // How many records the list holds; none for a list the record does not have.
        const auto held = [&] {
            PgEngineRecordLock rec(record);
            const mem_reference list = rec.Get()->*c.list;
            // The -1 keeps a list that does not exist apart from one that exists and is empty, so
            // a refused read that created an empty list would be noticed.
            return list ? PgEngineGetMemorySize(list) : int64_t(-1);
        };
        const int64_t before = held();
        char header[21];
        std::snprintf(header, sizeof header, "%s%08X%s", c.key, unsigned(values.size()), c.count);
        // The list block follows the signature directly, with no settings block between them.
        EXPECT_EQ(Load(record, signature + Bytes(header, 20) + values), 769);
        EXPECT_EQ(held(), before);
        ExpectConsistent(record);
        PgEngineDisposeRecord(record);
    }
}

// Only the two bytes of the mark are exchanged; the characters after them stay as they were saved.
// Equal text therefore means that the reader passes over either mark and does not swap the
// characters because of it.
TEST_F(PgEnginePackedTest, TextReadsTheSameUnderEitherOrderMark) {
    Insert(0, u"Hello \U0001F3AC");
    Bytes bytes = Save(mRecord);
    const std::vector<size_t> texts = FindBlocks(bytes, "0002");
    ASSERT_EQ(texts.size(), 1u);
    // The text stream begins with a raw run: a zero type byte, the length in hexadecimal digits, a
    // comma, then the bytes. The search starts after the 20-byte header, so the byte after the
    // first comma is the first of the mark.
    const size_t mark = bytes.find(',', texts[0] + 20) + 1;
    ASSERT_EQ(bytes.substr(mark, 2), "\xFE\xFF");
    bytes[mark] = '\xFF';
    bytes[mark + 1] = '\xFE';
    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    EXPECT_EQ(Load(copy, bytes), 0);
    std::swap(copy, mRecord);
    EXPECT_EQ(Text(), u"Hello \U0001F3AC");
    std::swap(copy, mRecord);
    PgEngineDisposeRecord(copy);
}

TEST_F(PgEnginePackedTest, UnknownKeysAreSkippedAndIsPackedDataKnowsTheSignature) {
    Insert(0, "Hello");
    Bytes bytes = Save(mRecord);
    // Key 0063 with a length of 3 and a count of zero; the 3 bytes are a long 1 and the end byte.
    // The reader can step over the block by its length alone.
    const Bytes unknown = Bytes("0063000000030000000") + "0" +
                          Bytes("\x02"
                                "1\x03");
    // Position 26 is the first place after the signature, so the known blocks all have to be found
    // after the unknown one.
    bytes.insert(26, unknown);
    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    EXPECT_EQ(Load(copy, bytes), 0);
    std::swap(copy, mRecord);
    EXPECT_EQ(Text(), u"Hello");
    std::swap(copy, mRecord);
    PgEngineDisposeRecord(copy);

    mem_reference source = RefOf(&mMemory, bytes);
    EXPECT_EQ(PgEngineIsPackedData(source, nullptr, 0), 0);
    PgEngineDisposeMemory(source);
    // Without its first 26 bytes the data begin with a well-formed block, which is not enough to
    // count as packed data.
    source = RefOf(&mMemory, bytes.substr(26));
    EXPECT_EQ(PgEngineIsPackedData(source, nullptr, 0), 769);
    PgEngineDisposeMemory(source);
}

namespace {

// One block of the key whose stream the filler packs.
template <typename Fill> Bytes Block(int key, int64_t count, mem_globals* memory, Fill fill) {
    pg_pack_state state;
    fill(&state);
    mem_reference out = PgEngineAllocMemory(memory, 1, 0, 0, false);
    PgEngineFinishPack(&state, out);
    Bytes data;
    {
        PgEngineLocked<char> bytes(out);
        data.assign(bytes.Get(), size_t(bytes.Count()));
    }
    PgEngineDisposeMemory(out);
    char header[21];
    std::snprintf(header, sizeof header, "%04X%08X%08X", unsigned(key & 0xFFFF),
                  unsigned(data.size()), unsigned(count));
    return Bytes(header, 20) + data;
}

// Fills stretches of fields that a test does not care about. The number of values still matters:
// the reader goes by position, and one too few would shift all that follows.
void Longs(pg_pack_state* state, int count, int64_t value = 0) {
    for (int i = 0; i < count; ++i)
        PgEnginePackLong(state, value);
}

void Shorts(pg_pack_state* state, int count, int64_t value = 0) {
    for (int i = 0; i < count; ++i)
        PgEnginePackShort(state, value);
}

// The opening of the packed form, stored in every document: it must not change.
const Bytes kSignature("FFFF0000000600030001\x01"
                       "77AA\x03",
                       26);

} // namespace

// A kept tab takes four values in the stream, but a tab beyond the thirty-second takes one.
TEST_F(PgEnginePackedTest, AParagraphFormatKeepsThirtyTwoTabsAndSkipsAValueForEachBeyond) {
    Insert(0, "Tabs");
    const Bytes good = Save(mRecord);
    // The signature and the settings of this version, then a format of 40 tabs.
    const Bytes head = Head(good);
    // The values stand in the order in which the reader takes the fields of a format, so neither
    // the groups nor their counts can be rearranged.
    const Bytes format = Block(7, 1, &mMemory, [](pg_pack_state* s) {
        Shorts(s, 3);
        Longs(s, 6 + 1 + 2 + 6);
        Shorts(s, 1);
        Longs(s, 1);
        PgEnginePackLong(s, 1); // used
        Longs(s, 8);
        PgEnginePackShort(s, 40);
        for (int t = 0; t < kPgMaxTabs; ++t) {
            PgEnginePackLong(s, 10 * (t + 1));
            Longs(s, 3, 1);
        }
        // One value for each of the 40 - 32 = 8 tabs that find no room. They are 5 and the next
        // value is 99, so a reader that skipped too few would show 5 as the default tab spacing.
        Longs(s, 8, 5);
        PgEnginePackLong(s, 99); // the default tab spacing
        Shorts(s, 1);
        Longs(s, 1);
        Shorts(s, 3);
        Longs(s, 1);
    });
    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    ASSERT_EQ(Load(copy, head + format), 0);
    {
        PgEngineRecordLock rec(copy);
        PgEngineLocked<par_info> pars(rec->par_table);
        ASSERT_EQ(pars.Count(), 1);
        EXPECT_EQ(pars[0].tab_count, kPgMaxTabs);
        // The last tab kept has t = 31 and so the position 10 * 32 = 320.
        EXPECT_EQ(pars[0].tabs[31].position, 320);
        EXPECT_EQ(pars[0].default_tab_spacing, 99);
    }
    PgEngineDisposeRecord(copy);
}

// Builds settings and styles by hand, because a save writes the current version and not this older
// layout.
TEST_F(PgEnginePackedTest, StylesOfAnOldVersionReadTheirSixteenStyleEntries) {
    const Bytes settings = Block(0, 0, &mMemory, [](pg_pack_state* s) {
        // The version: 0x100, where current data have 0x30001. It decides how the styles after it
        // are read, so the settings block must come first.
        PgEnginePackLong(s, 0x100);
        Longs(s, 2 + 4);
        Shorts(s, 4);
        Longs(s, 11 + 4);
    });
    const Bytes styles = Block(6, 1, &mMemory, [](pg_pack_state* s) {
        PgEnginePackShort(s, 0);
        Shorts(s, 7);
        Longs(s, 2);
        Shorts(s, 8);
        Longs(s, 1 + 11 + 1 + 1);
        PgEnginePackLong(s, 4); // used
        Longs(s, 8);
        // The entries are numbered from 1, so entry 15 must be 16. Entry 16 has no value in the
        // data and must be zero, not something taken from beyond the stream.
        for (int i = 0; i < 16; ++i)
            PgEnginePackShort(s, i + 1);
    });
    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    ASSERT_EQ(Load(copy, kSignature + settings + styles), 0);
    {
        PgEngineRecordLock rec(copy);
        PgEngineLocked<style_info> table(rec->style_table);
        ASSERT_EQ(table.Count(), 1);
        EXPECT_EQ(table[0].styles[15], 16);
        EXPECT_EQ(table[0].styles[16], 0);
        // Data of that age counts one use less.
        EXPECT_EQ(table[0].used_ctr, 5);
    }
    PgEngineDisposeRecord(copy);
}

// A new default record may have table entries of its own. Were the stored bits obeyed, the loaded
// tables would be added to those entries and come out larger than the tables that were saved.
TEST_F(PgEnginePackedTest, StoredStateNeverMakesAReadAddTheStoredTablesToTheRecords) {
    // The state bits that ask a read to add the styles, formats and fonts it reads to those the
    // record already has, instead of replacing them.
    constexpr uint64_t kAppendTables = 0x200 | 0x400 | 0x800;
    FillRecord();
    // The bits are set just before the save, so that they are in the stored state when Load reads
    // it.
    Locked([](rozav_rec* rec) { return rec->state_flags |= kAppendTables; });
    const Bytes stored = Save(mRecord);
    const auto tableSizes = [](mem_reference record) {
        PgEngineRecordLock rec(record);
        return std::vector<int64_t>{PgEngineGetMemorySize(rec->style_table),
                                    PgEngineGetMemorySize(rec->par_table),
                                    PgEngineGetMemorySize(rec->font_table)};
    };
    const auto styleRuns = Runs();
    const auto parRuns = Runs(true);

    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    ASSERT_EQ(Load(copy, stored), 0);
    ExpectConsistent(copy);
    EXPECT_EQ(tableSizes(copy), tableSizes(mRecord));
    std::swap(copy, mRecord);
    EXPECT_EQ(Runs(), styleRuns);
    EXPECT_EQ(Runs(true), parRuns);
    std::swap(copy, mRecord);

    // What was read saves bytes that read back to the same: nothing grows at each save.
    const Bytes saved = Save(copy);
    mem_reference again = PgEngineNewDefaultRecord(&mGlobals);
    ASSERT_EQ(Load(again, saved), 0);
    // The second load starts from bytes that a loaded record wrote, so a table that grew by one
    // entry at each round would make the two saves differ.
    EXPECT_TRUE(Save(again) == saved);
    PgEngineDisposeRecord(again);
    PgEngineDisposeRecord(copy);
}

TEST_F(PgEnginePackedTest, TheErrorFilterAsksItsHandlerUntilItAnswersAndLeavesItsValue) {
    // Plain functions count their calls in statics, which the test starts afresh.
    static int sCalls;
    // Starts at -1, which neither handler sets: the read handler leaves 0 and the write handler 1.
    static int64_t sDirectionSeen;
    sCalls = 0;
    sDirectionSeen = -1;
    const auto read = [](rozav_rec*, int64_t key, mem_reference, int64_t* value, int64_t,
                         int64_t*) -> int64_t {
        EXPECT_EQ(key, 22);
        sDirectionSeen = 0;
        // Answers 0 twice and 1 the third time, so the filter has to ask three times before it may
        // take the value.
        if (++sCalls < 3)
            return 0;
        *value = *value == 768 ? 0 : *value + 1;
        return 1;
    };
    const auto write = [](rozav_rec*, int64_t, mem_reference, int64_t* value, int64_t,
                          int64_t*) -> int64_t {
        sDirectionSeen = 1;
        *value = -*value;
        return 1;
    };
    Locked([&](rozav_rec* rec) {
        // The standard handler passes over a key without a handler and stands by other values,
        // in both directions.
        EXPECT_EQ(PgEngineFilterPackError(rec, nullptr, 768, 0), 0);
        EXPECT_EQ(PgEngineFilterPackError(rec, nullptr, -39, 0), -39);
        EXPECT_EQ(PgEngineFilterPackError(rec, nullptr, -39, 1), -39);
        EXPECT_EQ(mMemory.last_error, -39);

        PgEngineSetHandler(&mGlobals, 22, read, write, nullptr, nullptr);
        EXPECT_EQ(PgEngineFilterPackError(rec, nullptr, 768, 0), 0);
        EXPECT_EQ(sCalls, 3);
        EXPECT_EQ(mMemory.last_error, 0);
        // The direction 1 leads to the write handler, which answers at once and turns 5 into -5;
        // the read handler would have made it 6.
        EXPECT_EQ(PgEngineFilterPackError(rec, nullptr, 5, 1), -5);
        EXPECT_EQ(sDirectionSeen, 1);

        // Without a key-22 entry the condition stands.
        PgEngineRemoveHandler(&mGlobals, 22);
        EXPECT_EQ(PgEngineFilterPackError(rec, nullptr, 768, 0), 768);
        EXPECT_EQ(mMemory.last_error, 768);
        return 0;
    });
}

// The scales are an addition at the end of the styles stream. The test compares saves with and
// without them byte by byte, then loads both and a copy marked as older.
TEST_F(PgEnginePackedTest, StyleScalesFollowTheStylesOnlyWhenOneIsSetAndOnlyInCurrentData) {
    FillRecord();
    style_info scaled{};
    scaled.scale = 100;
    style_info mask;
    PgEngineFillStyle(&mask, 0);
    mask.scale = -1;
    // The range lies inside the styled range 20 to 4000, so the scaled style differs from its
    // neighbours and gets one table entry of its own.
    const select_pair range{50, 60};
    PgEngineSetStyleInfo(mRecord, &range, &scaled, &mask, 0);
    const auto scales = [](mem_reference record) {
        PgEngineRecordLock rec(record);
        PgEngineLocked<style_info> table(rec->style_table);
        std::vector<int16_t> found;
        for (int64_t i = 0; i < table.Count(); ++i)
            found.push_back(table[i].scale);
        return found;
    };
    const std::vector<int16_t> written = scales(mRecord);
    ASSERT_EQ(std::count(written.begin(), written.end(), 100), 1);
    const Bytes withScales = Save(mRecord);

    // The same tables without the scales write what they always wrote: the styles key of the
    // scaled record is that one with the scales after it, and every other block is the same.
    Locked([](rozav_rec* rec) {
        PgEngineLocked<style_info> table(rec->style_table);
        for (int64_t i = 0; i < table.Count(); ++i)
            table[i].scale = 0;
        return 0;
    });
    const Bytes withoutScales = Save(mRecord);
    const size_t styles = FindBlocks(withScales, "0006").at(0);
    // Blocks before the styles are not affected by the scales, so the styles block starts at the
    // same offset in both saves.
    ASSERT_EQ(FindBlocks(withoutScales, "0006").at(0), styles);
    const size_t scaledLength = std::stoul(withScales.substr(styles + 4, 8), nullptr, 16);
    const size_t plainLength = std::stoul(withoutScales.substr(styles + 4, 8), nullptr, 16);
    ASSERT_GT(scaledLength, plainLength);
    // The stream's end byte closes both; what the scales add comes before it.
    EXPECT_EQ(withScales.substr(styles + 20, plainLength - 1),
              withoutScales.substr(styles + 20, plainLength - 1));
    EXPECT_TRUE(withScales.substr(styles + 20 + scaledLength) ==
                withoutScales.substr(styles + 20 + plainLength));

    const struct {
        const char* name;
        Bytes data;
        std::vector<int16_t> read;
    } cases[] = {
        {"current data with scales", withScales, written},
        {"current data without them", withoutScales, std::vector<int16_t>(written.size(), 0)},
        // Older data never had them: whatever follows its styles is not read as scales.
        {"older data with values after its styles",
         [&] {
             Bytes older = withScales;
             const size_t version = older.find("\x02"
                                               "30001",
                                               26);
             // Five digits replace five digits, so the block lengths stay right. The search starts
             // after the signature, and the + 1 steps over the type byte of the version.
             older.replace(version + 1, 5, "20000");
             return older;
         }(),
         std::vector<int16_t>(written.size(), 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
        ASSERT_EQ(Load(copy, c.data), 0);
        ExpectConsistent(copy);
        EXPECT_EQ(scales(copy), c.read);
        // True for the data with scales alone, since the other two cases expect zeros. Those data
        // must also be written again exactly as they were.
        if (c.read == written) {
            EXPECT_TRUE(Save(copy) == c.data);
        }
        PgEngineDisposeRecord(copy);
    }
}
