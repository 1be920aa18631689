// A started engine with one document record, and the small helpers that engine tests
// share: a character classifier of their own (the platform's comes with the drawing
// layer), typing text in, and reading text and runs back out.
#pragma once

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/setup/PgEngineGlobalsLife.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "engine/styles/PgEngineRuns.h"
#include "engine/styles/PgEngineStyleTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Classes close to the platform's: blanks, control characters, paragraph and line ends,
// tabs, word breaks, and units that continue a character (low surrogates, combining marks).
inline uint64_t TestCharInfo(rozav_rec*, style_walk*, const uint16_t* text, int64_t, int64_t,
                             int64_t length, int64_t index, uint64_t mask) {
    if (index < 0 || index >= length)
        return 0;
    const uint16_t unit = text[index];
    uint64_t classes = 0;
    if ((unit >= 0xDC00 && unit <= 0xDFFF) || (unit >= 0x0300 && unit <= 0x036F))
        classes = 0x1000;
    else if (unit == ' ')
        classes = 0x0007;
    else if (unit == '\t')
        classes = 0x0447;
    else if (unit == '\r')
        classes = 0x0147;
    else if (unit == '\n')
        classes = 0x0247;
    else if (unit < 0x20)
        classes = 0x00C6;
    else if (unit == '-')
        classes = 0x0012;
    else if (unit == '.')
        classes = 0x80014;
    else if (unit < '0' || (unit >= ':' && unit <= '@'))
        classes = 0x0014;
    else
        classes = 0x0030;
    if (unit >= 0xD800 && unit <= 0xDBFF)
        classes |= 0x0800;
    return classes & mask;
}

inline std::u16string Units(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

class EngineTestRecord : public ::testing::Test {
protected:
    EngineTestRecord() {
        PgEngineInitMemory(&mMemory, 0);
        PgEngineInitGlobals(&mGlobals, &mMemory);
        mGlobals.default_style.procs.char_info = TestCharInfo;
        mRecord = PgEngineNewDefaultRecord(&mGlobals);
    }
    ~EngineTestRecord() override {
        if (mRecord)
            PgEngineDisposeRecord(mRecord);
        PgEngineDisposeGlobals(&mGlobals);
        PgEngineShutdownMemory(&mMemory);
    }

    // Starts again with a new, empty record.
    void NewRecord() {
        PgEngineDisposeRecord(mRecord);
        mRecord = PgEngineNewDefaultRecord(&mGlobals);
    }

    // Runs a piece of test code with the record locked.
    template <typename Work> auto Locked(Work&& work) {
        PgEngineRecordLock rec(mRecord);
        return work(rec.Get());
    }

    void Insert(int64_t offset, const std::u16string& text) {
        Locked([&](rozav_rec* rec) {
            PgEngineInsertInBlock(rec, reinterpret_cast<const uint16_t*>(text.data()),
                                  int64_t(text.size()), offset, nullptr, 2);
            return 0;
        });
    }
    void Insert(int64_t offset, const std::string& ascii) { Insert(offset, Units(ascii)); }

    void Delete(int64_t start, int64_t end) {
        Locked([&](rozav_rec* rec) {
            int64_t remaining = end - start;
            while (remaining > 0) {
                int64_t stop = start + remaining;
                PgEngineDeleteInBlock(rec, start, &stop, remaining, nullptr);
                if (stop <= start)
                    break;
                remaining -= stop - start;
            }
            return 0;
        });
    }

    std::u16string Text() { return TextOf(mRecord); }
    // The characters of any record, block by block.
    static std::u16string TextOf(mem_reference record) {
        PgEngineRecordLock rec(record);
        std::u16string text;
        PgEngineLocked<text_block> blocks(rec->text_blocks);
        for (int64_t i = 0; i < blocks.Count(); ++i) {
            if (!blocks[i].text)
                continue;
            PgEngineLocked<uint16_t> units(blocks[i].text);
            text.append(reinterpret_cast<const char16_t*>(units.Get()), size_t(units.Count()));
        }
        return text;
    }

    // (begin, end) of every block.
    std::vector<std::pair<int64_t, int64_t>> Blocks() {
        return Locked([&](rozav_rec* rec) {
            std::vector<std::pair<int64_t, int64_t>> blocks;
            PgEngineLocked<text_block> list(rec->text_blocks);
            for (int64_t i = 0; i < list.Count(); ++i)
                blocks.emplace_back(list[i].begin, list[i].end);
            return blocks;
        });
    }

    // (offset, index) of every style or paragraph run, sentinel included.
    std::vector<std::pair<int64_t, int>> Runs(bool paragraphs = false) {
        return Locked([&](rozav_rec* rec) {
            std::vector<std::pair<int64_t, int>> runs;
            PgEngineLocked<run_record> list(paragraphs ? rec->par_runs : rec->style_runs);
            for (int64_t i = 0; i < list.Count(); ++i)
                runs.emplace_back(list[i].offset, list[i].index);
            return runs;
        });
    }

    std::vector<int64_t> UseCounts() {
        return Locked([&](rozav_rec* rec) {
            std::vector<int64_t> counts;
            PgEngineLocked<style_info> styles(rec->style_table);
            for (int64_t i = 0; i < styles.Count(); ++i)
                counts.push_back(styles[i].used_ctr);
            return counts;
        });
    }

    // A style like the default one with a different text colour.
    style_info ColouredStyle(uint16_t red) {
        style_info style;
        Locked([&](rozav_rec* rec) {
            PgEngineGetRecord(rec->style_table, 0, &style);
            return 0;
        });
        style.fg_color.red = red;
        return style;
    }

    int64_t AddStyle(style_info style) {
        return Locked([&](rozav_rec* rec) {
            return PgEngineFindOrAddStyle(rec, nullptr, kPgReasonFormatChange, &style);
        });
    }

    mem_globals mMemory;
    engine_globals mGlobals;
    mem_reference mRecord = nullptr;
};
