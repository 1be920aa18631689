/*
 * Checks the engine's block memory: references to arrays of records, each with a header, a lock
 * count and a slot in a registry held by the globals. The tests follow blocks through growth,
 * insertion, group disposal, purging to a scratch file and refused allocations. Many compare
 * bytes_in_use before and after, which shows a leaked block or one counted twice. Pointers into
 * records hold only while a reference is locked, so the fixture's helpers lock, copy and unlock.
 */
#include "engine/memory/PgEngineMemory.h"

#include "engine/memory/PgEngineLocked.h"
#include "support/engine/RefusingBlockAllocator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

class PgEngineMemoryTest : public ::testing::Test {
protected:
    PgEngineMemoryTest() { PgEngineInitMemory(&mGlobals, 0); }
    ~PgEngineMemoryTest() override { PgEngineShutdownMemory(&mGlobals); }

    // Makes an unlocked array of 4-byte records with the given number of spare ones. A test passes
    // 0 or 1 for extra when it wants the next insertion to grow the block.
    mem_reference Numbers(std::vector<int32_t> values, int64_t extra = 4) {
        mem_reference ref = PgEngineAllocMemory(&mGlobals, 4, int64_t(values.size()), extra, false);
        PgEngineLocked<int32_t> records(ref);
        for (size_t i = 0; i < values.size(); ++i)
            records[int64_t(i)] = values[i];
        return ref;
    }

    // Returns a copy, because the records may be reached only while the lock is held. Locking also
    // brings back records that were purged.
    static std::vector<int32_t> Contents(mem_reference ref) {
        PgEngineLocked<int32_t> records(ref);
        return std::vector<int32_t>(records.Get(), records.Get() + records.Count());
    }

    // Views the registry's bytes as an array of references, with null in a free slot. Callers ask
    // again for each access, so no pointer is kept across a growth of the registry.
    mem_reference* Slots() { return reinterpret_cast<mem_reference*>(mGlobals.registry->data); }

    mem_globals mGlobals;
};

} // namespace

TEST_F(PgEngineMemoryTest, StartsWithARegistryAndAReserve) {
    EXPECT_EQ(mGlobals.signature, 0x7777);
    EXPECT_EQ(mGlobals.marker, 143);
    // The registry's 256 slots of 8 bytes take 2048, and the reserve takes the other 16384.
    EXPECT_EQ(mGlobals.bytes_in_use, 18432);
    EXPECT_EQ(mGlobals.max_bytes, 0x7FFFFFFF);
    EXPECT_EQ(mGlobals.purge_amount, 0x10000);
    EXPECT_EQ(mGlobals.last_mem_id, 1);
    EXPECT_EQ(mGlobals.current_mem_id, 1);
    EXPECT_EQ(mGlobals.first_free_slot, 0);
}

TEST_F(PgEngineMemoryTest, AppendingGrowsOnlyPastTheSpareRecords) {
    mem_reference ref = PgEngineAllocMemory(&mGlobals, 4, 0, 16, true);
    // Read only before the appends. After them the test asks PgEngineHeader again, so it holds no
    // header pointer across a growth.
    const mem_header* header = PgEngineHeader(ref);
    EXPECT_EQ(header->rec_count, 0);
    EXPECT_EQ(header->rec_capacity, 16);
    EXPECT_EQ(header->purge_info, 0x80);
    EXPECT_EQ(header->mem_id, 1);
    const int64_t bytes = ref->size;

    // Sixteen records fit the sixteen spare ones exactly, so the block keeps its size. The append
    // leaves the reference locked, hence the unlock after it.
    PgEngineAppendMemory(ref, 16, true);
    PgEngineUnlockMemory(ref);
    EXPECT_EQ(ref->size, bytes);
    EXPECT_EQ(mGlobals.bytes_in_use, 18432 + bytes);

    PgEngineAppendMemory(ref, 1, true);
    PgEngineUnlockMemory(ref);
    EXPECT_EQ(PgEngineHeader(ref)->rec_count, 17);
    // Growing makes room for the new count and a fresh set of 16 spare records: 17 + 16 = 33.
    EXPECT_EQ(PgEngineHeader(ref)->rec_capacity, 17 + 16);
    EXPECT_EQ(mGlobals.bytes_in_use, 18432 + ref->size);
    PgEngineDisposeMemory(ref);
    EXPECT_EQ(mGlobals.bytes_in_use, 18432);
}

TEST_F(PgEngineMemoryTest, InsertAndDeleteAtBothEndsAndInTheMiddle) {
    struct Case {
        const char* name;
        bool insert;
        int64_t position, count;
        std::vector<int32_t> expected;
    };
    // Inserted records are not cleared: the test fills them with 9.
    const Case cases[] = {
        {"insert at the front", true, 0, 2, {9, 9, 1, 2, 3, 4}},
        {"insert in the middle", true, 2, 1, {1, 2, 9, 3, 4}},
        {"insert at the end", true, 4, 3, {1, 2, 3, 4, 9, 9, 9}},
        {"insert nothing", true, 1, 0, {1, 2, 3, 4}},
        {"delete the first", false, 0, 1, {2, 3, 4}},
        {"delete in the middle", false, 1, 2, {1, 4}},
        {"delete the last two", false, 2, 2, {1, 2}},
        {"delete all", false, 0, 4, {}},
        {"delete nothing", false, 2, 0, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One spare record, so that some insertions must grow the block.
        mem_reference ref = Numbers({1, 2, 3, 4}, 1);
        if (c.insert) {
            // The block has room for 5 records. Inserting 1 fits, while inserting 2 or 3 makes 6
            // or 7 and must grow it. The returned pointer is the first new record and is valid
            // until the unlock below.
            auto* at = static_cast<int32_t*>(PgEngineInsertMemory(ref, c.position, c.count));
            std::fill(at, at + c.count, 9);
            PgEngineUnlockMemory(ref);
        } else {
            // Deletion leaves no lock behind, unlike insertion, so there is nothing to unlock
            // here.
            PgEngineDeleteMemory(ref, c.position, c.count);
        }
        EXPECT_EQ(Contents(ref), c.expected);
        EXPECT_EQ(PgEngineGetLockCount(ref), 0);
        EXPECT_GE(PgEngineHeader(ref)->rec_capacity, PgEngineHeader(ref)->rec_count);
        PgEngineDisposeMemory(ref);
    }
}

TEST_F(PgEngineMemoryTest, InsertionKeepsTheCallersLock) {
    mem_reference ref = Numbers({1, 2}, 0);
    PgEngineLockMemory(ref);
    // There are no spare records, so the block has to grow while the caller holds a lock. The
    // count stays at 1, since insertion takes a lock only when there is none.
    PgEngineInsertMemory(ref, 1, 5);
    EXPECT_EQ(PgEngineGetLockCount(ref), 1);
    PgEngineUnlockMemory(ref);
    // Starting from no lock, the insertion takes one itself, and the caller has to release it.
    PgEngineInsertMemory(ref, 0, 1);
    EXPECT_EQ(PgEngineGetLockCount(ref), 1);
    PgEngineUnlockMemory(ref);
    EXPECT_THROW(PgEngineUnlockMemory(ref), QSAssert);
    PgEngineDisposeMemory(ref);
}

TEST_F(PgEngineMemoryTest, GetRecordOutsideTheRecordsCopiesTheFirst) {
    mem_reference ref = Numbers({7, 8, 9});
    // Below the first record, exactly at the count, and far past it.
    for (int64_t index : {-1, 3, 100}) {
        int32_t value = 0;
        PgEngineGetRecord(ref, index, &value);
        EXPECT_EQ(value, 7) << index;
    }
    int32_t value = 0;
    PgEngineGetRecord(ref, 2, &value);
    EXPECT_EQ(value, 9);
    PgEngineDisposeMemory(ref);
}

TEST_F(PgEngineMemoryTest, TheRegistryReusesItsLowestFreeSlot) {
    std::vector<mem_reference> refs;
    for (int i = 0; i < 8; ++i)
        refs.push_back(Numbers({i}));
    PgEngineDisposeMemory(refs[7]);
    EXPECT_EQ(mGlobals.first_free_slot, 7);
    // Freeing a lower slot moves first_free_slot down from 7 to 3, and once slot 3 is taken it
    // goes back up to 7.
    PgEngineDisposeMemory(refs[3]);
    EXPECT_EQ(mGlobals.first_free_slot, 3);
    refs[3] = Numbers({33});
    EXPECT_EQ(PgEngineHeader(refs[3])->registry_index, 3);
    EXPECT_EQ(mGlobals.first_free_slot, 7);
    // The reference from slot 7 is already disposed of and must not be freed a second time below.
    // Slot 3 holds a new one by now.
    refs.erase(refs.begin() + 7);
    for (mem_reference ref : refs)
        PgEngineDisposeMemory(ref);
}

TEST_F(PgEngineMemoryTest, FreedSlotsAcrossAGrownRegistryAreRefilledLowestFirst) {
    std::vector<mem_reference> refs;
    for (int i = 0; i < 300; ++i)
        refs.push_back(Numbers({i}, 0));
    // Slots at both sides of the registry's 64-slot words and of its first growth.
    const std::vector<int64_t> freed{299, 64, 5, 255, 63, 256, 130, 0};
    for (const int64_t slot : freed)
        PgEngineDisposeMemory(refs[size_t(slot)]);
    EXPECT_EQ(mGlobals.first_free_slot, 0);
    std::vector<int64_t> refilled;
    for (size_t i = 0; i < freed.size(); ++i) {
        // The allocation picks its own slot, so the new reference is filed under the index it
        // reports. This keeps refs in step with the registry for the comparison below.
        mem_reference ref = Numbers({-1}, 0);
        refilled.push_back(PgEngineHeader(ref)->registry_index);
        refs[size_t(refilled.back())] = ref;
    }
    std::vector<int64_t> lowestFirst = freed;
    std::sort(lowestFirst.begin(), lowestFirst.end());
    EXPECT_EQ(refilled, lowestFirst);
    EXPECT_EQ(mGlobals.first_free_slot, 300);
    // Shows that refilling left the other slots alone and that each new reference sits where its
    // header says.
    for (int64_t slot = 0; slot < 300; ++slot)
        EXPECT_EQ(Slots()[slot], refs[size_t(slot)]) << slot;
    for (mem_reference ref : refs)
        PgEngineDisposeMemory(ref);
    EXPECT_EQ(mGlobals.first_free_slot, 0);
}

TEST_F(PgEngineMemoryTest, AFullRegistryGrowsBy256Slots) {
    std::vector<mem_reference> refs;
    for (int i = 0; i < 256; ++i)
        refs.push_back(Numbers({i}, 0));
    // -1 stands for a registry without a free slot; the next allocation has to enlarge it first.
    EXPECT_EQ(mGlobals.first_free_slot, -1);
    const int64_t before = mGlobals.bytes_in_use;
    mem_reference extra = PgEngineAllocMemory(&mGlobals, 4, 1, 0, false);
    EXPECT_EQ(mGlobals.registry->size, 512 * 8);
    // Two things are added: 256 new slots of 8 bytes, which is 2048, and the block itself.
    EXPECT_EQ(mGlobals.bytes_in_use, before + 2048 + extra->size);
    EXPECT_EQ(PgEngineHeader(extra)->registry_index, 256);
    EXPECT_EQ(mGlobals.first_free_slot, 257);
    refs.push_back(extra);
    for (mem_reference ref : refs)
        PgEngineDisposeMemory(ref);
    EXPECT_EQ(mGlobals.first_free_slot, 0);
}

TEST_F(PgEngineMemoryTest, DisposingAGroupFreesItsReferencesAndNoOthers) {
    mem_reference before = Numbers({1});
    mGlobals.current_mem_id = 5;
    mem_reference a = Numbers({2});
    mem_reference b = Numbers({3});
    // A lock does not protect a reference from the disposal of its group: b goes with the others.
    PgEngineLockMemory(b);
    mGlobals.current_mem_id = 6;
    mem_reference after = Numbers({4});
    // Carries group 5 although the current group is 6, so disposal must go by the tag of the
    // reference and not by when it was made.
    mem_reference tagged = PgEngineAllocMemoryWithId(&mGlobals, 4, 1, 0, 5);

    PgEngineDisposeMemoryById(&mGlobals, 5);
    int live = 0;
    for (int64_t slot = 0; slot < mGlobals.registry->size / 8; ++slot)
        live += Slots()[slot] != nullptr;
    // Only before, of group 1, and after, of group 6, are left. The pointers a, b and tagged are
    // dead from here on.
    EXPECT_EQ(live, 2);
    EXPECT_EQ(Contents(before), std::vector<int32_t>{1});
    EXPECT_EQ(Contents(after), std::vector<int32_t>{4});
    (void)a;
    (void)tagged;
    // Group 0 stands for all groups: it frees the two remaining references, though neither carries
    // that number.
    PgEngineDisposeMemoryById(&mGlobals, 0);
    EXPECT_EQ(mGlobals.bytes_in_use, 18432);
}

TEST_F(PgEngineMemoryTest, AGroupReleasedAfterItsSlotsWereReusedOrRetaggedFreesExactlyItsOwn) {
    // Groups interleaved over the registry, past its first growth.
    std::vector<mem_reference> refs;
    for (int n = 0; n < 600; ++n) {
        // Deals the references out by n % 3: 0, 3, 6 and so on go to group 10, the next ones to 11
        // and 12. That makes 200 in each group.
        mGlobals.current_mem_id = 10 + n % 3;
        refs.push_back(Numbers({n}));
    }
    // A slot of group 10 freed and taken by group 12; a reference made in group 11 and moved
    // to 10.
    PgEngineDisposeMemory(refs[3]);
    mGlobals.current_mem_id = 12;
    // Takes slot 3, the lowest free one, which group 10 had until now. Disposal of group 10 must
    // not free it on the strength of its old owner.
    const mem_reference reused = Numbers({-1});
    mGlobals.current_mem_id = 11;
    (void)PgEngineAllocMemoryWithId(&mGlobals, 4, 1, 0, 10);
    PgEngineDisposeMemoryById(&mGlobals, 10);
    std::vector<int32_t> left;
    for (int64_t slot = 0; slot < mGlobals.registry->size / 8; ++slot)
        if (Slots()[slot] != nullptr)
            left.push_back(Contents(Slots()[slot]).front());
    // What must be left is the -1 and the 400 numbers that 3 does not divide. The reference moved
    // to group 10 would show up as one value too many.
    std::vector<int32_t> expected{-1};
    for (int n = 0; n < 600; ++n)
        if (n % 3 != 0)
            expected.push_back(n);
    // The -1 sits in slot 3, between older numbers, so slot order is not value order.
    std::sort(left.begin(), left.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
    EXPECT_EQ(Contents(reused), std::vector<int32_t>{-1});
    // Released again, a group that is gone frees nothing.
    PgEngineDisposeMemoryById(&mGlobals, 10);
    PgEngineDisposeMemoryById(&mGlobals, 11);
    PgEngineDisposeMemoryById(&mGlobals, 12);
    int live = 0;
    for (int64_t slot = 0; slot < mGlobals.registry->size / 8; ++slot)
        live += Slots()[slot] != nullptr;
    EXPECT_EQ(live, 0);
}

TEST_F(PgEngineMemoryTest, CopiesDuplicatesAndCompaction) {
    mem_reference source = Numbers({1, 2, 3}, 10);
    mGlobals.current_mem_id = 9;
    mem_reference copy = PgEngineDuplicateMemory(source);
    EXPECT_EQ(Contents(copy), Contents(source));
    // The duplicate joins the group that is current when it is made, 9, and not the source's
    // group, but it takes over the source's growth of 10 records.
    EXPECT_EQ(PgEngineGetMemoryId(copy), 9);
    EXPECT_EQ(PgEngineHeader(copy)->growth_recs, 10);

    mem_reference bytes = PgEngineAllocMemory(&mGlobals, 1, 2, 0, true);
    // The target starts with records of 1 byte and takes on the source's record size along with
    // its contents.
    PgEngineCopyMemory(source, bytes);
    EXPECT_EQ(PgEngineGetRecordSize(bytes), 4);
    EXPECT_EQ(Contents(bytes), (std::vector<int32_t>{1, 2, 3}));

    PgEngineCompactMemory(source);
    EXPECT_EQ(PgEngineHeader(source)->rec_capacity, 3);
    // Compacting drops the 10 spare records, leaving a header of 64 bytes and 3 records of 4.
    EXPECT_EQ(source->size, 64 + 12);

    const int16_t shorts[3] = {4, 5, 6};
    mem_reference from = PgEngineMemoryFromBytes(&mGlobals, shorts, 2, 3);
    EXPECT_EQ(PgEngineGetByteSize(from), 6);
    // Resetting empties the array and changes its layout at once: records of 8 bytes, none in use,
    // room for 4.
    PgEngineResetMemory(from, 8, 4);
    EXPECT_EQ(PgEngineGetMemorySize(from), 0);
    EXPECT_EQ(PgEngineHeader(from)->rec_capacity, 4);
    for (mem_reference ref : {source, copy, bytes, from})
        PgEngineDisposeMemory(ref);
    EXPECT_EQ(mGlobals.bytes_in_use, 18432);
}

TEST(PgEngineMemory, MoveBytesBackwardsCopiesOverlappingRanges) {
    char text[] = "abcdefgh....";
    // The ends of "abcdefgh" and of the range two bytes above it.
    PgEngineMoveBytes(text + 8, text + 10, -8);
    EXPECT_STREQ(text, "ababcdefgh..");
    char forward[] = "abcdefgh";
    PgEngineMoveBytes(forward + 2, forward, 6);
    EXPECT_STREQ(forward, "cdefghgh");
}

// With no purge procedure and a hook that frees nothing, the first refused block costs
// the reserve and is retried; a refusal with the reserve gone is -108.
TEST_F(PgEngineMemoryTest, ARefusedBlockCostsTheReserveThenRaisesOutOfMemory) {
    RefusingBlockAllocator allocator;
    static int hookCalls;
    hookCalls = 0;
    mGlobals.free_memory_hook = [](mem_globals*, mem_reference, int64_t) -> int64_t {
        ++hookCalls;
        return 0;
    };

    allocator.Refuse(1);
    mem_reference first = Numbers({1});
    EXPECT_EQ(allocator.GetRefused(), 1);
    EXPECT_EQ(hookCalls, 1);
    // The reserve is made again once the block has been had.
    EXPECT_NE(mGlobals.reserve, nullptr);
    EXPECT_EQ(mGlobals.bytes_in_use, 18432 + first->size);

    // The body builds two arrays; the second is refused twice (the reserve goes between
    // the two tries), and the recovery frees the first.
    mem_reference built = nullptr;
    const int64_t error = PgEngineGuard(
        &mGlobals,
        [&]() -> int64_t {
            built = PgEngineAllocMemory(&mGlobals, 8, 100, 0, true);
            // Refuses each block from here on, until Refuse(0), so the retry fails as well.
            allocator.Refuse(-1);
            (void)PgEngineAllocMemory(&mGlobals, 8, 100, 0, true);
            return 0;
        },
        [&](int64_t value) {
            PgEngineDisposeIfAny(built);
            built = nullptr;
            return value;
        });
    EXPECT_EQ(error, -108);
    // One more call than before: the hook is asked once for each failing allocation, not once for
    // each refused try.
    EXPECT_EQ(hookCalls, 2);
    EXPECT_EQ(mGlobals.reserve, nullptr);
    EXPECT_EQ(mGlobals.top_frame, nullptr);
    allocator.Refuse(0);
    PgEngineDisposeMemory(first);
    // Only the registry's 2048 bytes remain, since the reserve was given up and not made again.
    EXPECT_EQ(mGlobals.bytes_in_use, 2048);
}

TEST_F(PgEngineMemoryTest, AFailedGrowthLeavesTheReferenceAsItWas) {
    mem_reference ref = Numbers({1, 2, 3}, 0);
    const int64_t in_use = mGlobals.bytes_in_use;
    RefusingBlockAllocator allocator;
    // One refusal is enough here: growing a block fails at once, where the new block in the test
    // above was tried again.
    allocator.Refuse(1);
    try {
        PgEngineAppendMemory(ref, 100, true);
        FAIL() << "the growth was not refused";
    } catch (const PgEngineFailure& failure) {
        EXPECT_EQ(failure.GetError(), -108);
        EXPECT_EQ(failure.GetFailedRef(), ref);
    }
    EXPECT_EQ(Contents(ref), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(PgEngineHeader(ref)->rec_capacity, 3);
    // The append was asked to leave a lock, but a failed one must leave none, or the caller would
    // hold a lock it knows nothing about.
    EXPECT_EQ(PgEngineGetLockCount(ref), 0);
    EXPECT_EQ(mGlobals.bytes_in_use, in_use);
    PgEngineDisposeMemory(ref);
}

// Under a ceiling, allocating purges unlocked references into the scratch file; locking
// one brings its records back.
TEST_F(PgEngineMemoryTest, PurgedReferencesComeBackFromTheScratchFile) {
    std::FILE* scratch = std::tmpfile();
    ASSERT_NE(scratch, nullptr);
    PgEngineSetPurgeProc(&mGlobals, nullptr, scratch);
    std::vector<int32_t> values(1000);
    std::iota(values.begin(), values.end(), 0);
    mem_reference kept = Numbers(values);
    // A purge value of 255 keeps the reference in memory even while it is unlocked.
    PgEngineSetPurgeInfo(kept, 255, false);
    mem_reference purgeable = Numbers(values);
    mem_reference locked = Numbers(values);
    PgEngineLockMemory(locked);

    // With the ceiling at the bytes already in use, even the small block allocated next has to
    // push something out.
    mGlobals.max_bytes = mGlobals.bytes_in_use;
    mem_reference trigger = Numbers({1});
    EXPECT_TRUE(PgEngineGetPurgeInfo(purgeable) & kPgPurged);
    EXPECT_FALSE(PgEngineGetPurgeInfo(kept) & kPgPurged);
    EXPECT_FALSE(PgEngineGetPurgeInfo(locked) & kPgPurged);
    // The reference stays valid after the purge; 80 bytes are left of a block whose records alone
    // took 4000.
    EXPECT_EQ(purgeable->size, 64 + 16);

    // Lifted before the records are read, so that bringing them back does not run into the
    // ceiling.
    mGlobals.max_bytes = 0x7FFFFFFF;
    EXPECT_EQ(Contents(purgeable), values);
    EXPECT_FALSE(PgEngineGetPurgeInfo(purgeable) & kPgPurged);
    // The file range went back to the free list, which is whole again.
    EXPECT_EQ(PgEngineGetMemorySize(mGlobals.scratch_free_list), 16);

    PgEngineUnlockMemory(locked);
    for (mem_reference ref : {kept, purgeable, locked, trigger})
        PgEngineDisposeMemory(ref);
    std::fclose(scratch);
}

// An access to the records of a reference that nobody locked is caught in the Debug build.
TEST_F(PgEngineMemoryTest, ReachingAnUnlockedReferenceIsAnAssertion) {
#ifdef NDEBUG
    GTEST_SKIP() << "locks are checked in the Debug build";
#else
    mem_reference ref = Numbers({1, 2});
    EXPECT_THROW(PgEngineGetRecordPtr(ref, 1, false), QSAssert);
    EXPECT_THROW(PgEngineRecords<int32_t>(ref), QSAssert);
    // With true the call locks the reference itself, which is why it passes and why an unlock
    // follows.
    EXPECT_NO_THROW(PgEngineGetRecordPtr(ref, 1, true));
    PgEngineUnlockMemory(ref);
    PgEngineDisposeMemory(ref);
#endif
}
