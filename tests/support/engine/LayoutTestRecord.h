// An engine record laid out on the fake fixed-width device: 12-point text is 6 units a
// character and 12 units a line (9 ascent, 3 descent). The page area starts 60 units wide
// (ten characters) and deep enough never to end.
#pragma once

#include "engine/geometry/PgEngineShape.h"
#include "engine/hooks/PgEngineClassifyChar.h"
#include "engine/layout/PgEngineBuildLine.h"
#include "engine/record/PgEngineRecordAccess.h"
#include "support/engine/EngineTestRecord.h"
#include "support/engine/FakeDevice.h"

#include <vector>

class LayoutTestRecord : public EngineTestRecord {
protected:
    LayoutTestRecord() {
        mGlobals.default_style.procs.char_info = PgEngineClassifyChar;
        mGlobals.default_port.context = &mDevice;
        NewRecord();
        SetPage({0, 0, 100000, 60});
    }
    ~LayoutTestRecord() override {
        PgEngineDisposeRecord(mRecord);
        mRecord = nullptr;
    }

    // One rectangle; with repeat, pages of it follow each other down with the gap between.
    void SetPage(const rectangle& rect, bool repeat = false, int64_t gap = 0) {
        SetPageRects({rect}, repeat, gap);
    }
    void SetPageRects(const std::vector<rectangle>& rects, bool repeat, int64_t gap) {
        Locked([&](rozav_rec* rec) {
            PgEngineSetShapeRect(rec->page_area, &rects[0]);
            for (size_t i = 1; i < rects.size(); ++i)
                PgEngineAddRectToShape(rec->page_area, &rects[i]);
            PgEngineSetShapeRect(rec->visible_area, &rects[0]);
            if (repeat)
                rec->page_settings.page_flags |= kPgPageRepeatVertical;
            else
                rec->page_settings.page_flags &= ~kPgPageRepeatVertical;
            rec->page_settings.page_gap_v = gap;
            PgEngineInvalidateRange(rec, 0, rec->text_size);
            return 0;
        });
    }

    void LayOut() {
        Locked([](rozav_rec* rec) {
            const int64_t count = PgEngineGetMemorySize(rec->text_blocks);
            for (int64_t i = 0; i < count; ++i) {
                PgEngineLocked<text_block> blocks(rec->text_blocks);
                PgEngineLayOutBlock(rec, &blocks[i], nullptr, 0);
            }
            return 0;
        });
    }

    // Every line record of the text, with its document offset.
    struct Record {
        int64_t offset;
        uint16_t flags;
        int64_t rect;
        rectangle bounds;
        int16_t baseline;
    };
    std::vector<Record> Records() {
        return Locked([](rozav_rec* rec) {
            std::vector<Record> records;
            PgEngineLocked<text_block> blocks(rec->text_blocks);
            for (int64_t b = 0; b < blocks.Count(); ++b) {
                PgEngineLocked<point_start> lines(blocks[b].lines);
                for (int64_t i = 0; i < lines.Count() && lines[i].flags != kPgRunTerminator; ++i)
                    records.push_back({blocks[b].begin + lines[i].offset, lines[i].flags,
                                       lines[i].page_rect_index, lines[i].bounds,
                                       lines[i].baseline});
            }
            return records;
        });
    }
    // The records that start lines.
    std::vector<Record> Lines() {
        std::vector<Record> lines;
        for (const Record& record : Records())
            if (record.flags & kPgRunStartsLine)
                lines.push_back(record);
        return lines;
    }
    std::vector<int64_t> LineStarts() {
        std::vector<int64_t> starts;
        for (const Record& line : Lines())
            starts.push_back(line.offset);
        return starts;
    }

    FakeDevice mDevice;
};
