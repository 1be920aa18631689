/*
 * Checks how polygons, drawing lists and pixel maps with attached data are written to a packed
 * stream and read back, along with the hexadecimal parser and the making of pixel maps.
 * PictureBuilder lays out a picture in memory, the fixture's Pack turns it into bytes, and Unpack
 * reads those bytes under a guard that turns a raised error into a return value. Good pictures
 * must come back with the same bytes and pack the same way again. Sizes, counts and depths that
 * cannot be true must raise kPgBadSignature and hand back no memory.
 */
#include "support/engine/EngineTestRecord.h"

#include "engine/embed/PgEnginePicture.h"
#include "engine/memory/PgEngineFailure.h"
#include "engine/packed/PgEngineHex.h"
#include "engine/packed/PgEnginePicturePacking.h"
#include "engine/packed/PgEngineValueReader.h"

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// A polygon or drawing list built in memory the way the engine keeps them.
class PictureBuilder {
public:
    // The header takes 8 bytes: width, height, a zero and the count of points or entries, which
    // starts at zero and is raised by Count().
    PictureBuilder(int16_t width, int16_t height) { Put(pg_picture_header{width, height, 0, 0}); }

    // The vertical coordinate comes first. A point takes 16 bytes, so a polygon of three points is
    // 8 + 3 * 16 = 56 bytes long.
    PictureBuilder& Point(int64_t v, int64_t h) {
        Put(co_ordinate{v, h});
        return Count();
    }
    // An entry with data of its own after its header; the size counts both.
    PictureBuilder& Entry(int16_t type, uint16_t flags, const rectangle& rect, const Bytes& data,
                          int64_t value = 0) {
        // The fixed part of an entry is 56 bytes, so five bytes of data give a size of 61. No
        // padding follows, and the next entry may begin at an odd offset.
        Put(pg_draw_entry{type, flags, 0, value, rect, kPgDrawEntryBytes + int64_t(data.size())});
        mBytes.insert(mBytes.end(), data.begin(), data.end());
        return Count();
    }
    mem_reference Make(mem_globals* memory) const {
        return PgEngineMemoryFromBytes(memory, mBytes.data(), 1, int64_t(mBytes.size()));
    }
    const Bytes& Get() const { return mBytes; }

private:
    // Copies the value as it lies in memory, so the result has the layout of the structure itself
    // and not that of the packed form.
    template <typename T> void Put(const T& value) {
        const auto* from = reinterpret_cast<const uint8_t*>(&value);
        mBytes.insert(mBytes.end(), from, from + sizeof value);
    }
    PictureBuilder& Count() {
        pg_picture_header header;
        // The header is copied out, changed and copied back, because the vector holds plain bytes
        // and may have moved them when it grew.
        std::memcpy(&header, mBytes.data(), sizeof header);
        ++header.count;
        std::memcpy(mBytes.data(), &header, sizeof header);
        return *this;
    }
    Bytes mBytes;
};

template <typename T> Bytes BytesOf(const T& value) {
    const auto* from = reinterpret_cast<const uint8_t*>(&value);
    return Bytes(from, from + sizeof value);
}

// Null gives no bytes, just as empty memory does, so a test that must tell the two apart has to
// check the reference too.
Bytes Contents(mem_reference ref) {
    if (!ref)
        return {};
    PgEngineLocked<uint8_t> bytes(ref);
    return Bytes(bytes.Get(), bytes.Get() + bytes.Count());
}

class PgEnginePicturePackingTest : public EngineTestRecord {
protected:
    template <typename Write> Bytes Pack(Write&& write) {
        pg_pack_state state;
        write(&state);
        mem_reference out = PgEngineAllocMemory(&mMemory, 1, 0, 0, false);
        PgEngineFinishPack(&state, out);
        Bytes bytes = Contents(out);
        PgEngineDisposeMemory(out);
        return bytes;
    }

    // Reads the packed bytes; answers the error raised, or 0 with what was read.
    template <typename Read> int64_t Unpack(const Bytes& packed, Read&& read) {
        mem_reference source =
            PgEngineMemoryFromBytes(&mMemory, packed.data(), 1, int64_t(packed.size()));
        PgEngineLocked<uint8_t> locked(source);
        pg_value_stream stream;
        PgEngineInitValueStream(&stream, source, 0);
        // The guard brings an error raised in the reader back here as a value, so the memory below
        // is released on both paths.
        const int64_t error = PgEngineGuard(
            &mMemory,
            [&]() -> int64_t {
                read(&stream);
                return 0;
            },
            [](int64_t raised) { return raised; });
        // The lock was taken in the scope of the whole function, so it has to be released by hand
        // before the memory is disposed of.
        locked.Release();
        PgEngineDisposeMemory(source);
        return error;
    }

    mem_reference ReadList(const Bytes& packed, int64_t* error) {
        mem_reference list = nullptr;
        *error = Unpack(packed, [&](pg_value_stream* s) { list = PgEngineReadDrawingList(s, 0); });
        return list;
    }
};

} // namespace

// A minus sign counts as taken when digits follow it: "-1F" takes 3 characters and gives -31.
// Small letters are not digits here, so "a1" takes none.
TEST(PgEngineHexTest, NumbersAreTakenAsFarAsTheirDigitsGo) {
    struct Case {
        std::string text;
        int64_t taken;
        int64_t value;
    };
    const Case cases[] = {
        {"-1F", 3, -31}, {"1F", 2, 31},     {"ABCDEF,", 6, 0xABCDEF}, {"0", 1, 0},
        {"7G", 1, 7},    {"-", 0, -1},      {"", 0, -1},              {"a1", 0, -1},
        {"--1", 0, -1},  {"FFFF", 4, 65535}};
    for (const Case& c : cases) {
        // Stays at -1 when nothing is taken, which shows that the parser leaves the caller's value
        // alone in that case.
        int64_t value = -1;
        EXPECT_EQ(PgEngineParseHexNumber(reinterpret_cast<const uint8_t*>(c.text.data()),
                                         int64_t(c.text.size()), &value),
                  c.taken)
            << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    // Only the length given is looked at.
    EXPECT_EQ(PgEngineParseHexNumber(reinterpret_cast<const uint8_t*>("123"), 2, nullptr), 2);
    EXPECT_EQ(PgEngineHexDigitValue('9'), 9);
    EXPECT_EQ(PgEngineHexDigitValue('A'), 10);
    EXPECT_EQ(PgEngineHexDigitValue('F'), 15);
    EXPECT_EQ(PgEngineHexDigitValue('f'), -1);
}

// Null and empty memory pack alike, so the difference between them is not kept: both read back as
// null, without an error.
TEST_F(PgEnginePicturePackingTest, NoPictureIsTheSingleNumberZeroAndReadsBackAsNone) {
    mem_reference empty = PgEngineAllocMemory(&mMemory, 1, 0, 0, false);
    const Bytes zero = Pack([](pg_pack_state* s) { PgEnginePackLong(s, 0); });
    for (mem_reference picture : {mem_reference(nullptr), empty}) {
        EXPECT_EQ(Pack([&](pg_pack_state* s) { PgEngineWritePolygonRef(s, picture); }), zero);
        EXPECT_EQ(Pack([&](pg_pack_state* s) { PgEngineWriteDrawingList(s, picture); }), zero);
    }
    PgEngineDisposeMemory(empty);
    // Anything but null, to see the reader answer null.
    mem_reference read = mRecord;
    EXPECT_EQ(Unpack(zero, [&](pg_value_stream* s) { read = PgEngineReadPolygonRef(s, 0); }), 0);
    EXPECT_EQ(read, nullptr);
    int64_t error = -1;
    EXPECT_EQ(ReadList(zero, &error), nullptr);
    EXPECT_EQ(error, 0);
}

// The entries cover the different shapes of data: none, a nested polygon, a 64-bit value, four
// 16-bit numbers, a short followed by bytes, and raw bytes for a type with no meaning of its own.
// Packing the result once more shows that nothing was changed on the way in.
TEST_F(PgEnginePicturePackingTest, PolygonsAndDrawingListsComeBackByteForByte) {
    PictureBuilder polygon(40, 30);
    polygon.Point(0, 0).Point(30, 40).Point(5, -6);
    int16_t word = 7;
    // A 2-byte number and three letters, 5 bytes in all, so the entry of type 99 that follows
    // begins at an odd offset.
    Bytes shorts_and_bytes = BytesOf(word);
    shorts_and_bytes.insert(shorts_and_bytes.end(), {'a', 'b', 'c'});
    const uint16_t color[4] = {1, 0xFFFF, 3, 4};
    PictureBuilder list(100, 50);
    list.Entry(kPgDrawRect, 0x0001, {1, 2, 3, 4}, {})
        .Entry(kPgDrawPolygon, 0, {0, 0, 30, 40}, polygon.Get())
        .Entry(kPgDrawLine, 0x8000, {5, 5, 10, 10}, {})
        .Entry(6, 0, {0, 0, 0, 0}, {})
        .Entry(7, 0, {0, 0, 1, 1}, BytesOf(int64_t(-123456789)))
        .Entry(kPgDrawPen, 0, {3, 0, 3, 0}, BytesOf(int64_t(2)))
        .Entry(11, 0, {0, 0, 1, 1}, Bytes(reinterpret_cast<const uint8_t*>(color),
                                          reinterpret_cast<const uint8_t*>(color) + 8))
        .Entry(14, 0, {0, 0, 1, 1}, shorts_and_bytes)
        .Entry(99, 0x00FF, {-1, -2, -3, -4}, {9, 8, 7, 6, 5});
    for (const PictureBuilder* picture : {&polygon, &list}) {
        const bool is_list = picture == &list;
        mem_reference original = picture->Make(&mMemory);
        const Bytes packed = Pack([&](pg_pack_state* s) {
            is_list ? PgEngineWriteDrawingList(s, original) : PgEngineWritePolygonRef(s, original);
        });
        mem_reference read = nullptr;
        EXPECT_EQ(Unpack(packed,
                         [&](pg_value_stream* s) {
                             read = is_list ? PgEngineReadDrawingList(s, 0)
                                            : PgEngineReadPolygonRef(s, 0);
                         }),
                  0);
        EXPECT_EQ(Contents(read), picture->Get());
        EXPECT_EQ(Pack([&](pg_pack_state* s) {
                      is_list ? PgEngineWriteDrawingList(s, read)
                              : PgEngineWritePolygonRef(s, read);
                  }),
                  packed);
        PgEngineDisposeMemory(original);
        PgEngineDisposeIfAny(read);
    }
}

// Type 11, for one, has four 16-bit numbers when its size leaves room for them. A size of 56
// leaves none, so the writer must add nothing after the rectangle.
TEST_F(PgEnginePicturePackingTest, AnEntryOfSize56CarriesNoDataWhateverItsType) {
    for (int16_t type : {kPgDrawRect, kPgDrawPolygon, int16_t(7), int16_t(11), int16_t(14),
                         int16_t(99)}) {
        mem_reference list = PictureBuilder(10, 10).Entry(type, 0, {1, 2, 3, 4}, {}).Make(&mMemory);
        const Bytes packed = Pack([&](pg_pack_state* s) { PgEngineWriteDrawingList(s, list); });
        // Spells out the order of the stream: the total size, the four shorts of the header, then
        // type, flags, value, size and rectangle. In memory the size comes after the rectangle,
        // but the stream has it before.
        const Bytes expected = Pack([&](pg_pack_state* s) {
            PgEnginePackLong(s, 8 + 56);
            for (int64_t value : {10, 10, 0, 1, int(type), 0})
                PgEnginePackShort(s, value);
            PgEnginePackLong(s, 0);
            PgEnginePackLong(s, 56);
            PgEnginePackRect(s, {1, 2, 3, 4});
        });
        EXPECT_EQ(packed, expected) << type;
        PgEngineDisposeMemory(list);
    }
}

// The size comes first in the stream and the counts after it, so each has to be checked against
// the other and against what the stream still holds.
TEST_F(PgEnginePicturePackingTest, SizesAndCountsThatTheBytesCannotHoldAreRefused) {
    // Each case: the packed items of one picture.
    struct Case {
        const char* what;
        bool list;
        std::vector<std::pair<int, int64_t>> items; // (kind, value)
    };
    // A size of 24 has room for (24 - 8) / 16 = 1 point, yet the first case counts 2. The cases
    // with 1000 points and 100 entries have sizes that fit their counts, but no points or entries
    // follow. An entry of 72 bytes cannot lie in a list of 64, which has 56 left after its header.
    // An entry of 60 bytes leaves 4 for a value that takes 8.
    const Case cases[] = {
        {"polygon points past its size", false, {{2, 24}, {1, 10}, {1, 10}, {1, 0}, {1, 2}}},
        {"negative point count", false, {{2, 40}, {1, 10}, {1, 10}, {1, 0}, {1, -1}}},
        {"polygon smaller than its header", false, {{2, 4}}},
        {"polygon beyond any size there is", false, {{2, kPgMaxPictureBytes + 1}}},
        {"more points than the stream holds", false, {{2, 8 + 16 * 1000}, {1, 1}, {1, 1}, {1, 0},
                                                     {1, 1000}}},
        {"entry smaller than its header", true, {{2, 64}, {1, 1}, {1, 1}, {1, 0}, {1, 1},
                                                {1, 0}, {1, 0}, {2, 0}, {2, 40},
                                                {2, 0}, {2, 0}, {2, 0}, {2, 0}}},
        {"entry past the list", true, {{2, 64}, {1, 1}, {1, 1}, {1, 0}, {1, 1},
                                      {1, 0}, {1, 0}, {2, 0}, {2, 72},
                                      {2, 0}, {2, 0}, {2, 0}, {2, 0}}},
        {"entry too small for its value", true, {{2, 68}, {1, 1}, {1, 1}, {1, 0}, {1, 1},
                                                {1, 7}, {1, 0}, {2, 0}, {2, 60},
                                                {2, 0}, {2, 0}, {2, 0}, {2, 0}, {2, 5}}},
        {"more entries than the stream holds", true, {{2, 8 + 56 * 100}, {1, 1}, {1, 1},
                                                     {1, 0}, {1, 100}}},
        {"negative entry count", true, {{2, 64}, {1, 1}, {1, 1}, {1, 0}, {1, -5}}},
    };
    for (const Case& c : cases) {
        const Bytes packed = Pack([&](pg_pack_state* s) {
            for (auto [kind, value] : c.items)
                PgEnginePackValue(s, kind, value);
        });
        // Must still be null at the end: a refused picture may not be handed over half read.
        mem_reference read = nullptr;
        EXPECT_EQ(Unpack(packed,
                         [&](pg_value_stream* s) {
                             read = c.list ? PgEngineReadDrawingList(s, 0)
                                           : PgEngineReadPolygonRef(s, 0);
                         }),
                  kPgBadSignature)
            << c.what;
        EXPECT_EQ(read, nullptr) << c.what;
    }
    // A raw byte string longer than its entry's room.
    const Bytes too_long = Pack([&](pg_pack_state* s) {
        // The entry's size of 58 leaves 58 - 56 = 2 bytes for data, and the stream brings 3.
        PgEnginePackLong(s, 8 + 58);
        for (int value : {1, 1, 0, 1, 99, 0})
            PgEnginePackShort(s, value);
        PgEnginePackLong(s, 0);
        PgEnginePackLong(s, 58);
        PgEnginePackRect(s, {});
        const uint8_t bytes[3] = {1, 2, 3};
        PgEnginePackRawBytes(s, bytes, 3);
    });
    int64_t error = 0;
    EXPECT_EQ(ReadList(too_long, &error), nullptr);
    EXPECT_EQ(error, kPgBadSignature);
    // A short value of five digits.
    EXPECT_EQ(Unpack({0x01, '1', '2', '3', '4', '5', 0x03},
                     [](pg_value_stream* s) { PgEngineUnpackValue(s); }),
              kPgBadSignature);
}

// The map holds the address of its colour table, which means nothing once the data are read
// elsewhere. The table's contents are packed after the map, and the reader makes a new table and
// points the new map to it.
TEST_F(PgEnginePicturePackingTest, AttachedDataTravelsWithItsAttachmentButNotItsAddress) {
    mem_reference table = PgEngineMemoryFromBytes(&mMemory, "colors", 1, 6);
    mem_reference map = PgEngineAllocMemory(&mMemory, 1, 0, 0, false);
    const rectangle bounds{0, 0, 2, 3};
    PgEngineNewPixelMap(nullptr, &bounds, 8, table, 42, 0x1FF, map);
    EXPECT_EQ(PgEngineAttachmentOf(map), table);
    const Bytes packed = Pack([&](pg_pack_state* s) { PgEngineWriteAttachedData(s, map); });
    mem_reference read = nullptr;
    ASSERT_EQ(Unpack(packed, [&](pg_value_stream* s) { read = PgEngineReadAttachedData(s, 0); }),
              0);
    const mem_reference read_table = PgEngineAttachmentOf(read);
    ASSERT_NE(read_table, nullptr);
    EXPECT_NE(read_table, table);
    EXPECT_EQ(Contents(read_table), Contents(table));
    // The two maps point to tables at different addresses, so equal bytes show that the address is
    // not in the stream.
    EXPECT_EQ(Pack([&](pg_pack_state* s) { PgEngineWriteAttachedData(s, read); }), packed);

    // A count that is not the bytes' is refused, and so is an attachment of the wrong length.
    for (int64_t wrong : {1, 2}) {
        Bytes bad = Pack([&](pg_pack_state* s) {
            Bytes bytes = Contents(read);
            // Case 1 gives the map one byte more than it has and its table the right length. Case
            // 2 has the map right and announces 7 bytes of table where 6 follow.
            PgEnginePackLong(s, int64_t(bytes.size()) + (wrong == 1 ? 1 : 0));
            // Clears the 8 bytes of the address, so that the wrong length is the one thing out of
            // order.
            std::memset(bytes.data() + kPgAttachmentOffset, 0, 8);
            PgEnginePackRawBytes(s, bytes.data(), int64_t(bytes.size()));
            PgEnginePackLong(s, wrong == 1 ? 6 : 7);
            PgEnginePackRawBytes(s, "colors", 6);
        });
        mem_reference refused = nullptr;
        EXPECT_EQ(
            Unpack(bad, [&](pg_value_stream* s) { refused = PgEngineReadAttachedData(s, 0); }),
            kPgBadSignature);
        EXPECT_EQ(refused, nullptr);
    }
    // Disposes of the attached table along with its map, so the tables get no call of their own
    // here.
    PgEngineDisposeAttachedData(read);
    PgEngineDisposeAttachedData(map);
}

// Rows are rounded up to a multiple of 4 bytes: 33 pixels of 1 bit need 5 bytes and get 8. A fill
// is cut to the depth and repeated across the byte, so 1 at 2 bits a pixel gives 01010101, or
// 0x55.
TEST_F(PgEnginePicturePackingTest, PixelMapsHoldTheirRowsAndFill) {
    struct Case {
        int64_t width;
        int64_t depth;
        int64_t fill;
        int64_t row_bytes;
        uint8_t byte;
    };
    // The fill 0x1FF at 8 bits keeps its low byte, 0xFF. The fill 7 at 32 bits is stored low byte
    // first, so the last byte of the map is 0.
    const Case cases[] = {{3, 8, 0x1FF, 4, 0xFF}, {10, 1, 1, 4, 0xFF},  {33, 1, 0, 8, 0x00},
                          {5, 2, 1, 4, 0x55},     {2, 4, 0xA, 4, 0xAA}, {3, 32, 7, 12, 0x00}};
    for (const Case& c : cases) {
        mem_reference map = PgEngineAllocMemory(&mMemory, 1, 0, 0, false);
        mem_reference table = PgEngineAllocMemory(&mMemory, 1, 4, 0, true);
        // The left edge is 10 and not 0, so a width taken from the right edge alone would be
        // wrong.
        const rectangle bounds{0, 10, 2, 10 + c.width};
        PgEngineNewPixelMap(nullptr, &bounds, c.depth, table, 42, c.fill, map);
        const Bytes bytes = Contents(map);
        ASSERT_EQ(int64_t(bytes.size()), kPgPixelMapHeaderBytes + c.row_bytes * 2) << c.width;
        pg_pixel_map_header header;
        std::memcpy(&header, bytes.data(), sizeof header);
        EXPECT_EQ(header.version, 256);
        EXPECT_EQ(header.width, c.width);
        EXPECT_EQ(header.height, 2);
        EXPECT_EQ(header.row_bytes, c.row_bytes);
        EXPECT_EQ(header.refcon, 42);
        // Above 8 bits a pixel carries its colour itself, and the table that was passed in is left
        // out of the header.
        EXPECT_EQ(header.color_table, c.depth <= 8 ? table : nullptr);
        EXPECT_EQ(bytes.back(), c.byte) << c.width << " " << c.depth;
        EXPECT_TRUE(PgEngineIsWholePixelMap(bytes.data(), int64_t(bytes.size())));
        // One byte less than the rows need is enough for the map not to count as whole.
        EXPECT_FALSE(PgEngineIsWholePixelMap(bytes.data(), int64_t(bytes.size()) - 1));
        // Here the table is disposed of separately, as the map goes through the plain call, which
        // is not the one for attached data.
        PgEngineDisposeMemory(table);
        PgEngineDisposeMemory(map);
    }
    // Depths and sizes there can be no pixels for.
    const std::tuple<int64_t, int64_t, int64_t> refused[] = {
        {0, 4, 4}, {33, 4, 4}, {8, 0, 4}, {8, 4, -1}, {32, 30000, 30000}};
    // The values are depth, width and height. Depths must lie between 1 and 32, and neither side
    // may be zero or negative. The last case has an allowed depth, but its pixels would take 30000
    // * 30000 * 4 = 3,600,000,000 bytes.
    for (auto [depth, width, height] : refused) {
        mem_reference map = PgEngineAllocMemory(&mMemory, 1, 0, 0, false);
        const rectangle bounds{0, 0, height, width};
        EXPECT_EQ(PgEngineGuard(
                      &mMemory,
                      [&]() -> int64_t {
                          PgEngineNewPixelMap(nullptr, &bounds, depth, nullptr, 0, 0, map);
                          return 0;
                      },
                      [](int64_t error) { return error; }),
                  kPgBadSignature)
            << depth << " " << width;
        // The memory belongs to the caller whether or not the map could be made, so it is disposed
        // of after a refusal as well.
        PgEngineDisposeMemory(map);
    }
}
