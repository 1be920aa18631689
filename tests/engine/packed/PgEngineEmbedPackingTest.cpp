/*
 * Saves records that hold embedded objects into packed bytes, loads them into a fresh record and
 * compares the two. The fixture installs a handler that notes the objects announced to it, and
 * Objects walks a record's styles to find which objects they hold and how often. Some tests alter
 * the bytes between saving and loading, to see what the reader drops, refuses or accepts. Where a
 * round trip is complete, saving the copy must give the same bytes again.
 */
#include "support/engine/packed/PackedTestRecord.h"

#include "engine/embed/PgEngineEmbed.h"
#include "engine/embed/PgEnginePicture.h"
#include "engine/packed/PgEnginePackWriter.h"
#include "engine/record/PgEngineHandlers.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Global because the handler is a plain function and cannot reach the fixture. It outlives a test,
// so the constructor empties it.
std::vector<mem_reference> gNotified;

// Keeps the notices of verb 1 only. Loading an object gives one, whereas the insertions made by
// the tests do not show up in the list.
void Notify(rozav_rec*, mem_reference object, int64_t verb) {
    if (verb == 1)
        gNotified.push_back(object);
}

class PgEngineEmbedPackingTest : public PackedTestRecord {
protected:
    PgEngineEmbedPackingTest() {
        gNotified.clear();
        PgEngineInstallEmbedHandler(&mGlobals, nullptr, Notify);
    }

    // One shared type-12 object in the text three times, each under its own caller value, so
    // that three styles hold it.
    mem_reference InsertSharedObject() {
        Insert(0, "a b c d");
        const char data[] = "dual dialogue";
        // sizeof counts the closing zero, so the object's data is 14 bytes long and not 13.
        mem_reference object = PgEngineNewEmbedRef(&mMemory, kPgEmbedUserData, data, sizeof data,
                                                   kPgEmbedCopyData, 0, 77, true);
        {
            PgEngineLocked<pg_embed_rec> record(object);
            record->width = 30;
            record->height = 20;
            record->descent = 5;
        }
        // Goes from the back to the front, so that an insertion does not shift the positions still
        // to come. The position also serves as the caller value that keeps the three styles apart.
        for (int64_t at : {6, 4, 2})
            PgEngineInsertEmbed(mRecord, object, at, 0, nullptr, at, 0);
        return object;
    }

    // The objects that the record's styles hold, each with the styles that hold it.
    std::vector<std::pair<mem_reference, int>> Objects(mem_reference record) {
        std::vector<std::pair<mem_reference, int>> objects;
        PgEngineRecordLock rec(record);
        PgEngineLocked<style_info> styles(rec->style_table);
        for (int64_t i = 0; i < styles.Count(); ++i) {
            const mem_reference object = PgEngineEmbedOf(&styles[i]);
            if (!object)
                continue;
            auto found = std::find_if(objects.begin(), objects.end(),
                                      [&](const auto& entry) { return entry.first == object; });
            if (found == objects.end())
                objects.emplace_back(object, 1);
            else
                ++found->second;
        }
        return objects;
    }
};

} // namespace

TEST_F(PgEngineEmbedPackingTest, AnObjectOfThreeStylesIsOneBlockAndComesBackToAllThree) {
    InsertSharedObject();
    ASSERT_EQ(Objects(mRecord).size(), 1u);
    ASSERT_EQ(Objects(mRecord)[0].second, 3);
    const Bytes bytes = Save(mRecord);
    // Blocks are found by their key in hexadecimal, so "0014" is key 20, the one used for embedded
    // objects.
    EXPECT_EQ(FindBlocks(bytes, "0014").size(), 1u);

    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    ASSERT_EQ(Load(copy, bytes), 0);
    const auto objects = Objects(copy);
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].second, 3);
    // One notice for one object, although three styles received it.
    EXPECT_EQ(gNotified, std::vector<mem_reference>{objects[0].first});
    {
        PgEngineLocked<pg_embed_rec> object(objects[0].first);
        // One for the shared flag and one for each style.
        EXPECT_EQ(object->share_count, 4);
        EXPECT_EQ(object->width, 30);
        EXPECT_EQ(object->refcon, 77);
        PgEngineLocked<char> data(static_cast<mem_reference>(object->data));
        // The length is given so that the closing zero takes part in the comparison.
        EXPECT_EQ(std::string(data.Get(), size_t(data.Count())), std::string("dual dialogue", 14));
    }
    EXPECT_TRUE(Save(copy) == bytes);
    PgEngineDisposeRecord(copy);
}

TEST_F(PgEngineEmbedPackingTest, AnObjectThatNoStyleNamesIsLeftOut) {
    InsertSharedObject();
    Bytes bytes = Save(mRecord);
    // The styles name object 1 or none: give the object block another identifier.
    const std::vector<size_t> blocks = FindBlocks(bytes, "0014");
    ASSERT_EQ(blocks.size(), 1u);
    const size_t block = blocks[0];
    // The block's data begins after a header of 20 bytes. The first byte is checked before the
    // digit behind it is changed, so that a different packing fails here and not further down.
    ASSERT_EQ(bytes[block + 20], '\x02');
    bytes[block + 21] = '9';
    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    // An object without a style is no error: the load succeeds, and the object is neither kept nor
    // announced.
    EXPECT_EQ(Load(copy, bytes), 0);
    EXPECT_TRUE(Objects(copy).empty());
    EXPECT_TRUE(gNotified.empty());
    PgEngineDisposeRecord(copy);
}

TEST_F(PgEngineEmbedPackingTest, DataNestedTooDeeplyIsRefused) {
    // A read handler that reads the same data again inside itself, as an object whose data
    // holds a text of its own would. The handler is a plain function, so what it counts lives
    // in statics, which each run of the test starts afresh.
    static const Bytes* sData;
    static int sDepth;
    static int64_t sInnermost;
    sData = nullptr;
    sDepth = 0;
    sInnermost = -1;
    const auto nested = [](rozav_rec* rec, int64_t, mem_reference, int64_t*, int64_t,
                           int64_t*) -> int64_t {
        ++sDepth;
        mem_reference inner = PgEngineNewDefaultRecord(rec->globals);
        mem_reference source = RefOf(rec->globals->mem_globals, *sData);
        int64_t position = 0;
        // Each call reads the same bytes again. The load below makes the first call, the reads in
        // calls 1 to 4 make calls 2 to 5, and the read in call 5 makes none.
        sInnermost = PgEngineReadPackedData(inner, &position, nullptr, 0, nullptr, source);
        PgEngineDisposeMemory(source);
        PgEngineDisposeRecord(inner);
        return 1;
    };
    PgEngineSetHandler(&mGlobals, 20, nested, nullptr, nullptr, nullptr);
    InsertSharedObject();
    const Bytes bytes = Save(mRecord);
    // Must be set before the load, because the handler dereferences it at once.
    sData = &bytes;
    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    EXPECT_EQ(Load(copy, bytes), 0);
    // The document and four levels of objects are read; the fifth level is refused.
    EXPECT_EQ(sDepth, 5);
    EXPECT_EQ(sInnermost, 0);
    PgEngineDisposeRecord(copy);
}

TEST_F(PgEngineEmbedPackingTest, PicturesOfPixelMapsPolygonsAndDrawingListsComeBackToTheSameBytes) {
    Insert(0, "abc");
    mem_reference table = PgEngineMemoryFromBytes(&mMemory, "table", 1, 5);
    mem_reference map = PgEngineAllocMemory(&mMemory, 1, 0, 0, false);
    const rectangle bounds{0, 0, 4, 5};
    PgEngineNewPixelMap(nullptr, &bounds, 8, table, 9, 3, map);
    // A polygon of one segment and a drawing list of one framed rectangle.
    const int16_t polygon_bytes[] = {20, 10, 0, 2};
    const co_ordinate points[] = {{1, 2}, {3, 4}};
    // Four 16-bit values take 8 bytes, and two points of two 64-bit coordinates take 32.
    mem_reference polygon = PgEngineAllocMemory(&mMemory, 1, 8 + 32, 0, false);
    {
        PgEngineLocked<uint8_t> bytes(polygon);
        std::memcpy(bytes.Get(), polygon_bytes, 8);
        std::memcpy(bytes.Get() + 8, points, 32);
    }
    struct {
        int16_t header[4] = {30, 30, 0, 1};
        int16_t type = 0;
        uint16_t flags = 1;
        int32_t reserved = 0;
        int64_t value = 16;
        int64_t rect[4] = {1, 2, 28, 29};
        int64_t size = 56;
    } list_bytes;
    // The struct is written out as raw bytes, so it must have no padding: 8 + 8 + 8 + 32 + 8 = 64.
    static_assert(sizeof list_bytes == 64);
    mem_reference list = PgEngineMemoryFromBytes(&mMemory, &list_bytes, 1, sizeof list_bytes);

    const std::pair<int64_t, mem_reference> pictures[] = {
        {kPgEmbedPixelMap, map}, {kPgEmbedPolygon, polygon}, {kPgEmbedDrawingList, list}};
    for (auto [type, data] : pictures) {
        mem_reference object = PgEngineNewEmbedRef(&mMemory, type, data, 0, 0, 0, type, false);
        {
            // The extra fields of the pictures that have them.
            PgEngineLocked<pg_embed_rec> record(object);
            // The pattern depends on the type, so that the fields of one picture cannot pass for
            // those of another.
            for (int i = 0; i < kPgEmbedInlineBytes; ++i)
                record->inline_data[i] = uint8_t(i + type);
        }
        // The type doubles as the caller value, which gives each picture a style of its own.
        PgEngineInsertEmbed(mRecord, object, 1, 0, nullptr, type, 0);
    }
    // The object has its own copy of the pixel map.
    PgEngineDisposeAttachedData(map);

    const Bytes bytes = Save(mRecord);
    EXPECT_EQ(FindBlocks(bytes, "0014").size(), 3u);
    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    ASSERT_EQ(Load(copy, bytes), 0);
    const auto objects = Objects(copy);
    ASSERT_EQ(objects.size(), 3u);
    for (auto [object, styles] : objects) {
        PgEngineLocked<pg_embed_rec> record(object);
        EXPECT_NE(record->data, nullptr) << record->embed_type;
    }
    // Covers what the loop above does not look at, such as the pixels and the extra fields.
    EXPECT_TRUE(Save(copy) == bytes);
    PgEngineDisposeRecord(copy);
}

TEST_F(PgEngineEmbedPackingTest, APixelMapWhosePixelsItsBytesDoNotHoldIsRefused) {
    Insert(0, "abc");
    mem_reference map = PgEngineAllocMemory(&mMemory, 1, 0, 0, false);
    const rectangle bounds{0, 0, 4, 5};
    PgEngineNewPixelMap(nullptr, &bounds, 8, nullptr, 0, 0, map);
    mem_reference object = PgEngineNewEmbedRef(&mMemory, kPgEmbedPixelMap, map, 0, 0, 0, 0, false);
    PgEngineInsertEmbed(mRecord, object, 1, 0, nullptr, 0, 0);
    // Only the object's own copy is left, and that is the one changed below.
    PgEngineDisposeAttachedData(map);
    {
        // The copy the object holds claims twice the rows it has.
        PgEngineLocked<pg_embed_rec> record(object);
        PgEngineLocked<uint8_t> pixels(static_cast<mem_reference>(record->data));
        pg_pixel_map_header header;
        // The header is copied out and back with memcpy, because the pixel map is held as plain
        // bytes.
        std::memcpy(&header, pixels.Get(), sizeof header);
        // The bounds run from 0 to 4 in height, so there are pixels for 4 rows, and 8 asks for
        // more than the data holds.
        header.height = 8;
        std::memcpy(pixels.Get(), &header, sizeof header);
    }
    const Bytes bytes = Save(mRecord);
    mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
    // The whole load fails with 769, and the record is left without the object.
    EXPECT_EQ(Load(copy, bytes), 769);
    EXPECT_TRUE(Objects(copy).empty());
    PgEngineDisposeRecord(copy);
}

TEST_F(PgEngineEmbedPackingTest, HandlesAndTypesOfNoKnownUseAreReadWithTheirExtraFieldsOnly) {
    // A key-20 block as another writer stores such an object with data: its extra fields, and
    // for a handle the handle's bytes, which are its callback's.
    const auto block = [&](int64_t identifier, int64_t type) {
        pg_pack_state state;
        for (int64_t value : {identifier, int64_t(5), type, int64_t(30), int64_t(20), int64_t(0),
                              int64_t(0), int64_t(0), int64_t(0), int64_t(1), int64_t(0)})
            PgEnginePackLong(&state, value);
        for (int i = 0; i < 4; ++i)
            PgEnginePackShort(&state, 0);
        const uint8_t inline_data[kPgEmbedInlineBytes] = {};
        PgEnginePackBytes(&state, inline_data, kPgEmbedInlineBytes);
        const uint8_t border[16] = {};
        PgEnginePackRawBytes(&state, border, sizeof border);
        PgEnginePackShort(&state, 7);
        PgEnginePackShort(&state, 8);
        PgEnginePackLong(&state, 9);
        PgEnginePackLong(&state, 10);
        PgEnginePackRect(&state, rectangle{1, 2, 3, 4});
        PgEnginePackLong(&state, 11);
        for (int i = 0; i < 6; ++i)
            PgEnginePackShort(&state, 12 + i);
        if (type == 8)
            PgEnginePackBytes(&state, "handle", 6);
        mem_reference out = PgEngineAllocMemory(&mMemory, 1, 0, 0, false);
        PgEngineFinishPack(&state, out);
        Bytes data;
        {
            PgEngineLocked<char> bytes(out);
            data.assign(bytes.Get(), size_t(bytes.Count()));
        }
        PgEngineDisposeMemory(out);
        // Four characters of key, eight hexadecimal digits of data length and eight zeros make 20,
        // and the 21st is for the closing zero. A length of 200 would be written as 000000C8.
        char header[21];
        std::snprintf(header, sizeof header, "0014%08X00000000", unsigned(data.size()));
        return Bytes(header, 20) + data;
    };
    for (int64_t type : {8, 21, 22}) {
        SCOPED_TRACE(type);
        // A record of its own for each type; the fixture's goes back after it.
        mem_reference fixtures = PgEngineNewDefaultRecord(&mGlobals);
        // The fixture's helpers work on mRecord, so the new record takes its place for this round.
        std::swap(fixtures, mRecord);
        Insert(0, "abc");
        mem_reference object = PgEngineNewEmbedRef(&mMemory, type, nullptr, 0, 0, 0, 0, false);
        PgEngineInsertEmbed(mRecord, object, 1, 0, nullptr, 0, 0);
        Bytes bytes = Save(mRecord);
        const std::vector<size_t> blocks = FindBlocks(bytes, "0014");
        ASSERT_EQ(blocks.size(), 1u);
        int64_t identifier = 0;
        {
            PgEngineRecordLock rec(mRecord);
            PgEngineLocked<style_info> styles(rec->style_table);
            for (int64_t i = 0; i < styles.Count() && identifier == 0; ++i)
                if (PgEngineEmbedOf(&styles[i]))
                    identifier = i + 1;
        }
        // The length of the old block is its 20-byte header plus the size field, which starts 4
        // characters in. The new block may be longer or shorter, so the old one is replaced as a
        // whole.
        const size_t length = 20 + std::stoul(bytes.substr(blocks[0] + 4, 8), nullptr, 16);
        bytes.replace(blocks[0], length, block(identifier, type));

        mem_reference copy = PgEngineNewDefaultRecord(&mGlobals);
        ASSERT_EQ(Load(copy, bytes), 0);
        const auto objects = Objects(copy);
        ASSERT_EQ(objects.size(), 1u);
        {
            PgEngineLocked<pg_embed_rec> read(objects[0].first);
            // The bytes "handle" stored for type 8 are not turned into data either.
            EXPECT_EQ(read->data, nullptr);
            EXPECT_EQ(read->width, 30);
            int16_t first = 0;
            std::memcpy(&first, read->inline_data, sizeof first);
            // 7 is the first of the extra fields packed above, which shows that they are read into
            // the inline bytes from the start.
            EXPECT_EQ(first, 7);
        }
        PgEngineDisposeRecord(copy);
        // Swaps back first, so that the record disposed of is this round's and the fixture keeps
        // its own.
        std::swap(fixtures, mRecord);
        PgEngineDisposeRecord(fixtures);
    }
}
