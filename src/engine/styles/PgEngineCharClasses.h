// Asking the styles' `char_info` hooks for the classes of characters: one character at
// an offset, or many characters of one block in turn.
#pragma once

#include "engine/blocks/PgEngineTextBlock.h"
#include "engine/record/PgEngineRecord.h"
#include "engine/record/PgEngineRunTypes.h"

#include <cstdint>

// Reads the classes of the characters of one block, keeping the block's text loaded and a
// style walk along it for its life. A style without a `char_info` hook gives no classes.
class PgEngineCharClassReader {
public:
    // The walk starts at the block's first character, or at a document offset within the
    // block: a walk started where it is first asked about finds its run at once instead of
    // stepping over every run before it, and stands where stepping would have brought it.
    PgEngineCharClassReader(rozav_rec* rec, int64_t block_index, int64_t walk_from = -1);
    ~PgEngineCharClassReader();
    PgEngineCharClassReader(const PgEngineCharClassReader&) = delete;
    PgEngineCharClassReader& operator=(const PgEngineCharClassReader&) = delete;

    // The classes of the character at index (within the block), ANDed with the mask.
    uint64_t Classes(int64_t index, uint64_t mask);
    int64_t Length() const { return mLength; }
    int64_t Begin() const { return mBegin; }
    const uint16_t* Text() const { return mText; }
    style_walk* Walk() { return &mWalk; }

private:
    rozav_rec* mRec;
    mem_reference mTextRef = nullptr;
    const uint16_t* mText = nullptr;
    int64_t mBegin = 0;
    int64_t mLength = 0;
    style_walk mWalk;
};

// The classes of the character at a document offset; 0 at or past the end of the text.
uint64_t PgEngineCharClassesAt(rozav_rec* rec, int64_t offset, uint64_t mask);
// Moves forward past units that continue the character before them.
int64_t PgEngineSkipContinuation(rozav_rec* rec, int64_t offset);
