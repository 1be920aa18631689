/*
 * Tests the life of a record, from creation, linking and duplication to disposal and creation that
 * fails, and then the settings kept on it, the standard handler table and byte access to memory.
 * The fixture's mRecord, mMemory and mGlobals are shared by the helpers and the test bodies, and a
 * record's fields are read under a lock. Leaks show up as a difference in live references or in
 * bytes in use before and after. Records and shapes that a test makes, it disposes of itself.
 */
#include "engine/record/PgEngineRecordAccess.h"
#include "engine/setup/PgEngineRecordLife.h"

#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/record/PgEngineSelect.h"
#include "support/core/ScopedFake.h"
#include "support/engine/EngineTestRecord.h"

#include <vector>

namespace {

class PgEngineRecordTest : public EngineTestRecord {
protected:
    // Counts the slots in use in the memory registry. Its size is in bytes and a slot takes 8, so
    // 80 bytes would be 10 slots; a null slot is free and does not count.
    int64_t LiveReferences() {
        int64_t live = 0;
        auto* slots = reinterpret_cast<mem_reference*>(mMemory.registry->data);
        for (int64_t i = 0; i < mMemory.registry->size / 8; ++i)
            live += slots[i] != nullptr;
        return live;
    }
};

} // namespace

TEST_F(PgEngineRecordTest, ANewRecordHoldsAnEmptyText) {
    Locked([&](rozav_rec* rec) {
        EXPECT_EQ(rec->text_size, 0);
        EXPECT_EQ(rec->version, 0x30001);
        EXPECT_EQ(rec->text_code, 0x10000001);
        EXPECT_EQ(rec->pending_caret, -1);
        EXPECT_EQ(rec->state_flags, kPgStateCreated);
        EXPECT_EQ(rec->scroll_hook_arg, 9);
        EXPECT_EQ(rec->page_settings.page_flags, kPgPageFlagsDefault);
        EXPECT_EQ(rec->page_settings.page_short_d, 1);
        // A new record is the owner of its own text, so both references lead back to it.
        EXPECT_EQ(rec->self, mRecord);
        EXPECT_EQ(rec->text_owner, mRecord);
        EXPECT_TRUE(rec->attributes & kPgAttrBorrowedPort);
        EXPECT_EQ(rec->hooks.par_boundary_hook, mGlobals.record_hooks.par_boundary_hook);
        EXPECT_EQ(PgEngineGetMemorySize(rec->text_blocks), 1);
        EXPECT_EQ(PgEngineGetMemorySize(rec->style_table), 1);
        EXPECT_EQ(PgEngineGetMemorySize(rec->par_table), 1);
        EXPECT_EQ(PgEngineGetMemorySize(rec->font_table), 1);
        EXPECT_EQ(PgEngineGetMemorySize(rec->select_list), 2);
        // Just the low byte of purge_info is compared; the higher bits are masked off.
        EXPECT_EQ(PgEngineHeader(mRecord)->purge_info & 0xFF, 255);
        EXPECT_EQ(PgEngineHeader(rec->style_runs)->purge_info & 0xFF, 160);
        return 0;
    });
    // The closing run stands two past the end of the text, so an empty text has it at 2.
    EXPECT_EQ(Runs(), (std::vector<std::pair<int64_t, int>>{{0, 0}, {2, 0}}));
    EXPECT_EQ(Runs(true), (std::vector<std::pair<int64_t, int>>{{0, 0}, {2, 0}}));
    EXPECT_EQ(UseCounts(), std::vector<int64_t>{2});
}

TEST_F(PgEngineRecordTest, DisposingFreesEverythingTheRecordMadeAndNothingElse) {
    const int64_t before = LiveReferences();
    const int64_t bytes_before = mMemory.bytes_in_use;
    mem_reference other = PgEngineNewDefaultRecord(&mGlobals);
    // Arrays made for the record later, as a split block makes them, belong to it too.
    const std::u16string long_text(25000, u'x');
    {
        // The lock has to end before the record is disposed of, hence the scope.
        PgEngineRecordLock rec(other);
        PgEngineInsertInBlock(rec.Get(), reinterpret_cast<const uint16_t*>(long_text.data()),
                              int64_t(long_text.size()), 0, nullptr, 2);
        EXPECT_GT(PgEngineGetMemorySize(rec->text_blocks), 1);
    }
    // Allocated after the record's arrays but not for the record, so disposal must leave it alone:
    // it is the one extra reference counted below.
    mem_reference outside = PgEngineAllocMemory(&mMemory, 8, 1, 0, false);
    PgEngineDisposeRecord(other);
    EXPECT_EQ(LiveReferences(), before + 1);
    PgEngineDisposeMemory(outside);
    EXPECT_EQ(mMemory.bytes_in_use, bytes_before);
}

TEST_F(PgEngineRecordTest, AttributesScalingAndActivation) {
    EXPECT_TRUE(PgEngineSetAttributes(mRecord, kPgAttrHideHidden));
    const int64_t changes = PgEngineGetChangeCount(mRecord);
    // Setting the same value changes nothing and invalidates nothing.
    Locked([](rozav_rec* rec) {
        // With the flags cleared by hand, any invalidation of the block would show up as a value
        // other than 0.
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        blocks[0].flags = 0;
        return 0;
    });
    EXPECT_FALSE(PgEngineSetAttributes(mRecord, PgEngineGetAttributes(mRecord)));
    EXPECT_EQ(PgEngineGetChangeCount(mRecord), changes);
    Locked([](rozav_rec* rec) {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        EXPECT_EQ(blocks[0].flags, 0);
        return 0;
    });
    // The new value replaces the old one, so kPgAttrHideHidden is gone. Two attributes that the
    // call does not name are set as well, and kPgAttrChanged is masked out of the comparison.
    PgEngineSetAttributes(mRecord, kPgAttrLazyLayout);
    EXPECT_EQ(PgEngineGetAttributes(mRecord) & ~kPgAttrChanged,
              kPgAttrLazyLayout | kPgAttrNoWrap | kPgAttrSoftBreakNoStop);

    // Three over three is no scaling at all. The getter still answers with the ratio as it was
    // given, while the record's own scale field stays 0.
    const scale_factor three_thirds{{10, 20}, 0x00030003};
    PgEngineSetScaling(mRecord, &three_thirds, 0);
    scale_factor read{};
    PgEngineGetScaling(mRecord, &read);
    EXPECT_EQ(read.scale, 0x00030003);
    EXPECT_EQ((read.origin), (co_ordinate{10, 20}));
    // The temporary lock lasts to the end of the full expression, long enough for the field to be
    // read.
    EXPECT_EQ(PgEngineRecordLock(mRecord)->scale, 0);

    PgEngineSetStateFlags(mRecord, 0x123);
    PgEngineSetActive(mRecord);
    EXPECT_TRUE(PgEngineIsActive(mRecord));
    // Going inactive must clear this high bit along with the active state, so that just the 0x123
    // set at first is left.
    PgEngineSetStateFlags(mRecord, PgEngineGetStateFlags(mRecord) | 0x100000000ull);
    PgEngineSetInactive(mRecord);
    EXPECT_FALSE(PgEngineIsActive(mRecord));
    EXPECT_EQ(PgEngineGetStateFlags(mRecord), 0x123u);
}

TEST_F(PgEngineRecordTest, ALinkedRecordSharesTheStyleTablesAndAreas) {
    // A linked record has text of its own but refers to the very same tables and areas as its
    // source, not to copies. That is why it has a dispose call of its own, which leaves the shared
    // ones standing.
    mem_reference linked = PgEngineNewLinkedRecord(mRecord, false, nullptr, nullptr, nullptr, 0);
    {
        PgEngineRecordLock source(mRecord);
        PgEngineRecordLock rec(linked);
        EXPECT_EQ(rec->style_table, source->style_table);
        EXPECT_EQ(rec->font_table, source->font_table);
        EXPECT_EQ(rec->page_area, source->page_area);
        EXPECT_EQ(rec->linked_from, mRecord);
        EXPECT_EQ(rec->share_flags, kPgShareStyles | kPgSharePort | kPgShareVisibleArea |
                                        kPgSharePageArea | kPgShareExclusionArea);
        EXPECT_NE(rec->text_blocks, source->text_blocks);
    }
    // The linked record counts as one more user of the shared style, which brings the 2 of a new
    // record to 3.
    EXPECT_EQ(UseCounts(), std::vector<int64_t>{3});
    PgEngineDisposeLinkedRecord(linked);
    // The source keeps its tables and areas whole.
    Locked([](rozav_rec* rec) {
        EXPECT_EQ(PgEngineGetMemorySize(rec->style_table), 1);
        EXPECT_EQ(PgEngineGetMemorySize(rec->page_area), 2);
        return 0;
    });
}

TEST_F(PgEngineRecordTest, ADuplicateCopiesAreasAttributesAndSettings) {
    const rectangle page{0, 0, 792, 612};
    mem_reference page_area = PgEngineNewShape(&mMemory, &page);
    // The record does not depend on the caller's shape, which is disposed of on the next line
    // while the page area stays valid.
    PgEngineSetAreas(mRecord, nullptr, page_area, nullptr);
    PgEngineDisposeShape(page_area);
    page_settings settings;
    // Reading the settings first and changing two fields keeps the rest as they were.
    PgEngineGetPageSettings(mRecord, &settings);
    settings.page_flags = kPgPageRepeatVertical;
    settings.page_gap_v = 12;
    PgEngineSetPageSettings(mRecord, &settings, true, 0);
    PgEngineSetAttributes(mRecord, kPgAttrHideHidden);

    mem_reference copy = PgEngineDuplicateRecord(mRecord);
    {
        PgEngineRecordLock rec(copy);
        rectangle bounds;
        PgEngineGetShapeBounds(rec->page_area, &bounds);
        EXPECT_EQ(bounds, page);
        EXPECT_EQ(rec->page_settings.page_gap_v, 12);
        // Only kPgPageRepeatVertical was assigned above, yet the default flags are there beside
        // it.
        EXPECT_EQ(rec->page_settings.page_flags, kPgPageRepeatVertical | kPgPageFlagsDefault);
        EXPECT_TRUE(rec->attributes & kPgAttrHideHidden);
        EXPECT_EQ(rec->document_extent, page);
    }
    PgEngineDisposeRecord(copy);
}

TEST_F(PgEngineRecordTest, ARecordThatCannotBeMadeLeavesNothingBehind) {
    const int64_t before = LiveReferences();
    const int64_t bytes = mMemory.bytes_in_use;
    // The reserve goes first, so that the next refusal is final.
    PgEngineFreeBlock(mMemory.reserve);
    // The reserve was freed by hand, so its pointer and its share of bytes_in_use must be put
    // right by hand too, or the byte counts below would be off by kPgReserveBytes.
    mMemory.reserve = nullptr;
    mMemory.bytes_in_use -= kPgReserveBytes;
    // Lets the first n allocations through and refuses those after them; resizing and freeing go
    // on working, so that the clean-up can run.
    struct Refusing final : PgEngineBlockAllocator {
        int allowed;
        explicit Refusing(int n) : allowed(n) {}
        void* Allocate(size_t bytes, bool zero) override {
            // The count is tested before it is lowered: with 3 allowed, the calls see 3, 2 and 1
            // and succeed, and the fourth sees 0 and fails.
            if (allowed-- <= 0)
                return nullptr;
            // malloc and calloc may answer a request for zero bytes with null, which would look
            // like a refusal, so at least one byte is asked for.
            return zero ? calloc(1, bytes ? bytes : 1) : malloc(bytes ? bytes : 1);
        }
        void* Resize(void* block, size_t bytes) override {
            return realloc(block, bytes ? bytes : 1);
        }
        void Free(void* block) override { free(block); }
    };
    // None allowed fails on the first allocation; 3 and 9 fail when part of the record already
    // exists and has to be taken down again.
    for (int allowed : {0, 3, 9}) {
        mem_reference record = nullptr;
        {
            // The scope limits the fake to the creation itself, so each round starts with a count
            // of its own.
            const ScopedFake<PgEngineBlockAllocator, Refusing> allocator(allowed);
            record = PgEngineNewDefaultRecord(&mGlobals);
        }
        EXPECT_EQ(record, nullptr) << allowed;
        EXPECT_EQ(mMemory.last_error, kPgOutOfMemory);
        EXPECT_EQ(LiveReferences(), before) << allowed;
        EXPECT_EQ(mMemory.bytes_in_use, bytes - kPgReserveBytes) << allowed;
    }
}

TEST_F(PgEngineRecordTest, TheHandlerTableHasTheStandardKeys) {
    PgEngineInitHandlers(&mGlobals);
    std::vector<int> keys;
    {
        PgEngineLocked<data_handler> handlers(mGlobals.handlers);
        for (int64_t i = 0; i < handlers.Count(); ++i) {
            keys.push_back(handlers[i].key);
            // Both flag bits are set, since neither the reader nor the writer of a standard entry
            // has been replaced.
            EXPECT_EQ(handlers[i].handler_flags, 3);
            EXPECT_EQ(handlers[i].read_proc, PgEngineFileReadProc);
        }
    }
    EXPECT_EQ(keys, (std::vector<int>{0,  1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12,  13,
                                      14, 15, 16, 17, 18, 19, 21, 22, 23, 25, 26, 296, 297}));
    // A second initialisation must not add the entries again.
    PgEngineInitHandlers(&mGlobals);
    EXPECT_EQ(PgEngineGetMemorySize(mGlobals.handlers), 26);
}

TEST_F(PgEngineRecordTest, MemoryDataAccessReadsAndWritesBytes) {
    const char text[] = "packed";
    mem_reference source = PgEngineMemoryFromBytes(&mMemory, text, 1, 6);
    int64_t position = 2;
    int64_t length = 0;
    int64_t size = 0;
    // Asking for the size writes it to the buffer as an int64_t and leaves the position where it
    // was.
    EXPECT_EQ(PgEngineMemoryReadProc(&size, kPgDataSize, &position, &length, source), 0);
    EXPECT_EQ(size, 6);
    EXPECT_EQ(position, 2);
    char read[3] = {};
    length = 3;
    // Bytes 2 to 4 of "packed" are "cke", and the position moves on by the three bytes read.
    EXPECT_EQ(PgEngineMemoryReadProc(read, kPgDataCopyToBuffer, &position, &length, source), 0);
    EXPECT_EQ(std::string(read, 3), "cke");
    EXPECT_EQ(position, 5);
    length = 2;
    // Only the byte at 5 is left, so a read of two reports the end instead of a short success.
    EXPECT_EQ(PgEngineMemoryReadProc(read, kPgDataCopyToBuffer, &position, &length, source),
              kPgEndOfFile);

    // Writing beyond the end appends at the end.
    position = 40;
    length = 2;
    char more[] = "!?";
    // The writer takes the same verb as the reader, but here the bytes go from the buffer into
    // memory. Position 40 is drawn back to 6, and two more bytes make 8.
    EXPECT_EQ(PgEngineMemoryWriteProc(more, kPgDataCopyToBuffer, &position, &length, source), 0);
    EXPECT_EQ(PgEngineGetMemorySize(source), 8);
    EXPECT_EQ(position, 8);
    {
        PgEngineLocked<char> bytes(source);
        EXPECT_EQ(std::string(bytes.Get(), 8), "packed!?");
    }
    position = 3;
    // The new size is taken from the position; no buffer is needed, so null will do.
    EXPECT_EQ(PgEngineMemoryWriteProc(nullptr, kPgDataSetSize, &position, &length, source), 0);
    EXPECT_EQ(PgEngineGetMemorySize(source), 3);
    PgEngineDisposeMemory(source);
}

TEST_F(PgEngineRecordTest, TheDefaultTextColourIsTheGlobals) {
    const color_value black{0, 0, 0, 7};
    // The setter hands back the colour that was in force before.
    const color_value previous = PgEngineSetDefaultTextColor(mRecord, &black);
    EXPECT_EQ(previous.red, 0xFFFF);
    EXPECT_EQ(PgEngineGetDefaultTextColor(mRecord).alpha, 7);
    const color_value other_alpha{0, 0, 0, 0};
    // The colour was set through the record but is found in the globals. Alpha takes no part in
    // the comparison: 0 here matches the 7 that was set.
    EXPECT_TRUE(PgEngineIsDefaultTextColor(&mGlobals, &other_alpha));
}

TEST_F(PgEngineRecordTest, TheGlobalsHearOfEveryRecordMadeAndDisposed) {
    // Being static, the list can be used by a lambda that captures nothing. It also outlives the
    // test, so it is cleared before use.
    static std::vector<std::pair<mem_reference, int64_t>> heard;
    heard.clear();
    mGlobals.record_notify = [](mem_reference record, int64_t verb) {
        heard.emplace_back(record, verb);
    };
    mem_reference record = PgEngineNewDefaultRecord(&mGlobals);
    PgEngineDisposeRecord(record);
    // Verb 1 tells of a record made and verb 2 of one disposed of. The reference is only compared
    // here, not followed.
    EXPECT_EQ(heard, (std::vector<std::pair<mem_reference, int64_t>>{{record, 1}, {record, 2}}));
}

TEST_F(PgEngineRecordTest, OffsettingThePageAreaMovesTheTextWithIt) {
    const rectangle page{0, 0, 100, 100};
    mem_reference area = PgEngineNewShape(&mMemory, &page);
    PgEngineSetAreas(mRecord, nullptr, area, nullptr);
    PgEngineDisposeShape(area);
    Locked([](rozav_rec* rec) {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        // No layout is run; the bounds of the block and its first line are written by hand so that
        // the move has something to act on.
        blocks[0].bounds = {0, 0, 12, 50};
        blocks[0].flags = kPgBlockLinesKept;
        PgEngineLocked<point_start> lines(blocks[0].lines);
        lines[0].bounds = {0, 0, 12, 50};
        return 0;
    });
    // The vertical distance comes first: top and bottom move by 10, left and right by 5, so {0, 0,
    // 12, 50} becomes {10, 5, 22, 55}.
    PgEngineOffsetAreas(mRecord, 10, 5, true, false, false);
    Locked([](rozav_rec* rec) {
        rectangle bounds;
        PgEngineGetShapeBounds(rec->page_area, &bounds);
        EXPECT_EQ(bounds, (rectangle{10, 5, 110, 105}));
        EXPECT_EQ(rec->document_extent.bottom, 110);
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        EXPECT_EQ(blocks[0].bounds, (rectangle{10, 5, 22, 55}));
        PgEngineLocked<point_start> lines(blocks[0].lines);
        EXPECT_EQ(lines[0].bounds, (rectangle{10, 5, 22, 55}));
        return 0;
    });
}
