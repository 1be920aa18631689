/*
 * Finds the classes of characters by asking the `char_info` hook of the style at each one. A
 * reader keeps one block's text locked and a style walk open while it lives, so many characters
 * can be asked about cheaply. The query for a single offset finds the block and builds a reader
 * for just that character, and the continuation skip repeats that query offset by offset.
 */
#include "engine/styles/PgEngineCharClasses.h"

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/styles/PgEngineStyleWalk.h"

PgEngineCharClassReader::PgEngineCharClassReader(rozav_rec* rec, int64_t block_index,
                                                 int64_t walk_from)
    : mRec(rec) {
    text_block block;
    {
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        if (rec->hooks.load_block_text)
            rec->hooks.load_block_text(rec, &blocks[block_index]);
        // Copied after the hook has run, so that the text reference is the one it left.
        block = blocks[block_index];
    }
    mBegin = block.begin;
    mTextRef = block.text;
    if (mTextRef) {
        mText = static_cast<const uint16_t*>(PgEngineLockMemory(mTextRef));
        mLength = PgEngineGetMemorySize(mTextRef);
    }
    // The default of -1 is raised to the block's start.
    PgEnginePrepareStyleWalk(rec, walk_from < mBegin ? mBegin : walk_from, &mWalk, false);
}

PgEngineCharClassReader::~PgEngineCharClassReader() {
    PgEnginePrepareStyleWalk(mRec, 0, nullptr, false);
    if (mTextRef && PgEngineHeader(mTextRef)->lock_count > 0)
        PgEngineUnlockMemory(mTextRef);
}

uint64_t PgEngineCharClassReader::Classes(int64_t index, uint64_t mask) {
    // A block without text has length 0, so the hook is never reached with a null text.
    if (index < 0 || index >= mLength)
        return 0;
    PgEngineWalkTo(&mWalk, mBegin + index);
    const pg_char_info_proc char_info = mWalk.cur_style->procs.char_info;
    if (!char_info)
        return 0;
    return char_info(mRec, &mWalk, mText, mBegin, mBegin, mLength, index, mask);
}

uint64_t PgEngineCharClassesAt(rozav_rec* rec, int64_t offset, uint64_t mask) {
    if (offset < 0 || offset >= rec->text_size)
        return 0;
    int64_t index = 0;
    PgEngineFindBlock(rec, offset, &index, false, false);
    // Only the index is needed; the reader locks the list itself.
    PgEngineUnlockMemory(rec->text_blocks);
    PgEngineCharClassReader reader(rec, index, offset);
    return reader.Classes(offset - reader.Begin(), mask);
}

int64_t PgEngineSkipContinuation(rozav_rec* rec, int64_t offset) {
    while (offset < rec->text_size && PgEngineCharClassesAt(rec, offset, kPgCharContinuation))
        ++offset;
    return offset;
}
