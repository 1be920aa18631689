/*
 * Reads UTF-16 units out of a record's text blocks, either one unit or a range joined from several
 * blocks. Both functions lock the record, check or clamp offsets against its text size, and then
 * let BlockList find and hold the blocks while they lock a block's own text.
 */
#include "enginetext/bridge/QSRozavTextAccess.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineRecord.h"

#include <algorithm>

namespace {

// The text blocks stay locked from the block search to the end of the scope.
class BlockList {
public:
    BlockList(rozav_rec* rec, int64_t offset) : mRec(rec) {
        PgEngineFindBlock(rec, offset, &mIndex, false, true);
    }
    ~BlockList() { PgEngineUnlockMemory(mRec->text_blocks); }
    // A copy would unlock the text blocks a second time.
    BlockList(const BlockList&) = delete;
    BlockList& operator=(const BlockList&) = delete;

    int64_t FirstIndex() const { return mIndex; }
    text_block& operator[](int64_t index) const {
        return PgEngineRecords<text_block>(mRec->text_blocks)[index];
    }
    int64_t Count() const { return PgEngineGetMemorySize(mRec->text_blocks); }
    // Makes the block's text resident, for blocks after the first.
    void Load(text_block& block) const {
        if (mRec->hooks.load_block_text)
            mRec->hooks.load_block_text(mRec, &block);
    }

private:
    rozav_rec* mRec;
    int64_t mIndex = 0;
};

} // namespace

uint16_t GetRozavCharAt(mem_reference record, int64_t offset) {
    PgEngineRecordLock rec(record);
    if (offset < 0 || offset >= rec->text_size)
        return 0;
    const BlockList blocks(rec.Get(), offset);
    const text_block& block = blocks[blocks.FirstIndex()];
    if (!block.text || offset < block.begin || offset >= block.end)
        return 0;
    PgEngineLocked<uint16_t> units(block.text);
    const int64_t index = offset - block.begin;
    // The units held are checked as well as the block's range, so a shorter text gives 0.
    return index < units.Count() ? units[index] : 0;
}

void CopyRozavText(mem_reference record, int64_t start, int64_t end, std::u16string& out) {
    PgEngineRecordLock rec(record);
    start = std::clamp<int64_t>(start, 0, rec->text_size);
    end = std::clamp<int64_t>(end, start, rec->text_size);
    if (start == end)
        return;
    out.reserve(out.size() + static_cast<size_t>(end - start));
    const BlockList blocks(rec.Get(), start);
    for (int64_t i = blocks.FirstIndex(); i < blocks.Count(); ++i) {
        text_block& block = blocks[i];
        if (block.begin >= end)
            break;
        if (i != blocks.FirstIndex())
            blocks.Load(block);
        // A block without text adds nothing, and the copy goes on with the next.
        if (!block.text)
            continue;
        PgEngineLocked<uint16_t> units(block.text);
        // Both ends count from the block's start. For 8 to 25 over blocks 0-10, 10-20 and 20-30,
        // the pieces are 8 to 10, 0 to 10 and 0 to 5.
        const int64_t from = std::max(start, block.begin) - block.begin;
        const int64_t to = std::min({end, block.end, block.begin + units.Count()}) - block.begin;
        if (to > from)
            out.append(units.Get() + from, units.Get() + to);
    }
}
