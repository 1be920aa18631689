/*
 * Checks the cache of character positions kept for measured blocks: that a second request measures
 * nothing, that edits patch the stored positions correctly, and that slots are reused and moved in
 * the right order. A request holds its slot until it is released, and PgEngineDiscardRecordSlots
 * empties the record's slots, which the tests use to force a fresh measurement or a known starting
 * state. The slots live in the globals and carry the id of the record they belong to.
 */
#include "engine/layout/PgEngineMeasureCache.h"
#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/editing/PgEngineNormalise.h"
#include "engine/record/PgEngineGlobals.h"

#include "support/engine/LayoutTestRecord.h"

#include <algorithm>
#include <vector>

class PgEngineMeasureCacheTest : public LayoutTestRecord {
protected:
    // The positions of the first block, through the cache.
    std::vector<float> Positions() {
        // The positions are copied while the slot is still held, because after the release another
        // block may take it over.
        return Locked([](rozav_rec* rec) {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            mem_reference positions = nullptr;
            mem_reference types = nullptr;
            const float* at = PgEngineBlockPositions(rec, &blocks[0], &positions, &types);
            std::vector<float> copy(at, at + PgEngineGetMemorySize(positions));
            PgEngineReleaseMeasureSlot(rec, positions, types);
            return copy;
        });
    }
    void InsertAt(int64_t offset, const std::u16string& text) {
        Locked([&](rozav_rec* rec) {
            PgEngineInsertInBlock(rec, reinterpret_cast<const uint16_t*>(text.data()),
                                  int64_t(text.size()), offset, nullptr, 2);
            return 0;
        });
    }
};

TEST_F(PgEngineMeasureCacheTest, ABlockMeasuredTwiceComesFromTheCache) {
    Insert(0, "hello world");
    const std::vector<float> first = Positions();
    const int calls = mDevice.mMeasureCalls;
    EXPECT_EQ(Positions(), first);
    EXPECT_EQ(mDevice.mMeasureCalls, calls);
    // Eleven characters give twelve positions, as the end of the last one is stored too: 11 * 6 =
    // 66.
    EXPECT_EQ(first.size(), 12u);
    EXPECT_EQ(first.back(), 66.0f);
}

TEST_F(PgEngineMeasureCacheTest, TypingAndDeletingPatchTheCachedPositions) {
    Insert(0, "hello world");
    const std::vector<float> before = Positions();
    InsertAt(5, u"abc");
    const std::vector<float> typed = Positions();
    ASSERT_EQ(typed.size(), before.size() + 3);
    for (size_t i = 0; i <= 5; ++i)
        EXPECT_EQ(typed[i], before[i]);
    // Three characters of 6 units push the later positions along by 18. The position 36 at index
    // 6, for instance, turns up at index 9 as 54.
    for (size_t i = 6; i < before.size(); ++i)
        EXPECT_EQ(typed[i + 3], before[i] + 18) << i;
    // What the patch gives is what measuring the block afresh gives.
    Locked([](rozav_rec* rec) {
        // With the slots gone, the next call has to measure, so the comparison is between patched
        // and measured values.
        PgEngineDiscardRecordSlots(rec);
        return 0;
    });
    EXPECT_EQ(Positions(), typed);

    Delete(5, 8);
    EXPECT_EQ(Positions(), before);
}

TEST_F(PgEngineMeasureCacheTest, HiddenTextHasNoWidth) {
    Insert(0, "abcdef");
    Locked([](rozav_rec* rec) {
        rec->attributes |= kPgAttrHideHidden;
        style_info hidden;
        // Starts from a copy of style 0, so that hiding is the only difference between the two
        // styles.
        PgEngineGetRecord(rec->style_table, 0, &hidden);
        hidden.styles[kPgStyleHidden] = 1;
        const int64_t index = PgEngineFindOrAddStyle(rec, nullptr, kPgReasonFormatChange, &hidden);
        PgEngineSetRunIndex(rec, false, uint16_t(index), 2, 4);
        PgEngineInvalidateRange(rec, 0, 6);
        return 0;
    });
    const std::vector<float> positions = Positions();
    // The characters at 2 and 3 add nothing, so the position stays at 12 until the fifth
    // character, which brings it to 18.
    EXPECT_EQ(positions, (std::vector<float>{0, 6, 12, 12, 12, 18, 24}));
}

// Blocks take turns in the slots used longest ago: the block typed in keeps its positions while
// the layout measures others around it.
TEST_F(PgEngineMeasureCacheTest, ANewBlockTakesTheSlotUsedLongestAgo) {
    Locked([](rozav_rec* rec) {
        // Asks for the slot of a made-up block of ten characters and tells whether there was one.
        // With findOnly a miss takes no slot; without it, a slot is claimed for the block.
        const auto use = [rec](int64_t begin, bool findOnly) {
            text_block block{};
            block.begin = begin;
            block.end = begin + 10;
            int64_t slot = -1;
            mem_reference types = nullptr;
            const mem_reference found =
                PgEngineFindMeasureSlot(rec, &block, &slot, &types, findOnly, false);
            // Gives back the use held by the lookup, so that the slot can be taken for another
            // block later.
            if (found)
                --rec->globals->measure_cache[slot].use_count;
            return found != nullptr;
        };
        PgEngineDiscardRecordSlots(rec);
        for (const int64_t begin : {0, 100, 200})
            EXPECT_TRUE(use(begin, false));
        EXPECT_TRUE(use(0, true));
        // Three slots are full and 0 has just been used, so 100 is the oldest and makes way for
        // 300. Later 0 and 200 are used again, which leaves 300 the oldest when 400 comes.
        EXPECT_TRUE(use(300, false));
        EXPECT_TRUE(use(0, true));
        EXPECT_FALSE(use(100, true));
        EXPECT_TRUE(use(200, true));
        EXPECT_TRUE(use(400, false));
        EXPECT_TRUE(use(0, true));
        EXPECT_FALSE(use(300, true));
        return 0;
    });
}

// An insertion as long as the block after it moves each cached block's positions once, to where
// that block begins now, and never onto the block after.
TEST_F(PgEngineMeasureCacheTest, AnInsertionMovesEachCachedBlockOnce) {
    mGlobals.max_block_chars = 20;
    Insert(0, std::string(60, 'a'));
    Locked([](rozav_rec* rec) { return PgEngineNormaliseBlocks(rec); });
    const std::vector<std::pair<int64_t, int64_t>> blocks = Blocks();
    ASSERT_GE(blocks.size(), 3u);
    const int64_t secondLength = blocks[1].second - blocks[1].first;
    ASSERT_EQ(secondLength, blocks[2].second - blocks[2].first);
    Locked([](rozav_rec* rec) {
        PgEngineDiscardRecordSlots(rec);
        PgEngineLocked<text_block> list(rec->text_blocks);
        for (int64_t i : {1, 2}) {
            mem_reference positions = nullptr;
            mem_reference types = nullptr;
            PgEngineBlockPositions(rec, &list[i], &positions, &types);
            PgEngineReleaseMeasureSlot(rec, positions, types);
        }
        return 0;
    });
    Locked([&](rozav_rec* rec) {
        // Were the blocks 20 long, their slots would go from 20 to 40 and from 40 to 60. Moving
        // the first slot to 40 and then looking for the block that began at 40 would find it again
        // and carry it to 60, so each slot may be matched only once.
        PgEngineShiftOffsets(rec, 0, 2, secondLength, false, false, 0);
        return 0;
    });
    const std::vector<std::pair<int64_t, int64_t>> moved = Blocks();
    Locked([&](rozav_rec* rec) {
        std::vector<int64_t> begins;
        // The table is shared between records and -1 marks a slot without a block, so both are
        // filtered out. Slot order need not be text order, hence the sort.
        for (const measure_slot& slot : rec->globals->measure_cache)
            if (slot.record_id == rec->record_id && slot.block_begin != -1)
                begins.push_back(slot.block_begin);
        std::sort(begins.begin(), begins.end());
        EXPECT_EQ(begins, (std::vector<int64_t>{moved[1].first, moved[2].first}));
        return 0;
    });
}
