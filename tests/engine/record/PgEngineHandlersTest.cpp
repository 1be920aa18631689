/*
 * Tests the table of data handlers, which is kept in key order: installing, finding, copying out
 * and removing entries, and making sets from it. The null handlers and the set-up of a value
 * stream are checked here too. A lookup that finds its entry leaves the table locked, so the
 * finder has to unlock it; a lookup that fails leaves no lock, which the lock counts confirm.
 */
#include "engine/record/PgEngineHandlers.h"

#include "support/engine/EngineTestRecord.h"

#include <vector>

namespace {

int64_t ReadKey20(rozav_rec*, int64_t, mem_reference, int64_t*, int64_t, int64_t*) {
    return 1;
}

int64_t WriteKey20(rozav_rec*, int64_t, mem_reference, int64_t*, int64_t, int64_t*) {
    return 1;
}

class PgEngineHandlersTest : public EngineTestRecord {
protected:
    // Serves the main table and the sets made from it alike. The lock ends with the method, so a
    // caller may dispose of the table straight afterwards.
    std::vector<int> Keys(mem_reference table) {
        std::vector<int> keys;
        PgEngineLocked<data_handler> handlers(table);
        for (int64_t i = 0; i < handlers.Count(); ++i)
            keys.push_back(handlers[i].key);
        return keys;
    }
};

} // namespace

TEST_F(PgEngineHandlersTest, AHandlerOfOneSOwnJoinsTheTableInKeyOrder) {
    // The standard table has no key 20, so this call adds an entry. The three null arguments leave
    // the standard writer and read proc in force.
    PgEngineSetHandler(&mGlobals, 20, ReadKey20, nullptr, nullptr, nullptr);
    int64_t index = -1;
    const data_handler* entry = PgEngineFindHandler(mGlobals.handlers, 20, &index);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->handler_flags, kPgStandardWriter);
    EXPECT_EQ(entry->read_handler, ReadKey20);
    EXPECT_EQ(entry->read_proc, PgEngineFileReadProc);
    // The entry points into the locked table, so it is read before this unlock.
    PgEngineUnlockMemory(mGlobals.handlers);
    const std::vector<int> keys = Keys(mGlobals.handlers);
    // Keys 0 to 2 and 4 to 19 fill indices 0 to 18, which puts 20 at index 19, between its
    // neighbours.
    EXPECT_EQ(keys[size_t(index) - 1], 19);
    EXPECT_EQ(keys[size_t(index) + 1], 21);

    // A writer of one's own clears the other flag; the reader stays.
    PgEngineSetHandler(&mGlobals, 20, nullptr, WriteKey20, nullptr, nullptr);
    data_handler copy{};
    copy.key = 20;
    EXPECT_EQ(PgEngineGetHandler(&mGlobals, &copy), kPgNoError);
    EXPECT_EQ(copy.handler_flags, 0);
    EXPECT_EQ(copy.read_handler, ReadKey20);
    EXPECT_EQ(copy.write_handler, WriteKey20);
    EXPECT_EQ(PgEngineGetLockCount(mGlobals.handlers), 0);
}

TEST_F(PgEngineHandlersTest, LookupsOfMissingKeysAnswerWhereTheKeyWouldGo) {
    struct Case {
        const char* name;
        int64_t key;
        int64_t index;
    };
    // The standard table: 0-2, 4-19, 21-23, 25, 26, 296, 297.
    const Case cases[] = {
        {"between small keys", 3, 3},
        {"below the hyperlink keys", 30, 24},
        {"past every key", 400, 26},
        {"negative keys have no entries", -2, 0},
    };
    // Two of the 26 keys, 296 and 297, lie above 30, so 30 would go in at 24; 400 would go in at
    // 26, one past the last index.
    PgEngineInitHandlers(&mGlobals);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t index = -1;
        EXPECT_EQ(PgEngineFindHandler(mGlobals.handlers, c.key, &index), nullptr);
        EXPECT_EQ(index, c.index);
        data_handler copy{};
        copy.key = int16_t(c.key);
        EXPECT_EQ(PgEngineGetHandler(&mGlobals, &copy), kPgNoHandler);
    }
    EXPECT_EQ(PgEngineFindHandler(nullptr, 1, nullptr), nullptr);
    // A negative key is not installed: the count stays at 26.
    PgEngineSetHandler(&mGlobals, -1, ReadKey20, nullptr, nullptr, nullptr);
    EXPECT_EQ(PgEngineGetMemorySize(mGlobals.handlers), 26);
    EXPECT_EQ(PgEngineGetLockCount(mGlobals.handlers), 0);
}

TEST_F(PgEngineHandlersTest, RemovingTheLastEntryDropsTheTableUntilTheNextInstall) {
    EXPECT_EQ(PgEngineRemoveHandler(&mGlobals, 1), kPgNoHandler);
    PgEngineInitHandlers(&mGlobals);
    // Cutting the table to one entry leaves key 0 alone, so 5 is now missing and removing 0
    // empties the table.
    PgEngineSetMemorySize(mGlobals.handlers, 1);
    EXPECT_EQ(PgEngineRemoveHandler(&mGlobals, 5), kPgNoHandler);
    EXPECT_EQ(PgEngineRemoveHandler(&mGlobals, 0), kPgNoError);
    EXPECT_EQ(mGlobals.handlers, nullptr);

    // With no table there, an install first builds the 26 standard entries and then adds key 20.
    PgEngineSetHandler(&mGlobals, 20, ReadKey20, nullptr, nullptr, nullptr);
    EXPECT_EQ(PgEngineGetMemorySize(mGlobals.handlers), 27);
}

TEST_F(PgEngineHandlersTest, HandlerSetsCopyTheListedKeysThatExistInListOrder) {
    // Key 3 is not in the table and is skipped; the set keeps the order of the list and is not
    // sorted.
    const int16_t keys[] = {21, 3, 1, 297};
    mem_reference set = PgEngineMakeHandlerSet(&mGlobals, keys, 4);
    EXPECT_EQ(Keys(set), (std::vector<int>{21, 1, 297}));
    PgEngineDisposeMemory(set);

    // A null list copies the whole table into a memory block of its own, which the caller disposes
    // of.
    mem_reference whole = PgEngineMakeHandlerSet(&mGlobals, nullptr, 0);
    EXPECT_EQ(Keys(whole), Keys(mGlobals.handlers));
    EXPECT_NE(whole, mGlobals.handlers);
    PgEngineDisposeMemory(whole);
}

TEST_F(PgEngineHandlersTest, NullHandlersTakeTheBlockAndEmptyTheData) {
    const char bytes[] = "abc";
    mem_reference data = PgEngineMemoryFromBytes(&mMemory, bytes, 1, 3);
    int64_t extra = 7;
    EXPECT_EQ(PgEngineNullReadHandler(nullptr, 5, data, nullptr, 0, &extra), 1);
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(PgEngineGetMemorySize(data), 3);
    extra = 7;
    EXPECT_EQ(PgEngineNullWriteHandler(nullptr, 5, data, nullptr, 0, &extra), 1);
    EXPECT_EQ(extra, 0);
    EXPECT_EQ(PgEngineGetMemorySize(data), 0);
    EXPECT_EQ(PgEngineNullWriteHandler(nullptr, 5, nullptr, nullptr, 0, &extra), 1);
    PgEngineDisposeMemory(data);
}

TEST_F(PgEngineHandlersTest, AValueStreamStartsAtItsPosition) {
    std::vector<uint8_t> bytes(25);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i);
    mem_reference data = PgEngineMemoryFromBytes(&mMemory, bytes.data(), 1, 25);
    // The stream holds a bare pointer into the data, so the lock must last while stream.current is
    // read.
    PgEngineLocked<uint8_t> locked(data);
    pg_value_stream stream;
    PgEngineInitValueStream(&stream, data, 10);
    EXPECT_EQ(stream.remaining, 15);
    EXPECT_EQ(stream.position, 10);
    EXPECT_EQ(stream.start, 10);
    EXPECT_EQ(*stream.current, 10);
    EXPECT_EQ(stream.last_kind, 0);
    EXPECT_EQ(stream.repeat_count, 0);
    // A position past the end leaves nothing to read rather than a negative count.
    PgEngineInitValueStream(&stream, data, 40);
    EXPECT_EQ(stream.remaining, 0);
    locked.Release();
    PgEngineDisposeMemory(data);
}
