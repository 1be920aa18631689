// An engine started with its Qt side, one record in "Courier Quillstone" at 12 points, and a
// page area of the given width; layout and drawing go through the Qt fonts.
#pragma once

#include "engine/blocks/PgEngineBlocks.h"
#include "engine/editing/PgEngineBlockEdit.h"
#include "engine/formatting/PgEngineFontCalls.h"
#include "engine/geometry/PgEngineShape.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/memory/PgEngineLocked.h"
#include "engine/qt/QKEngineStartup.h"
#include "engine/record/PgEngineGlobals.h"
#include "engine/setup/PgEngineGlobalsLife.h"
#include "engine/setup/PgEngineRecordLife.h"
#include "text/formats/QSFontMappingMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Brings up a whole engine for each test and takes it down again in the reverse order. The helpers
// change the record's font, page area and text, while Lines performs the layout before it collects
// anything, so a test sets things up first and asks for lines last. The globals and the memory
// under them must outlive the record.
class QtEngineRecord : public ::testing::Test {
protected:
    QtEngineRecord() {
        // Each step builds on the one before: the globals need the memory, the Qt side the
        // globals, the record both, and the font a record to be set on.
        PgEngineInitMemory(&mMemory, 0);
        PgEngineInitGlobals(&mGlobals, &mMemory);
        QKEngineStartup(&mGlobals);
        mRecord = PgEngineNewDefaultRecord(&mGlobals);
        SetFont(QSFontMappingMgr::kScriptFontName);
    }
    ~QtEngineRecord() override {
        // The record goes first, while the globals and the memory it was made from still exist.
        PgEngineDisposeRecord(mRecord);
        QKEngineShutdown(&mGlobals);
        PgEngineDisposeGlobals(&mGlobals);
        PgEngineShutdownMemory(&mMemory);
    }

    void SetFont(const std::string& family) {
        // The name starts with its length, one character to an entry after it: "Arial" becomes 5,
        // A, r, i, a, l. Characters are widened singly, so the family must be ASCII.
        std::vector<uint16_t> name{uint16_t(family.size())};
        name.insert(name.end(), family.begin(), family.end());
        const select_pair all{0, 0};
        PgEngineSetFontByName(mRecord, name.data(), &all, 0);
    }
    void SetPage(const rectangle& rect, bool repeat) {
        PgEngineRecordLock rec(mRecord);
        PgEngineSetShapeRect(rec->page_area, &rect);
        PgEngineSetShapeRect(rec->visible_area, &rect);
        if (repeat)
            rec->page_settings.page_flags |= kPgPageRepeatVertical;
        // Lines already laid out were broken for the old area, so the whole text is marked for new
        // layout.
        PgEngineInvalidateRange(rec.Get(), 0, rec->text_size);
    }
    void Insert(const std::string& text) {
        // Widens char by char, which is right for ASCII only; a UTF-8 sequence would become
        // several units.
        const std::u16string units(text.begin(), text.end());
        PgEngineRecordLock rec(mRecord);
        // The offset is the current text size, so repeated calls append.
        PgEngineInsertInBlock(rec.Get(), reinterpret_cast<const uint16_t*>(units.data()),
                              int64_t(units.size()), rec->text_size, nullptr, 2);
    }
    // The first record of every line, with its rectangle and page-area rectangle.
    std::vector<point_start> Lines() {
        PgEngineRecordLock rec(mRecord);
        std::vector<point_start> lines;
        const int64_t count = PgEngineGetMemorySize(rec->text_blocks);
        for (int64_t b = 0; b < count; ++b) {
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            // Layout must come before the line records are locked, since it produces them.
            PgEngineLayOutBlock(rec.Get(), &blocks[b], nullptr, 0);
            PgEngineLocked<point_start> records(blocks[b].lines);
            // The terminator closes the list and is no line; the count bounds the walk as well.
            for (int64_t i = 0; i < records.Count() && records[i].flags != kPgRunTerminator; ++i)
                if (records[i].flags & kPgRunStartsLine)
                    lines.push_back(records[i]);
        }
        return lines;
    }
    style_info Style() {
        PgEngineRecordLock rec(mRecord);
        style_info style;
        // The style is copied out, so the result stays usable after the lock ends.
        PgEngineGetRecord(rec->style_table, rec->insert_style, &style);
        return style;
    }

    mem_globals mMemory;
    engine_globals mGlobals;
    mem_reference mRecord = nullptr;
};
