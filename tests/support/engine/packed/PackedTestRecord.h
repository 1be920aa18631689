// A started engine with a record, and the packed form of records written to and read from
// memory, for the tests of the packed format.
#pragma once

#include "support/engine/EngineTestRecord.h"

#include "engine/memory/PgEngineLocked.h"
#include "engine/packed/PgEngineEmbedPacking.h"
#include "engine/packed/PgEnginePacked.h"

#include <algorithm>
#include <string>
#include <vector>

using Bytes = std::string;

// Moves records to packed bytes and back through engine memory blocks, and checks that a record's
// blocks and runs agree. Save has three writers fill one block in turn, while Load copies a string
// into a temporary block made here and reads it from position 0. Whoever calls this function owns
// the returned reference and must dispose of it. FindBlocks works on the bytes alone, without the
// engine.
inline mem_reference RefOf(mem_globals* memory, const Bytes& bytes) {
    mem_reference ref = PgEngineAllocMemory(memory, 1, int64_t(bytes.size()), 0, false);
    PgEngineLocked<char> data(ref);
    std::copy(bytes.begin(), bytes.end(), data.Get());
    return ref;
}

// Where each block of the key starts.
inline std::vector<size_t> FindBlocks(const Bytes& bytes, const char* key) {
    std::vector<size_t> found;
    // A header is 20 hex digits: 4 of key, 8 of data length, 8 of count. The length leaves the
    // header out, hence the added 20: a length of 00000006 at 0 puts the next block at 26.
    for (size_t at = 0; at + 20 <= bytes.size();) {
        // The key is compared as text, so it must be given as four digits in the case the file
        // uses.
        if (bytes.compare(at, 4, key) == 0)
            found.push_back(at);
        at += 20 + std::stoul(bytes.substr(at + 4, 8), nullptr, 16);
    }
    return found;
}

class PackedTestRecord : public EngineTestRecord {
protected:
    Bytes Save(mem_reference record) {
        mem_reference out = PgEngineAllocMemory(&mMemory, 1, 0, 0, false);
        // All three writers share this position, so each continues the same stream instead of
        // starting over at 0.
        int64_t position = 0;
        EXPECT_EQ(PgEngineSaveData(record, nullptr, &position, out, 0), 0);
        EXPECT_EQ(PgEngineWriteEmbeds(record, nullptr, &position, out), 0);
        EXPECT_EQ(PgEngineSaveSingleKey(record, -2, nullptr, &position, out), 0);
        Bytes bytes;
        {
            // The inner scope ends the lock before the block is disposed of.
            PgEngineLocked<char> data(out);
            bytes.assign(data.Get(), size_t(data.Count()));
        }
        PgEngineDisposeMemory(out);
        return bytes;
    }

    // The reader's result is handed back unchecked, so a test can expect an error as well as
    // success; the source is disposed of either way.
    int64_t Load(mem_reference record, const Bytes& bytes) {
        mem_reference source = RefOf(&mMemory, bytes);
        int64_t position = 0;
        const int64_t result =
            PgEngineReadPackedData(record, &position, nullptr, 0, nullptr, source);
        PgEngineDisposeMemory(source);
        return result;
    }

    // The record's blocks cover its text without gaps, each holding its own length, and its
    // runs rise inside the text and name records of their tables.
    void ExpectConsistent(mem_reference record) {
        PgEngineRecordLock rec(record);
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        ASSERT_GT(blocks.Count(), 0);
        // Carries the end of the previous block. Blocks 0 to 5 and 5 to 9 pass, and text_size must
        // then be 9.
        int64_t expected = 0;
        for (int64_t i = 0; i < blocks.Count(); ++i) {
            EXPECT_EQ(blocks[i].begin, expected);
            EXPECT_EQ(blocks[i].end - blocks[i].begin, PgEngineGetMemorySize(blocks[i].text));
            EXPECT_LE(blocks[i].end - blocks[i].begin, mGlobals.max_block_chars);
            expected = blocks[i].end;
        }
        EXPECT_EQ(rec->text_size, expected);
        for (auto [runs, table] : {std::pair{rec->style_runs, rec->style_table},
                                   std::pair{rec->par_runs, rec->par_table}}) {
            PgEngineLocked<run_record> list(runs);
            // Two entries are the least possible: one at offset 0 and the closing one.
            ASSERT_GE(list.Count(), 2);
            EXPECT_EQ(list[0].offset, 0);
            // The closing entry lies two past the text, so nine characters put it at 11.
            EXPECT_EQ(list[list.Count() - 1].offset, expected + 2);
            for (int64_t i = 0; i < list.Count(); ++i) {
                // The closing entry is checked too, so its index must also name a table record.
                EXPECT_LT(list[i].index, PgEngineGetMemorySize(table));
                if (i > 0) {
                    // Neighbouring entries may share an offset; only a step backwards fails.
                    EXPECT_GE(list[i].offset, list[i - 1].offset);
                }
            }
        }
    }
};
